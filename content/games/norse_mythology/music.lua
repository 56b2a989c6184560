return {
  band = { lead = "french-horn", harmony = "choir", bass = "contrabass", bells = "harp", transpose = -5 },
  spin = { tempo = 144, reverb = 0.6, chords = "Em C:2 D:2 Em",
    { "french-horn", "E4:1 B:1.5 A:.5 G F# | G:1 E5 D:.5 B4 A:1 | B:3 r:1 |", volume = 1.5 },
    { "choir", pattern = "*:4", volume = 0.6 },
    { "strings", pattern = "!1:.5 1:.25 1", octave = 3, hold = 0.7, pan = -0.3 },
    { "taiko", "(!C3:1 C:.5 C !G2:1 C3)x3" },
  },
}
