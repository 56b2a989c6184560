local play = require "mini_game_band" {
  tempo = 100, reverb = 0.6,
  { "contrabass", pattern = "1:4", octave = 2, volume = 0.8 },
  { "slow-strings", pattern = "*:4", octave = 3, volume = 0.5, pan = -0.3 },
}
local warDrums = { "taiko", "C3:1.5 ?C:.5 C:1 ?G2", volume = 0.9 }
local lyre = { "harp", pattern = "1:.5 5 8 5 10 8 5 8", octave = 3, volume = 0.7, pan = 0.4 }

play("start", { chords = "Dm C Dm Am Bb C Am Dm", warDrums,
  { "french-horn", "D4:2 A | G:1.5 F:.5 E:2 | F:1 A D5:2 | C:1.5 B4:.5 A:2 | Bb:1.5 A:.5 F:2 | G:1 E C E | A:2 E | D:4 |",
    volume = 1.4 } })
play("yggdrasil", { tempo = 92, chords = "Am G F Am C G Em Am", lyre,
  { "flute", "E5:1.5 D:.5 C:1 E | D:2 B4 | C5:1 A4 C5 F | E:4 | G:1.5 E:.5 C:1 E | D:1 G D B4 | G B E5 B4 | A:4 |" } })
play("asgard", { tempo = 108, chords = "D C G D Bm G A D", warDrums,
  { "trumpet", "D4:1 A D5:2 | E:1.5 D:.5 C:2 | B4:1 D5 G:2 | F#:3 r:1 | F#:1.5 E:.5 D:1 B4 | D5:2 B4 | A:1 C#5 E C# | D:4 |" },
  { "choir", pattern = "*:4", volume = 0.5 } })
play("jotunheim", { tempo = 84, chords = "Em Em C B Em Am B Em", warDrums,
  { "trombone", "E3:2 G:1 F# | E:2 B2 | C3:1 E G:2 | F#:3 r:1 | G:1.5 A:.5 B:2 | C4:1 A3 E:2 | F#:1 D# B2 D#3 | E:4 |", volume = 1.2 },
  { "celesta", pattern = "r:1 8 12 10", octave = 5, volume = 0.5, pan = 0.4 } })
play("musphelheim", { tempo = 132, chords = "Cm Db Cm G Cm Ab G Cm", warDrums,
  { "brass", "C4:1.5 Eb:.5 G:2 | Ab:1.5 F:.5 Db:2 | Eb:1 G C5:2 | B4:3 r:1 | C5:1.5 Bb4:.5 G:2 | Ab:1 C5 Eb C | D B4 G B | C5:3 r:1 |" },
  { "cello", pattern = "!1:.5 1 1 !5 1 1 !8 5", octave = 3, hold = 0.6, volume = 0.8 } })
play("nidavellir", { tempo = 112, chords = "Gm Gm F Gm Eb F D Gm", warDrums,
  { "bassoon", "G3:1 G Bb:.5 A G:1 | D4 D Bb3:2 | A:1 A C4:.5 Bb3 A:1 | G:3 r:1 | G Bb Eb4:2 | C:1 A3 F:2 | F#:1 A D4 A3 | G:3 r:1 |",
    volume = 1.4, hold = 0.75 },
  { "agogo", "r:1 G5 r G:.5 ?G", volume = 0.45, pan = 0.4 } })
play("vanaheim", { tempo = 104, chords = "G F C G Em C D G", lyre,
  { "recorder", [[G5:1 A:.5 B D6:1 B5 | A:1.5 G:.5 F:2 | E:1 G C6 G | B:3 r:1 | B:1 A:.5 G E:1 G | C6:1.5 B5:.5 G:2 |
    A:1 F# D F# | G:4 |]] } })
play("end", { tempo = 116, chords = "D G D A Bm G A D", warDrums, lyre,
  { "french-horn", "A3:1 D4 F#:2 | G:1 B D5:2 | A4:1.5 G:.5 F#:1 D | E:4 | F#:1 B D5:2 | B4:1.5 A:.5 G:2 | A:1 E A C#5 | D:4 |",
    volume = 1.4 } })

bake.sound("sfx-box-success", { tempo = 700, { "harp", "D4 F# A D5 F# A" }, { "glockenspiel", "r:5 D6:4" } })
bake.sound("sfx-giant-success", { tempo = 300, { "taiko", "!C2 !C2" }, { "trombone", "E3 B:3" }, { "celesta", "r E6+B:3" } })
bake.sound("sfx-fire-ball-success", { tempo = 320, { "breath", "!C4:2~12", volume = 1.6 }, { "brass", "r G4+C5+E:3" } })
bake.sound("sfx-shield-success", { tempo = 360, { "agogo", "!G4 !D5" }, { "tubular-bells", "r G4+D5:3" } })
bake.sound("sfx-rune-success", { tempo = 600, { "crystal", "G5 B D6 G:5" }, { "celesta", "G5 B D6 G:5" } })
bake.sound("sfx-game-over", { tempo = 150, { "trombone", "D3 C# C B2:3~-1" }, { "timpani", "D2 r r !D:3" } })
