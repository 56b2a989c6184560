return {
  band = { lead = "fiddle", harmony = "accordion", bass = "acoustic-bass", bells = "banjo", transpose = -5 },
  spin = { tempo = 200, chords = "G C D7 G",
    { "fiddle", "G4:.5 B D5 B4 G5:1 D:.5 B4 | C5 E G E A:1 G:.5 E | D F# A F# E D C A4 | B D5 A4 B G:2 |", volume = 1.3 },
    { "banjo", pattern = "1:.5 5 8 3 5 8 1 5", volume = 0.8, pan = -0.4 },
    { "acoustic-bass", pattern = "1:1 r 0 r", octave = 3 },
    { "drums", "(kick:1 stick kick stick:.5 ?stick)x4", volume = 0.6 },
  },
}
