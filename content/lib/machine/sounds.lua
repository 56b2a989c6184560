-- A machine's sounds. Its music.lua gives the tune of a spin and the band that plays the jingles below, and may
-- replace any sound with a score of its own.

local sounds = {}

local EFFECTS = {
  ["btn-incr"] = { tempo = 900, { "marimba", "G5 !C6:2" } },
  ["btn-decr"] = { tempo = 900, { "marimba", "G5 !D5:2" } },
  ["btn-increment"] = { tempo = 520, { "vibraphone", "!A5 E5 !A5:2" }, { "marimba", "A4 E4 A4" } },
  ["btn-paytable"] = { tempo = 1100, { "harp", "C5 E G !C6:3" } },
  ["btn-paytable-back"] = { tempo = 1100, { "harp", "C6 G5 E !C:3" } },
  ["btn-paytable-navigate"] = { tempo = 900, gain = -2, { "drums", "cabasa high-block" } },
}

--- Jingles in C, for a band of `lead`, `harmony`, `bass` and `bells`, moved to its key by `transpose`.
local function jingles(band)
  local function jingle(tempo, chords, tune, bells, drums)
    return { tempo = tempo, transpose = band.transpose, chords = chords,
      { band.lead, tune, volume = 1.3 },
      { band.harmony, pattern = "*:4", volume = 0.7, pan = -0.3 },
      { band.bass, pattern = "1:4", octave = 2 },
      { band.bells, bells, volume = 0.7, pan = 0.35 },
      { "drums", drums, volume = 0.7 } }
  end
  return {
    win = jingle(190, "G:1 C:2", "G4:1/3 B D5 !E:.5 G:1.5", "r:1 C6:.25 E G C7:1", "r:1 tambourine"),
    scatter = jingle(160, "C:1 F:1 G:1 C:3", "C5:1/3 C C F F F G A B !C6:3", "(C6:.25 G)x2 (F:.25 C7)x2 (D6 G)x2 C7 G6 E C7:2",
      "(?snare:.25)x8 (snare)x4 crash+kick:2"),
    bonus = jingle(150, "Ab:1.5 Bb:1.5 C:3", "Ab4:.5 C5 Eb Bb4 D5 F !G:3", "r:3 C6:.25 E G C7 G6 C7:1.5",
      "kick+low-tom:1.5 kick+mid-tom:1 snare:.25 snare crash+kick:2"),
    multiplier = jingle(180, "C:1 D:1 G:2", "E5:.5 G F# A !B:2", "(G6:.25 D7)x6", "kick:1 kick crash"),
    start = jingle(240, "C:2", "C5:1/3 E G !C6:1", "r:1 C7", "r:1 splash"),
  }
end

function sounds.declare(machine)
  local music, descriptor = require("games." .. machine.theme.name .. ".music"), machine.descriptor
  local played = jingles(music.band)
  local scores = art.with(EFFECTS, {
    ["music-spin"] = art.with({ gain = -4, tail = 0.8 }, music.spin),
    ["music-win"] = played.win,
    ["music-scatter-trigger"] = played.scatter,
    ["music-bonus-trigger"] = descriptor.rules.bonusGame and played.bonus or nil,
    ["music-scatter-multiplier"] = descriptor.rules.scatterMultiplier and played.multiplier or nil,
  })
  if descriptor.startSound then scores[descriptor.startSound] = played.start end
  for name, score in pairs(art.with(scores, music.sounds)) do bake.sound(name, score) end
end

return sounds
