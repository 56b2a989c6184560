local play = require "mini_game_band" {
  tempo = 124, reverb = 0.25,
  { "acoustic-bass", pattern = "1:1 r 0 r", octave = 2, volume = 1.2 },
  { "steel-guitar", pattern = "r:1 *:.5 r", octave = 3, volume = 0.55, pan = -0.4 },
  { "brush-drums", "kick:.5 ?shaker snare ?shaker", volume = 0.7 },
}
local banjoRoll = { "banjo", pattern = "1:.5 5 8 3 5 8 5 3", octave = 4, volume = 0.45, pan = 0.45 }

play("start", { chords = "G G C G G Em D7 G",
  { "fiddle", [[D4:.5 G B D5 B4:1 G | A:.5 B A G D:2 | E:.5 G C5 E D:1 C | B4:.5 C5 B4 A G:2 |
    D:.5 G B D5 G:1 D | E:.5 D B4 G E:1 G | A:.5 B C5 A4 F#:1 A | G:3 r:1 |]] }, banjoRoll })
play("truck", { tempo = 144, chords = "E E A E B7 A E B7",
  { "harmonica", [[E4:.5 G# B:1 B:.5 C#5 B4:1 | G#:.5 E G#:1 B:2 | A:.5 C#5 E:1 E:.5 F# E:1 | B4:.5 G# E:3 |
    F#:.5 A B:1 D#5 B4 | C#5:.5 E C#:1 A4:2 | G#:.5 B G# F# E:1 G# | F#:2 B3:1 r |]] }, banjoRoll })
play("flour", { tempo = 112, chords = "C F C G C F G7 C",
  { "recorder", [[E5:1 G E:.5 D C:1 | A4 C5 F:2 | E:.5 F G:1 E C | D:3 r:1 |
    E G C6:.5 B5 G:1 | A F C:2 | D:.5 E F:1 D B4 | C5:3 r:1 |]] } })
play("milk", { tempo = 116, swing = 0.25, chords = "F F Bb F C7 C7 F F",
  { "clarinet", [[C4:1 F A:1.5 G:.5 | F:1 A C5:2 | D:1.5 C:.5 Bb4:1 D5 | C:2 A4 |
    G:1 Bb E5:1.5 D:.5 | C:1 Bb4 G E | F:.5 G A:1 C5 A4 | F:3 r:1 |]] },
  { "drums", "r:3 cowbell:1 r:4", volume = 0.5, pan = 0.4 } })
play("egg", { tempo = 132, chords = "D D A7 A7 D G A7 D", 
  { "oboe", [[(A4:.5)x4 D5:.25 E F#:.5 r:1 | F#:.5 E D E F#:1 D | (E:.5)x4 G:.25 F# E:.5 r:1 | C#:.5 D E C# A4:2 |
    (A:.5)x4 D5:.25 E F#:.5 r:1 | G:.5 F# G A B:1 G | A:.5 G E C# A4:1 C#5 | D:2 r |]], hold = 0.6 }, banjoRoll })
play("strawberry", { tempo = 140, chords = "A F#m D E A F#m E7 A",
  { "xylophone", [[A4:.5 C#5 E A E:1 C# | F#:.5 A F# C# A4:2 | D5:.5 F# A B A:1 F# | G#:.5 B G# E B4:2 |
    C#5:.5 E A C#6 A5:1 E | F#:.5 G# A F# C#:2 | B4:.5 D5 E G# B:1 G# | A:2 r |]], volume = 1.3 }, banjoRoll })
play("end", { tempo = 136, chords = "G C G D G C D7 G",
  { "fiddle", [[G4:1 B:.5 D5 G:2 | E:1 G:.5 E C:2 | D:1 G:.5 D B4:1 G | A:.5 B C5 D A4:2 |
    B:1 D5:.5 G B:2 | A:.5 G E:1 C E | D:.5 E F# G A:1 F# | G:3 r:1 |]] },
  { "glockenspiel", pattern = "8:2 r", octave = 5, volume = 0.4 }, banjoRoll })

bake.sound("btn-start", { tempo = 560, { "banjo", "G4 B D5 G:3" } })
bake.sound("sfx-success", { tempo = 520, { "glockenspiel", "G5 B D6 G:4" }, { "banjo", "G4 B D5 G+B4:4" } })
bake.sound("sfx-failure", { tempo = 170, { "muted-trumpet", "Bb3 A Ab G:3~-1" }, { "tuba", "Bb2 A Ab G:3" }, gain = -2 })
