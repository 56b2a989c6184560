return {
  band = { lead = "french-horn", harmony = "choir", bass = "contrabass", bells = "harp", transpose = -5 },
  spin = { tempo = 144, reverb = 0.6, chords = "Em C:2 D:2 Em G Am Em C:2 D:2 Em",
    { "french-horn", [[E4:1 B:1.5 A:.5 G F# | G:1 E5 D:.5 B4 A:1 | B:3 G:.5 A | B:1 D5:1.5 B4:.5 A G |
      A:1 E5:1.5 D:.5 C B4 | B:1 G E:1.5 F#:.5 | G:.5 A C5:1 A4 F# | E:3 r:1 |]], volume = 1.5 },
    { "choir", pattern = "*:4", volume = 0.6 },
    { "strings", pattern = "!1:.5 1:.25 1", octave = 3, hold = 0.7, pan = -0.3 },
    { "dulcimer", pattern = "1:.5 5 8 5", octave = 5, volume = 0.45, pan = 0.4 },
    { "taiko", "(!C3:1 C:.5 C !G2:1 C3)x8" },
  },
  sounds = {
    ["music-win"] = { tempo = 170, reverb = 0.6,
      { "french-horn", "B3:1/3 E4 F# !B:2", volume = 1.5 },
      { "choir", "r:1 [E]:2", volume = 0.7 },
      { "harp", "r:1 E5:.25 G# B E6:1", volume = 0.8 },
      { "taiko", "C3:.5 C !G2:2" },
    },
  },
}
