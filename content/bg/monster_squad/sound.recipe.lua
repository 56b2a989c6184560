local play = require "mini_game_band" {
  tempo = 120, swing = 0.33,
  { "acoustic-bass", pattern = "1:1 3 5 3", octave = 2, volume = 1.2 },
  { "rock-organ", pattern = "r:1 *:.5 r", octave = 3, volume = 0.4, pan = -0.4 },
  { "jazz-drums", "kick+ride:1 stick+ride:.5 ?ride", volume = 0.7 },
}

play("start", { tempo = 104, chords = "Cm Cm Fm Cm Ab G7 Cm G7",
  { "harpsichord", [[C5:.5 Eb G:1 F#:.5 G Eb:1 | C:.5 B4 C5:1 G4:2 | F5:.5 Ab C6:1 B5:.5 C6 Ab5:1 | G:.5 F# G:1 Eb:2 |
    Ab:1 Eb C Eb | D:.5 F G:1 B4:2 | C5:.5 D Eb:1 G Eb | D:2 G4:1 r |]], volume = 1.2 } })
play("bar", { tempo = 132, chords = "Am Am Dm Am F7 E7 Am E7",
  { "honky-tonk", [[A4:.5 C5 D D# E:1 A | G:.5 E D# D C:1 A4 | D5:.5 F G G# A:1 F | E:.5 C A4:1 r:2 |
    F5:.5 Eb C:1 A4 C5 | E:.5 D B4:1 G# B | A:.5 C5 E A G:1 E | D#:.5 E r:1 E4 r |]], volume = 1.3 },
  { "baritone-sax", pattern = "r:3 1:.5 1", octave = 3, volume = 0.6, pan = 0.4 } })
play("end", { tempo = 144, chords = "C C7 F Fm C A7 G7 C",
  { "tenor-sax", [[G4:.5 A C5:1 E C | Bb4:.5 C5 Bb4 G E:2 | F:.5 A C5:1 F C | Ab4:.5 C5 Ab4 F C:2 |
    E:.5 G C5:1 E G | E:.5 C# A4:1 G E | D:.5 F G B D5:1 B4 | C5:3 r:1 |]] } })

bake.sound("sfx-male", { tempo = 300, { "oohs", "!C3:.7~2 !C3:1.6~-4", volume = 1.6 }, { "xylophone", "C5:.5 Eb G:1", volume = 0.6 } })
bake.sound("sfx-female", { tempo = 300, { "oohs", "!G4:.7~3 !C5:1.6~4", volume = 1.6 }, { "xylophone", "G5:.5 C6 Eb:1", volume = 0.6 } })
