-- A whistled gallop in A minor. A spin plays its first half; the whole of it greets the free spins.

local function gallop(chords, bars, tune)
  return { tempo = 164, chords = chords,
    { "whistle", tune, volume = 1.1, reverb = 0.7 },
    { "clean-guitar", tune, transpose = -24, volume = 0.75, reverb = 0.7, pan = 0.3 },
    { "steel-guitar", pattern = "!*:.5 *:.25 *", hold = 0.7, volume = 0.65, pan = -0.3 },
    { "oohs", pattern = "*:4", volume = 0.35 },
    { "acoustic-bass", pattern = "1:1 0", octave = 3 },
    { "drums", ("(low-block+kick:.5 high-block:.25 high-block)x%d"):format(4 * bars), volume = 0.5 } }
end

local CALL = "A5:.5 C6 !E:1.5 D:.25 C D:.5 E | B5:1 G:.5 B A F# D:1 | E:.5 G A:1.5 B:.25 C6 B5:.5 A | B:1.5 G#:.5 E:2 |"
local ANSWER = "F5:.5 A !C6:1.5 D:.25 E F:.5 E | E:1 C:.5 G5 B D6 G:1 | !F:1 E:.5 D B5:1 G#:.5 B | !A:3 r:1 |"

return {
  band = { lead = "harmonica", harmony = "honky-tonk", bass = "acoustic-bass", bells = "steel-guitar", transpose = -3 },
  spin = gallop("Am G:2 D:2 Am E7", 4, CALL),
  sounds = {
    ["music-scatter-trigger"] = gallop("Am G:2 D:2 Am E7 F C:2 G:2 Dm:2 E7:2 Am:3", 8, CALL .. " " .. ANSWER),
    ["music-win"] = { tempo = 190, swing = 0.33, chords = "E7:2 A:2",
      { "honky-tonk", "E5+G#:.5 F#+A G+A# G#+B !A+C#6 E !C#+A:1", volume = 1.4 },
      { "honky-tonk", pattern = "1:1 *", octave = 3, pan = -0.3 },
      { "drums", "r:2 tambourine:1 vibraslap", volume = 0.5 } },
  },
}
