return {
  band = { lead = "square", harmony = "warm-pad", bass = "synth-bass", bells = "music-box", transpose = 4 },
  spin = { tempo = 140, chords = "E:2 B:2 C#m:2 A:2 E",
    { "marimba", "E5:.5 G#:.25 B:.5 G#:.25 B:.5 F#:.75 B D#6:.5 | E:.5 C#:.25 G#5:.5 E:.25 G#:.5 A:.75 C#6 B5:.5 | E6:1 B5 E6 r |",
      volume = 1.5 },
    { "square", pattern = "8:.25 10 12 10", volume = 0.25, hold = 0.5, pan = 0.4 },
    { "synth-bass", pattern = "1:.5 8", octave = 2, hold = 0.6, volume = 0.8 },
    { "electronic-drums", "(kick:.5 hat kick+clap hat)x6", volume = 0.55 },
  },
}
