local cartoon = require "cartoon"
local scenery = require "scenery"

local function daisy(t) return cartoon.flower { r = 47, petals = 14, color = "#ffffff", rotate = 60 * t } end

return {
  mascot = "bee",
  drawings = require "games.bees.drawings",
  font = "Chewy",
  palette = { primary = "#f2a413", secondary = "#58a82b", accent = "#ffe45c", dark = "#40230a", light = "#fff4c7" },
  panel = "#7a430c",
  material = function(box) return scenery.honeycomb(box, "#ffb41f") end,
  reels = { "#f5a31a", "#ffe488" },
  buttons = { plain = "#f09a14" },
  symbols = {
    plaque = "hexagon",
    halo = daisy,
    stretch = 1.2,
    rim = "#ffffff",
    wild = { picture = "bee", color = "#2fa3f5", scale = 1.12, y = 2 },
    scatter = { picture = "honey", color = "#ff5aa8", ribbon = "#2f9a2a", scale = 1.06, y = 3 },
    high = {
      { picture = "bear", color = "#45c94f", scale = 0.98 },
      { picture = "butterfly", color = "#17cfc0" },
      { picture = "ladybird", color = "#3f8fff", scale = 0.96 },
      { picture = "daisy", color = "#ff5a5a", scale = 0.98 },
      { picture = "snail", color = "#9a5ff5", scale = 0.94, y = -2 },
    },
    low = {
      { text = "A", color = "#ff4a38" },
      { text = "K", color = "#38a0ff" },
      { text = "Q", color = "#d05aff" },
      { text = "J", color = "#5fd62f" },
    },
  },
}
