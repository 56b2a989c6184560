return {
  band = { lead = "steel-drums", harmony = "warm-pad", bass = "fretless-bass", bells = "vibraphone", transpose = -2 },
  spin = { tempo = 132, reverb = 0.5, chords = "Bb Eb:2 F:2 Bb",
    { "steel-drums", "D5:.75 F Bb:.5 r A:.25 Bb F:.5 D | Eb:.75 G Bb:.5 A:.75 F C:.5 | D F Bb:1 r:2 |", volume = 1.4 },
    { "marimba", pattern = "r:.5 *:.25 * r:.5 *", volume = 0.6, pan = -0.4 },
    { "fretless-bass", pattern = "1:.75 3 5:.5", octave = 3 },
    { "drums", "(kick+maracas:.5 maracas:.25 high-conga kick+maracas:.5 low-conga)x6", volume = 0.6 },
  },
}
