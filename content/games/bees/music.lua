return {
  band = { lead = "clarinet", harmony = "strings", bass = "pizzicato", bells = "glockenspiel" },
  spin = { tempo = 152, chords = "C F:2 G7:2 C",
    { "clarinet", "G5:.25 F# G A G F# G E C:.5 E G:1 | A:.25 G# A C6 A5 G F E D E F F# G:.5 B | C6:.25 B5 A G E:.5 D C:1 r |",
      volume = 1.3 },
    { "nylon-guitar", pattern = "r:.5 *", hold = 0.5, volume = 0.7, pan = -0.4 },
    { "pizzicato", pattern = "1:1 5", octave = 3 },
    { "drums", "(kick+shaker:.5 ?shaker stick+shaker ?shaker)x6", volume = 0.5 },
  },
}
