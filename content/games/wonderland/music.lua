return {
  band = { lead = "flute", harmony = "strings", bass = "pizzicato", bells = "celesta", transpose = 5 },
  spin = { tempo = 210, bar = 3, reverb = 0.55, chords = "F A7 Dm Bb C7 F Gm C7 Am Dm G7 C7 Bb C7 F F",
    { "celesta", [[C6:1 A5:.5 Bb C6:1 | C#:1 E A5 | D6:.5 E F:1 A5 | Bb:.5 C6 D:1 F | E:.5 D C Bb5 A G | F:2 A:1 |
      Bb:1 G:.5 A Bb:1 | E6:1 C G5 | A:.5 B C6:1 E | F:2 D:1 | B5:.5 C6 D:1 G5 | C6:2 E:1 | F:1 D Bb5 | G:.5 A Bb C6 D E | F:1 C A5 | F:3 |]],
      volume = 1.5 },
    { "clarinet", pattern = "5:3", volume = 0.5, pan = 0.4 },
    { "pizzicato", pattern = "r:1 * *", volume = 0.7, pan = -0.3 },
    { "pizzicato", pattern = "1:1 r r", octave = 3 },
    { "drums", "(triangle:1 ?high-block ?low-block)x16", volume = 0.4 },
  },
  sounds = {
    ["music-win"] = { tempo = 220, reverb = 0.55,
      { "music-box", "C6:.5 B5 C6 A5 C6 E !F:1.5", volume = 1.5 },
      { "pizzicato", "[F]:1 r [C7] [F]", volume = 0.8 },
      { "drums", "high-block:1 low-block high-block triangle", volume = 0.5 },
    },
  },
}
