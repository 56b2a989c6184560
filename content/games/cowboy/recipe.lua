require "machine"
