return {
  band = { lead = "harpsichord", harmony = "church-organ", bass = "bassoon", bells = "xylophone", transpose = -3 },
  spin = { tempo = 168, swing = 0.25, chords = "Cm Cm Fm:2 G7:2 Cm Ab Eb Fm:2 G7:2 Cm",
    { "xylophone", [[C5:.5 Eb G F# G:1 Eb:.5 C | G F# G Ab G:1 r | F:.5 Ab C6 Ab5 G F D B4 | C5:1 G4 C5 r |
      Ab4:.5 C5 Eb D Eb:1 Ab | G:.5 F# G Bb G:1 Eb | F:.5 Ab C6 D B5 G F D | Eb:.5 D C B4 C5:1 r |]], volume = 1.3 },
    { "ocarina", "G5:3~1 r:1 | C6:3~-1 r:1 | Ab5:2 B | C6:3~-5 r:1 | Eb6:3~-1 r:1 | Bb5:3~1 r:1 | Ab:2 G | C6:3~-12 r:1 |",
      volume = 0.4, reverb = 0.9, pan = 0.4 },
    { "harpsichord", pattern = "r:1 *", hold = 0.4, volume = 0.6, pan = -0.4 },
    { "bassoon", pattern = "1:1 3 5 3", octave = 3, hold = 0.55 },
    { "drums", "(kick:1 clap kick:.5 kick clap:1)x8", volume = 0.5 },
  },
  sounds = {
    ["music-win"] = { tempo = 200,
      { "xylophone", "G4:1/3 C5 Eb F#:.5 G !C6:1.5", volume = 1.3 },
      { "church-organ", "r:1 [G]:1 [C]:1.5", volume = 0.6 },
      { "ocarina", "r:2 C5:1.5~12", volume = 0.5, reverb = 0.9 },
    },
  },
}
