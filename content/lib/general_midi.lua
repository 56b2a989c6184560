-- The names that scores use for General MIDI's instruments, drum kits and drums.

local function numbered(first, names)
  local numbers = {}
  for name in names:gmatch("%S+") do numbers[name], first = first, first + 1 end
  return numbers
end

return {
  programs = numbered(0, [[
    piano bright-piano electric-grand honky-tonk electric-piano fm-piano harpsichord clavinet
    celesta glockenspiel music-box vibraphone marimba xylophone tubular-bells dulcimer
    drawbar-organ percussive-organ rock-organ church-organ reed-organ accordion harmonica bandoneon
    nylon-guitar steel-guitar jazz-guitar clean-guitar muted-guitar overdriven-guitar distortion-guitar guitar-harmonics
    acoustic-bass finger-bass pick-bass fretless-bass slap-bass slap-bass-2 synth-bass synth-bass-2
    violin viola cello contrabass tremolo-strings pizzicato harp timpani
    strings slow-strings synth-strings synth-strings-2 choir oohs synth-voice orchestra-hit
    trumpet trombone tuba muted-trumpet french-horn brass synth-brass synth-brass-2
    soprano-sax alto-sax tenor-sax baritone-sax oboe english-horn bassoon clarinet
    piccolo flute recorder pan-flute bottle shakuhachi whistle ocarina
    square sawtooth calliope chiff charang voice-lead fifths bass-lead
    new-age warm-pad polysynth choir-pad bowed-pad metallic-pad halo-pad sweep-pad
    rain soundtrack crystal atmosphere brightness goblins echoes sci-fi
    sitar banjo shamisen koto kalimba bagpipe fiddle shanai
    tinkle-bell agogo steel-drums woodblock taiko melodic-tom synth-drum reverse-cymbal
    fret-noise breath seashore bird telephone helicopter applause gunshot]]),
  kits = { drums = 0, ["room-drums"] = 8, ["power-drums"] = 16, ["electronic-drums"] = 24, ["jazz-drums"] = 32,
    ["brush-drums"] = 40, ["orchestra-drums"] = 48 },
  drums = numbered(35, [[
    deep-kick kick stick snare clap tight-snare floor-tom hat high-floor-tom pedal-hat low-tom open-hat mid-tom
    high-mid-tom crash high-tom ride china ride-bell tambourine splash cowbell crash-2 vibraslap ride-2 high-bongo
    low-bongo muted-conga high-conga low-conga high-timbale low-timbale high-agogo low-agogo cabasa maracas
    short-whistle long-whistle short-guiro long-guiro claves high-block low-block muted-cuica cuica muted-triangle
    triangle shaker jingle-bell bell-tree castanets]]),
}
