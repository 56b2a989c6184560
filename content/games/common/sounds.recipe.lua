-- What every machine sounds alike: the stop of a reel, the fanfares of the great wins and the congratulations.

bake.sound("sfx-reel-stop", { tempo = 600, reverb = 0.05, tail = 0.12, gain = -4,
  { "drums", "!kick+stick+low-block:1" },
  { "marimba", "!C3:1", volume = 0.7 },
})

-- One rising note for each of the five symbols, and a chord.
bake.sound("music-5x-combo", { tempo = 160, tail = 1,
  { "brass", "C4:.5 E4 G4 C5 E5 !C5+E5+G5:2.5" },
  { "glockenspiel", "C5:.5 E5 G5 C6 E6 G6:.25 C7 G6 E6 G6 C7:1.25", volume = 0.7 },
  { "timpani", "C3:.5 r C3 r G2 !C3:2.5" },
  { "drums", "snare:.5 snare snare snare snare !crash+kick:2.5", volume = 0.7 },
})

-- The pop-ups stay for five seconds, and the amount counts for two: the bells run for as long, and the tunes end in time.
bake.sound("music-big-win", { tempo = 156, tail = 0.9, chords = "C:2 F:2 G:2 G7:2 C:2",
  { "trumpet", "!C5:.5 G4:.25 C5 E5:.5 G5 !A5:1 F5:.5 A5 | !G5:.75 F5:.25 D5:.5 B4 D5 F5 G5 B5 | !C6:2", volume = 1.15 },
  { "brass", pattern = "*:.75 *:.25 r:.5 *", volume = 0.7, pan = -0.3 },
  { "glockenspiel", pattern = "1:.25 3 5 8", octave = 6, volume = 0.5, pan = 0.4 },
  { "tuba", pattern = "1:1 5", octave = 2 },
  { "drums", "!crash+kick:1 snare:.5 snare kick:1 snare:.5 snare | kick:1 snare:.5 snare (snare:.25)x8 | !crash+kick:2",
    volume = 0.75 },
})

bake.sound("music-mega-win", { tempo = 168, tail = 0.9, gain = 1, chords = "D:2 G:2 D:2 Bb:2 C:2 D:2",
  { "trumpet", "!D5:.5 A4:.25 D5 F#5:.5 A5 !B5:1 G5:.5 B5 | !A5:1 F#5:.5 A5 !Bb5:1 F5:.5 Bb5 | !C6:1 G5:.5 C6 !D6:2",
    volume = 1.2 },
  { "brass", pattern = "*:.75 *:.25 r:.5 *", volume = 0.75, pan = -0.3 },
  { "strings", pattern = "*:2", octave = 5, volume = 0.6 },
  { "orchestra-hit", pattern = "1:1 r:1", octave = 4, volume = 0.6 },
  { "glockenspiel", pattern = "1:.25 3 5 8 10 8 5 3", octave = 5, volume = 0.55, pan = 0.4 },
  { "timpani", pattern = "1:1 0:.5 0", octave = 3 },
  { "applause", "C4:12", volume = 0.5 },
  { "drums", "!crash+kick:1 snare kick snare:.5 snare | crash+kick:1 snare crash+kick snare:.5 snare | (snare:.25)x8 !crash+crash-2+kick:2",
    volume = 0.75 },
})

for name, words in pairs {
  ["amazing"] = "That was amazing!", ["congratulations"] = "Congratulations!", ["fantastic"] = "Fantastic!",
  ["lucky-day"] = "It's your lucky day!", ["what-a-win"] = "What a win!",
} do
  bake.sound("vo-mwin-" .. name, { say = words, voice = "slt", tempo = 480,
    { "celesta", "C6:1 E6 G6 C7:3", volume = 0.35 } })
end
