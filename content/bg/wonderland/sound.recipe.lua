local waltz = require "mini_game_band" {
  tempo = 168, bar = 3, reverb = 0.45,
  { "pizzicato", pattern = "1:1 r r", octave = 2, volume = 1.2 },
  { "harpsichord", pattern = "r:1 * ?*", volume = 0.45, pan = -0.4, hold = 0.5 },
  { "drums", "r:3 r:2 ?triangle:1", volume = 0.5 },
}

waltz("start", { tempo = 150, chords = "Am E7 Am A7 Dm Am B7 E7 Am E7 Am A7 Dm Am E7 Am",
  { "music-box", [[E5:1 D# E | B4:2 D5:1 | C A4 C5 | E:2 G:1 | F E D | C:2 A4:1 | B D#5 F# | E:3 |
    E:1 A C6 | B5:2 G#:1 | A E C | C#:2 E:1 | F A F | E C A4 | B D5 G#4 | A:3 |]], volume = 1.4 } })
waltz("tea-party", { chords = "F F C7 C7 C7 C7 F F F F7 Bb Bbm F C7 F F",
  { "clarinet", [[C5:1 B4 C5 | A:2 F:1 | G F# G | E:2 C:1 | Bb4 C5 E | G:2 Bb:1 | A G# A | F:2 r:1 |
    C F A | Eb:2 F:1 | D F Bb | Db:2 F:1 | C A F | G E C | F:3 | r |]] },
  { "glockenspiel", pattern = "8:1 r r", octave = 5, volume = 0.3, pan = 0.4 } })
waltz("end", { tempo = 184, chords = "C C F C G7 G7 C C C C7 F Fm C G7 C C",
  { "flute", [[G4:1 C5 E | G:2 E:1 | A F A | G:3 | F:1 D B4 | G B D5 | E D# E | C:2 r:1 |
    E G C6 | Bb5:2 G:1 | A C6 A5 | Ab:2 F:1 | E G E | D F B4 | C5:3 | r |]] } })

bake.sound("sfx-success", { tempo = 640, { "tinkle-bell", "F5 A C6:3" }, { "celesta", "F5 A C6:3" } })
bake.sound("sfx-win", { tempo = 180, bar = 3, chords = "F Bb C7 F F",
  { "trumpet", "C5:1 F A | Bb:1.5 A:.5 Bb:1 | G E G | F:5" }, { "harp", pattern = "1:.5 3 5 8 10 12", volume = 0.8 },
  { "strings", pattern = "*:3", volume = 0.6 }, { "drums", "r:9 crash:3", volume = 0.6 } })
