-- A hoedown in G. A spin plays its first half; the whole of it greets the free spins.

local function hoedown(chords, bars, tune)
  return { tempo = 216, chords = chords,
    { "fiddle", tune, volume = 1.35 },
    { "banjo", pattern = "1:.5 5 8 3 5 8 1 5", volume = 0.8, pan = -0.4 },
    { "steel-guitar", pattern = "r:1 *", hold = 0.4, volume = 0.55, pan = 0.4 },
    { "acoustic-bass", pattern = "1:1 r 0 r", octave = 3 },
    { "drums", ("(kick:1 stick kick stick:.5 ?stick)x%d"):format(bars), volume = 0.6 } }
end

local CALL = "G4:.5 B D5 B4 !G5:1 D:.5 B4 | C5 E G E !A:1 G:.5 E | D F# A F# E D C A4 | B D5 A4 B G:1 D5:.5 F# |"
local ANSWER = "!G5:1 B:.5 G E G B:1 | !C6:.5 B5 A G E:1 G | D:.5 G B G A F# E F# | G:1 D !G r |"

return {
  band = { lead = "fiddle", harmony = "accordion", bass = "acoustic-bass", bells = "banjo", transpose = -5 },
  spin = hoedown("G C D7 G", 4, CALL),
  sounds = {
    ["music-scatter-trigger"] = hoedown("G C D7 G Em C G:2 D7:2 G:3", 8, CALL .. " " .. ANSWER),
    ["music-win"] = { tempo = 216, chords = "D7:2 G:2",
      { "banjo", "D5:1/3 E F# A F# A !B:.5 G !G6:1", volume = 1.4 },
      { "fiddle", "r:1.5 F#5+A:.5 !G+B:2", volume = 0.9, pan = 0.3 },
      { "acoustic-bass", pattern = "1:2", octave = 3 },
      { "drums", "r:2 cowbell:.5 ?cowbell tambourine:1", volume = 0.6 } },
  },
}
