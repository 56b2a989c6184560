local shanty = require "mini_game_band" {
  tempo = 300, bar = 6,
  { "acoustic-bass", pattern = "1:2 r:1 0:2 r:1", octave = 2, volume = 1.2 },
  { "nylon-guitar", pattern = "r:1 ?* *", octave = 3, volume = 0.6, pan = -0.4 },
  { "drums", "low-tom:2 ?tambourine:1 tambourine:2 ?low-tom:1", volume = 0.6 },
}
local ashore = require "mini_game_band" { { "fretless-bass", pattern = "1:1.5 5 1:1", octave = 2, volume = 1.1 } }

shanty("start", { chords = "Dm Dm C C Dm Bb A7 Dm Dm F C Am Dm Bb A7 Dm",
  { "accordion", [[D4:2 F:1 A:2 A:1 | D5:2 A4:1 F:2 A:1 | G:2 E:1 C:2 E:1 | G:2 A:1 G F E |
    D:2 F:1 A:2 D5:1 | F:2 D:1 Bb4:2 D5:1 | C#:2 A4:1 G F E | D:5 r:1 |
    A:2 D5:1 F:2 E:1 | F:2 C:1 A4:2 C5:1 | E:2 C:1 G4:2 C5:1 | E D C A4:3 |
    D5:2 E:1 F:2 D:1 | D:2 Bb4:1 F:2 G:1 | A:2 C#5:1 E D C# | D:5 r:1 |]] } })
shanty("menu", { tempo = 270, chords = "Am G Am Em F C E7 Am",
  { "flute", [[A4:2 C5:1 E:3 | D:2 B4:1 G:3 | A:1 B C5 E:2 A:1 | G:2 E:1 B4:3 |
    C5:2 F:1 A:2 F:1 | G:2 E:1 C:2 E:1 | D C B4 G#:2 B:1 | A:5 r:1 |]] },
  { "slow-strings", pattern = "*:6", volume = 0.4 } })
ashore("island", { tempo = 116, chords = "C F G C C F G7 C",
  { "steel-drums", [[E5:.5 G:1 E:.5 C:1 E | F:.5 A:1 F:.5 C:2 | D:.5 G:1 D:.5 B4:1 D5 | E:.5 D C:1 G4:2 |
    E5:.5 G:1 C6:.5 G5:1 E | A:.5 G F:1 C F | G:.5 F D:1 B4:.5 C5 D:1 | C:3 r:1 |]], volume = 1.2 },
  { "nylon-guitar", pattern = "r:.5 *", volume = 0.55, pan = -0.4 },
  { "drums", "low-conga:.5 ?maracas high-conga maracas ?maracas high-conga low-conga maracas", volume = 0.8 } })
ashore("crystal", { tempo = 92, reverb = 0.8, chords = "Em Cmaj7 Am B7 Em G Am B7",
  { "celesta", [[B5:1.5 G:.5 E:1 F# | G:1.5 B:.5 E6:2 | C:1.5 A5:.5 E:1 A | F#:2 D# |
    E:1 G B E6 | D:1.5 B5:.5 G:2 | A:1 C6 B5 A | B:3 r:1 |]], volume = 1.3 },
  { "harp", pattern = "1:.5 5 8 10 12 10 8 5", octave = 3, volume = 0.6, pan = 0.4 },
  { "halo-pad", pattern = "*:4", volume = 0.4 } })
ashore("aztec", { tempo = 108, chords = "Am Am G Am C G Em Am",
  { "pan-flute", [[A4:1 C5:.5 D E:2 | G:.5 E D C A4:2 | G:1 B:.5 D5 G:1 D | E:.5 D C D E:2 |
    G:1 E:.5 G A:1 G | D:1 G:.5 D B4:2 | E5:.5 D B4 G E:1 G | A:3 r:1 |]], volume = 1.2 },
  { "marimba", pattern = "1:.5 5 8 5", octave = 3, volume = 0.6, pan = -0.4 },
  { "drums", "floor-tom:1 ?low-bongo:.5 high-bongo floor-tom floor-tom claves:1", volume = 0.9 } })
shanty("treasure", { tempo = 320, chords = "D G D A Bm G A7 D",
  { "french-horn", [[D4:3 F#:2 A:1 | B:3 G:2 B:1 | A:2 D5:1 A4:2 F#:1 | E:5 r:1 |
    F#:3 B:2 C#5:1 | D:3 B4:2 G:1 | A:2 B:1 C#5:2 E:1 | D:5 r:1 |]], volume = 1.3 },
  { "glockenspiel", pattern = "1:1 3 5 8 5 3", octave = 5, volume = 0.35, pan = 0.4 } })
shanty("end", { tempo = 340, chords = "F F Bb F F C C7 F F F Bb F Bb F C7 F",
  { "fiddle", [[(F4:1 A C5 F:2 C:1 | A4 C5 A4 F:3 | Bb:1 D5 F D:2 Bb4:1 | A Bb C5 A4:3 |
    F:1 A C5 F:2 A:1 | G E C G4:3 | Bb:1 C5 D E D E | F:5 r:1 |)x2]] },
  { "accordion", pattern = "*:2 r:1", volume = 0.5, pan = 0.3 } })

bake.sound("btn-start", { tempo = 420, { "tubular-bells", "D5 D:3" } })
bake.sound("sfx-btn-back", { tempo = 900, { "tinkle-bell", "D5 F# A D6 F# A:3" } })
bake.sound("sfx-land-select", { tempo = 420, { "accordion", "A4 D5+F#:2" }, { "drums", "low-tom tambourine" } })
bake.sound("sfx-success", { tempo = 640, { "glockenspiel", "A5 D6 F#:3" }, { "drums", "cabasa" } })
bake.sound("sfx-map-success", { tempo = 400, { "trumpet", "A4 D5 F# A:4" }, { "harp", "D4:.5 F# A D5 F# A D6:4" } })
bake.sound("sfx-treasure-success", { tempo = 360, { "brass", "[D]:1 [D] [G] [D]:5" }, { "timpani", "D2 D A D:4" },
  { "glockenspiel", "r:3 (D6:.5 F# A D7)x2" } })
