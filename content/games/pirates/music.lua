return {
  band = { lead = "accordion", harmony = "strings", bass = "tuba", bells = "steel-drums", transpose = 2 },
  spin = { tempo = 138, bar = 2, chords = "Dm Dm C C Dm A7:1 Dm:1",
    { "accordion", "A4:2/3 A:1/3 D5 E F | A:2/3 F:1/3 D E F | G:2/3 E:1/3 C D E | G F E C:1 | D:1/3 E F A G F | E D C# D:1 |",
      volume = 1.3 },
    { "fiddle", pattern = "3:1 5", volume = 0.45, pan = 0.4 },
    { "nylon-guitar", pattern = "r:1/3 * *", hold = 0.6, volume = 0.7, pan = -0.4 },
    { "tuba", pattern = "1:1 0", octave = 3, hold = 0.6 },
    { "drums", "(kick+tambourine:2/3 ?tambourine:1/3 low-tom ?snare ?snare)x6", volume = 0.6 },
  },
}
