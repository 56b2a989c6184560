-- Reads the score notation that docs/content.md describes into notes with times in seconds.

local midi = require "general_midi"

local PITCHES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local ACCIDENTALS = { [""] = 0, ["#"] = 1, b = -1 }
local CHORDS = {
  [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, ["5"] = { 0, 7, 7 }, ["6"] = { 0, 4, 7, 9 }, m6 = { 0, 3, 7, 9 },
  ["7"] = { 0, 4, 7, 10 }, m7 = { 0, 3, 7, 10 }, maj7 = { 0, 4, 7, 11 }, dim = { 0, 3, 6 }, aug = { 0, 4, 8 },
  sus2 = { 0, 2, 7 }, sus4 = { 0, 5, 7 },
}
local LEVELS = { music = -21, jingle = -17, effect = -20 }
local EPSILON = 1e-6

local function fail(format, ...) error(format:format(...), 0) end

--- The words of a line, with "( ... )x3" written out.
local function wordsOf(text)
  local count = 1
  while count > 0 do
    text, count = text:gsub("%(([^()]*)%)x(%d+)", function(inner, times) return (" " .. inner .. " "):rep(times) end)
  end
  local words = {}
  for word in text:gmatch("%S+") do words[#words + 1] = word end
  return words
end

local function beatsOf(text)
  local over, under = text:match("^(%d+)/(%d+)$")
  local beats = over and over / under or tonumber(text)
  return beats and beats > 0 and beats or fail('"%s" is no length', text)
end

--- The keys of a chord such as "F#m7". Its root lies between the F below and the E above the octave's C.
local function chordOf(name, octave)
  local letter, accidental, kind = name:match("^([A-G])([#b]?)(.*)$")
  local keys, steps = {}, CHORDS[kind] or fail('"%s" is no chord', name)
  local root = (PITCHES[letter] + ACCIDENTALS[accidental] + 7) % 12 - 7 + 12 * (octave + 1)
  for i, step in ipairs(steps) do keys[i] = root + step end
  return keys
end

local function degreeOf(chord, degree)
  local tones = { [1] = chord[1], [3] = chord[2], [5] = chord[3], [7] = chord[4] or chord[1] + 12, [0] = chord[3] - 12 }
  return tones[degree] or degree > 7 and degreeOf(chord, degree - 7) + 12 or fail("a chord has no tone %d", degree)
end

--- The keys that a word's pitches stand for. `voice` remembers the octave and knows the chord of the moment.
local function keysOf(pitches, voice)
  if pitches == "r" then return {} end
  if pitches == "*" and voice.chord then return voice.chord end
  if pitches:match("^%[.*%]$") then return chordOf(pitches:sub(2, -2), voice.octave) end
  local keys = {}
  for name in pitches:gmatch("[^+]+") do
    local letter, accidental, octave = name:match("^([A-G])([#b]?)(%d?)$")
    voice.octave = tonumber(octave or "") or voice.octave
    keys[#keys + 1] = letter and PITCHES[letter] + ACCIDENTALS[accidental] + 12 * (voice.octave + 1)
      or voice.chord and tonumber(name) and degreeOf(voice.chord, tonumber(name))
      or midi.drums[name] or fail('"%s" is no note', name)
  end
  return keys
end

--- Plays a line from `voice.at` on, over and over if there is a `limit` to fill.
local function play(words, voice, bar, limit)
  local from = voice.at
  repeat
    local before = voice.at
    for _, word in ipairs(words) do
      if limit and voice.at > limit - EPSILON then break end
      if word == "|" then
        local over = (voice.at - from + EPSILON) % bar - EPSILON
        if over > EPSILON then fail("bar %d is %g beats off", (voice.at - from) // bar + 1, over) end
      else
        local stress, pitches, rest = word:match("^([!?]?)([^:~]+)(.*)$")
        voice.length = rest:match(":([^~]+)") and beatsOf(rest:match(":([^~]+)")) or voice.length
        for _, key in ipairs(keysOf(pitches or word, voice)) do
          table.insert(voice.notes, { at = voice.at, beats = voice.length, key = key, bend = tonumber(rest:match("~(.+)") or 0),
            stress = ({ ["!"] = 22, ["?"] = -26 })[stress] or 0 })
        end
        voice.at = voice.at + voice.length
      end
    end
  until not limit or voice.at > limit - EPSILON or voice.at == before
  voice.at = limit or voice.at
end

local function voiceOf(part, score, limit)
  local voice = { at = part.start or 0, length = 1, octave = part.octave or 4, notes = {} }
  local words, bar = wordsOf(part[2] or part.pattern), score.bar or 4
  if not part.pattern then
    play(words, voice, bar, limit)
    return voice
  end
  for _, word in ipairs(wordsOf(part.chords or score.chords or fail("a pattern needs chords"))) do
    if word ~= "|" then
      local name, beats = word:match("^([^:]+):?(.*)$")
      voice.chord = name ~= "r" and chordOf(name, voice.octave)
      play(voice.chord and words or {}, voice, bar, voice.at + (beats == "" and bar or beatsOf(beats)))
    end
  end
  return voice
end

local function trackOf(part, voice, score, random)
  local kit, secondsPerBeat, swing = midi.kits[part[1]], 60 / (score.tempo or 120), score.swing or 0
  local function seconds(beats)
    local within = beats % 1
    return (beats + swing * math.min(within, 1 - within)) * secondsPerBeat
  end
  local shift, notes = kit and 0 or (score.transpose or 0) + (part.transpose or 0), {}
  for i, note in ipairs(voice.notes) do
    local start = seconds(note.at)
    local velocity = math.floor(math.min(127, (part.velocity or 92) + note.stress + random(-5, 5)))
    notes[i] = { start, (seconds(note.at + note.beats) - start) * (part.hold or 0.92), note.key + shift, velocity, note.bend }
  end
  return { bank = kit and 128 or 0, notes = notes,
    program = kit or midi.programs[part[1]] or fail('there is no instrument "%s" (see lib/general_midi.lua)', part[1]),
    volume = math.floor(127 * math.sqrt(math.min(1, (part.volume or 1) * 0.6))),
    pan = math.floor(64 + 63 * (part.pan or 0)), reverb = math.floor(127 * (part.reverb or score.reverb or 0.35)) }
end

local function read(score)
  local voices, beats, tracks, random = {}, score.beats or 0, {}, art.random(1)
  for i, part in ipairs(score) do
    voices[i] = voiceOf(part, score)
    beats = score.beats or math.max(beats, voices[i].at)
  end
  for i, part in ipairs(score) do
    local fills = score.loop and not part.pattern and voices[i].at < beats - EPSILON
    tracks[i] = trackOf(part, fills and voiceOf(part, score, beats) or voices[i], score, random)
  end
  local length = beats * 60 / (score.tempo or 120)
  local kind = score.loop and "music" or (score.say or length > 0.8) and "jingle" or "effect"
  return { tracks = tracks, length = length, loop = score.loop or false, level = LEVELS[kind] + (score.gain or 0),
    tail = score.tail or kind == "effect" and 0.6 or 2,
    speech = score.say and { text = score.say, voice = score.voice or "slt", start = score.sayAt or 0 } }
end

return { read = read }
