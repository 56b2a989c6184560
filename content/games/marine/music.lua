return {
  band = { lead = "steel-drums", harmony = "warm-pad", bass = "fretless-bass", bells = "vibraphone", transpose = -2 },
  spin = { tempo = 132, reverb = 0.5, chords = "Bb Eb:2 F:2 Bb Gm Eb Bb Cm:2 F7:2 Bb",
    { "steel-drums", [[D5:.75 F Bb:.5 r A:.25 Bb F:.5 D | Eb:.75 G Bb:.5 A:.75 F C:.5 | D F Bb:1 r:.5 F G A | Bb:.75 G D:.5 r G Bb D6 |
      Eb:.75 Bb5 G:.5 r G A Bb | D6:.75 Bb5 F:.5 r F G F | Eb:.75 G C6:.5 A5:.75 F A:.5 | Bb F Bb:1 r:2 |]], volume = 1.4 },
    { "marimba", pattern = "r:.5 *:.25 * r:.5 *", volume = 0.6, pan = -0.4 },
    { "fretless-bass", pattern = "1:.75 3 5:.5", octave = 3 },
    { "drums", "(kick+maracas:.5 maracas:.25 high-conga kick+maracas:.5 low-conga)x16", volume = 0.6 },
  },
  sounds = {
    ["music-win"] = { tempo = 170, reverb = 0.5,
      { "steel-drums", "F5:.25 G Bb:.5 C6 !D+F:1.5", volume = 1.4 },
      { "ocarina", "r:1.5 (Bb5:.25~7 F5~7)x2", volume = 0.45, pan = 0.4 },
      { "fretless-bass", "F2:1.5 Bb" },
      { "drums", "high-conga:.25 high-conga low-conga:1 splash", volume = 0.6 },
    },
  },
}
