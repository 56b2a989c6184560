-- Bubblegum pop in E. A spin plays its first half; the whole of it greets the free spins.

local function pop(chords, bars, tune)
  return { tempo = 148, chords = chords,
    { "marimba", tune, volume = 1.5 },
    { "ocarina", tune, volume = 0.5, hold = 0.6, pan = -0.3 },
    { "square", pattern = "8:.25 10 12 10", volume = 0.22, hold = 0.5, pan = 0.4 },
    { "electric-piano", pattern = "*:.75 * *:.5", volume = 0.55, hold = 0.7, pan = -0.4 },
    { "synth-bass", pattern = "1:.5 8", octave = 2, hold = 0.6, volume = 0.8 },
    { "electronic-drums", ("(kick:.5 hat kick+clap hat)x%d"):format(2 * bars), volume = 0.55 } }
end

local CALL = "E5:.5 G#:.25 B:.5 G#:.25 B:.5 F#:.75 B D#6:.5 | !E:.5 C#:.25 G#5:.5 E:.25 G#:.5 A:.75 C#6 B5:.5 | "
  .. "G#:.5 B:.25 E6:.5 B5:.25 G#:.5 A:.75 F# E:.5 | F#:.75 G# A:.5 !B:1 r |"
local ANSWER = "!C#6:.75 C# E:.5 D#:.75 B5 F#:.5 | B:.75 B D#6:.5 !E:.75 C# G#5:.5 | A:.5 C#6 E C# B5 D#6 F# D# | !E:.75 B5 G#:.5 !E6:1 r |"

return {
  band = { lead = "square", harmony = "warm-pad", bass = "synth-bass", bells = "music-box", transpose = 4 },
  spin = pop("E:2 B:2 C#m:2 A:2 E:2 F#m:2 B", 4, CALL),
  sounds = {
    ["music-scatter-trigger"] = pop("E:2 B:2 C#m:2 A:2 E:2 F#m:2 B A:2 B:2 G#m:2 C#m:2 A:2 B:2 E:3", 8, CALL .. " " .. ANSWER),
    ["music-win"] = { tempo = 180, chords = "B:1 E:2",
      { "ocarina", "B4:1/3~5 D#5~5 F#~5 r:2", hold = 0.6, volume = 1.1 },
      { "marimba", "r:1 !E6:.5 B5:.25 !G#6:1.25", volume = 1.5 },
      { "music-box", "r:1 E6:.25 G# B E7:1", volume = 0.7, pan = 0.35 },
      { "electric-piano", pattern = "*:2", volume = 0.6, pan = -0.3 } },
  },
}
