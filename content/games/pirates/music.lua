return {
  band = { lead = "accordion", harmony = "strings", bass = "tuba", bells = "steel-drums", transpose = 2 },
  spin = { tempo = 138, bar = 2, chords = "Dm Dm C C Dm A7:1 Dm:1 F F C C Dm Bb Gm A7 Dm Dm",
    { "accordion", [[A4:2/3 A:1/3 D5 E F | A:2/3 F:1/3 D E F | G:2/3 E:1/3 C D E | G F E C:1 | D:1/3 E F A G F | E D C# D:1 |
      F:2/3 G:1/3 A Bb C6 | A5:2/3 F:1/3 C:1 | E:2/3 F:1/3 G A G | E:2/3 C:1/3 G4:1 | D5:1/3 F A D6:2/3 C:1/3 | Bb5 A G F:2/3 D:1/3 |
      G A Bb A G F | E:2/3 C#:1/3 A4 C#5 E | D:2/3 A4:1/3 F5 E C# | D:2 |]], volume = 1.3 },
    { "fiddle", pattern = "3:1 5", volume = 0.45, pan = 0.4 },
    { "nylon-guitar", pattern = "r:1/3 * *", hold = 0.6, volume = 0.7, pan = -0.4 },
    { "tuba", pattern = "1:1 0", octave = 3, hold = 0.6 },
    { "drums", "(kick+tambourine:2/3 ?tambourine:1/3 low-tom ?snare ?snare)x16", volume = 0.6 },
  },
}
