return {
  band = { lead = "flute", harmony = "strings", bass = "pizzicato", bells = "celesta", transpose = 5 },
  spin = { tempo = 210, bar = 3, reverb = 0.55, chords = "F A7 Dm Bb C7 F",
    { "celesta", "C6:1 A5:.5 Bb C6:1 | C#:1 E A5 | D6:.5 E F:1 A5 | Bb:.5 C6 D:1 F | E:.5 D C Bb5 A G | F:3 |", volume = 1.5 },
    { "clarinet", pattern = "5:3", volume = 0.5, pan = 0.4 },
    { "pizzicato", pattern = "r:1 * *", volume = 0.7, pan = -0.3 },
    { "pizzicato", pattern = "1:1 r r", octave = 3 },
    { "drums", "(triangle:1 ?high-block ?low-block)x6", volume = 0.4 },
  },
}
