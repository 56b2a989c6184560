return {
  band = { lead = "harmonica", harmony = "honky-tonk", bass = "acoustic-bass", bells = "steel-guitar", transpose = -3 },
  spin = { tempo = 150, chords = "Am G:2 D:2 Am",
    { "whistle", "A5:.5 C6 E:1.5 D:.25 C D:.5 E | B5:1 G:.5 B A F# D:1 | E:.5 G A:2 r:1 |", volume = 1.1, reverb = 0.7 },
    { "steel-guitar", pattern = "!*:.5 *:.25 *", hold = 0.7, volume = 0.7, pan = -0.3 },
    { "acoustic-bass", pattern = "1:1 0", octave = 3 },
    { "drums", "(low-block+kick:.5 high-block:.25 high-block)x12", volume = 0.5 },
  },
}
