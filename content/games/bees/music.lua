-- A buzzing polka in C. A spin plays its first half; the whole of it greets the free spins.

local function polka(chords, bars, tune)
  return { tempo = 160, chords = chords,
    { "clarinet", tune, volume = 1.3 },
    { "glockenspiel", tune, volume = 0.25, pan = 0.4 },
    { "nylon-guitar", pattern = "r:.5 *", hold = 0.5, volume = 0.7, pan = -0.4 },
    { "bassoon", pattern = "1:1 5", octave = 3, hold = 0.45, volume = 0.8 },
    { "pizzicato", pattern = "1:1 0", octave = 3 },
    { "drums", ("(kick+shaker:.5 ?shaker stick+shaker ?shaker)x%d"):format(2 * bars), volume = 0.5 } }
end

local CALL = "G5:.25 F# G A G F# G E C:.5 E !G:1 | A:.25 G# A C6 A5 G F E D E F F# G:.5 B | "
  .. "!C6:.25 B5 A G E:.5 G A:.25 G F E C:.5 E | D F# A C6 B5:.25 A G F# G:1 |"
local ANSWER = "A5:.25 G# A Bb A G# A F C6:.5 A5 !F:1 | G:.25 F# G A G F# G E C#6:.5 A5 !E:1 | "
  .. "F:.25 E D E F G A F G A B C6 D:.5 B5 | !C6 G5 E G !C6:1 r |"

return {
  band = { lead = "clarinet", harmony = "strings", bass = "pizzicato", bells = "glockenspiel" },
  spin = polka("C F:2 G7:2 C:2 Am:2 D7:2 G:2", 4, CALL),
  sounds = {
    ["music-scatter-trigger"] = polka("C F:2 G7:2 C:2 Am:2 D7:2 G:2 F C:2 A7:2 Dm:2 G7:2 C:3", 8, CALL .. " " .. ANSWER),
    ["music-win"] = { tempo = 170, chords = "G7:1.5 C:1.5",
      { "clarinet", "G5:.25 G# A Bb B D6 !C:.5 !E:1", volume = 1.3 },
      { "glockenspiel", "r:1.5 C6:.25 E G C7:1", volume = 0.6, pan = 0.35 },
      { "pizzicato", pattern = "*:1.5", octave = 3 } },
  },
}
