-- The world tree and its five worlds, each on the 1600 by 900 of a landscape.

local mini, scenery, c, relics = require "mini_game", require "scenery", require "cartoon", require "relics"
local part, egg, block, line, flat, rod, both = c.part, c.egg, c.block, c.line, c.flat, c.rod, c.both

local WHOLE = { w = 1600, h = 900 }
local SIDE = mini.CROPPED * 0.5 -- How far what frames a scene moves in on a narrow stage.

local scenes = {}

--- Where a world's five objects are on the canvas.
scenes.PLACES = { { x = 124, y = 404 }, { x = 300, y = 604 }, { x = 512, y = 486 }, { x = 724, y = 604 }, { x = 900, y = 404 } }

--- A stand, drawn around the middle of its top, under each of the places, the farthest first.
local function stands(stand)
  return art.each({ 1, 5, 3, 2, 4 }, function(i)
    local place = scenes.PLACES[i]
    return art.at(place.x, place.y + 96, { stand, mini.footing(0, 2, 76) })
  end)
end

local function sides(content) return art.at(800, 0, both(art.at(SIDE - 800, 0, content))) end

local function aurora(color, other)
  return art.layer({ x = -60, y = 0, w = 1720, h = 520 }, {
    flat("M-60 400Q200 180 520 320T1100 270T1660 380V180Q1400 20 1100 110T520 140T-60 190Z", { art.alpha(color, 0), art.alpha(color, 0.75) }),
    flat("M-60 490Q300 350 700 430T1660 450V340Q1200 430 700 320T-60 380Z", { art.alpha(other, 0), art.alpha(other, 0.55) }),
  }, { blur = 14 })
end

local function range(y, color, snow, peaks)
  return art.each(peaks, function(peak) return scenery.peak { x = peak[1], y = y, w = peak[2], h = peak[3], color = color, snow = snow } end)
end

local function fir(x, y, scale, color, snow)
  return art.at(x, y, { block(-9, -30, 18, 32, 2, "#4a2c20"), art.each(4, function(i)
    return art.at(0, 22 - i * 46, { flat("M0-92Q22-36 72 0L40-4 24 8 0 0-24 8-40-4-72 0Q-22-36 0-92Z", { art.lighter(color, 0.2), art.darker(color, 0.45) }),
      snow and flat("M0-92Q16-52 46-22L24-28 12-18-2-30-20-18-26-30-46-22Q-16-52 0-92Z", snow) }, { scale = 1.18 - i * 0.17 })
  end) }, { scale = scale })
end

local function crystals(x, y, scale, color)
  return art.at(x, y, { art.glow { y = -60, r = 170, color = color, opacity = 0.6 },
    art.each({ { -42, 0.6 }, { 38, 0.68 }, { -18, 0.82 }, { 8, 1 } }, function(shard)
      return art.at(shard[1] * 0.6, 0, { art.path { d = "M-16 8L-24-116 0-156 24-116 16 8Z", fill = color, stroke = art.darker(color, 0.6), strokeWidth = 3 },
        flat("M-15 6L-22-115 0-153-4-110-2 6Z", "#fff", 0.5), flat("M8 6L12-112 0-153 22-115 15 6Z", art.darker(color, 0.4), 0.6) },
        { rotate = shard[1], scale = shard[2] })
    end) }, { scale = scale })
end

local function cloudBank(y, w, fill, seed)
  local random = art.random(seed)
  return art.each(1600 // (w // 2) + 2, function(i)
    return scenery.cloud { x = (i - 1) * w / 2, y = y + random(0, w * 0.12), w = w * random(0.9, 1.2), fill = fill, flip = i % 2 == 0 }
  end) .. art.rect { y = y - 2, w = 1600, h = 902 - y, fill = fill[2] }
end

--- A gabled hall that stands on x, y, with crossed beams over its roof.
local function hall(x, y, scale, tall)
  return art.at(x, y, {
    block(-62, -tall, 124, tall, 0, "#fff0cf"), art.each(6, function(i) return line(art.d("M", i * 18 - 63, -tall, "V 0"), 2, "#d9a04a") end),
    part("M-18 0V-34Q0-58 18-34V0Z", "#ff9a2f"),
    art.at(0, -tall, { part("M-88 10Q-36-30 0-96Q36-30 88 10Z", "#ffc21f"), part("M-40 8L0-50 40 8Z", "#c2451f"), art.stud { y = -12, r = 10, color = "#7af0ff" },
      both(rod("M88 10Q36-30-10-110q-10-12-18-2", 5, "#ffe066")) }),
  }, { scale = scale })
end

scenes.asgard = {
  mini.landscape {
    scenery.sky { "#1f5fd0", "#6ab8f5", "#ffe6b0", "#ffc9a0" }, art.rays { x = 800, y = 400, r = 1000, count = 26, color = "#fffbe0", opacity = 0.7 },
    art.each({ "#ff4a5a", "#ff9f2f", "#ffe84a", "#5fe06a", "#4ab5ff", "#a56aff" }, function(color, i)
      return art.ellipse { x = 800, y = 760, rx = 830 - i * 19, ry = 610 - i * 19, stroke = color, strokeWidth = 19.5, opacity = 0.7 }
    end),
    art.glow { x = 800, y = 380, r = 380, color = "#fff6c2" },
    art.at(800, 478, { both { hall(330, 24, 0.5, 150), hall(240, 10, 0.66, 70), hall(136, 0, 0.62, 190) }, hall(0, 0, 1.12, 88) }),
    cloudBank(540, 260, { "#ffffff", "#f5cfd6" }, 1), cloudBank(700, 380, { "#fff6f0", "#c2b0e8" }, 2), cloudBank(868, 460, { "#f5ecff", "#9a8fdc" }, 3),
    scenery.props { { "eagle", 150 + SIDE * 1.6, 240, 120, flip = true }, { "dove", 1470, 300, 70 }, { "dove", 1530, 240, 48 } },
    art.sparkles(WHOLE, { count = 36, r = 15 }),
  },
  stands { part("M-56 20H56L48 130H-48Z", "#f0e6ff"), line("M-32 30V126M-11 30V126M11 30V126M32 30V126", 4, "#a595cf"),
    part("M-106 0V16Q0 58 106 16V0Z", "#ffc93d"), egg(0, 0, 106, 22, "#fffaf0"),
    scenery.cloud { x = 0, y = 150, w = 220, fill = { "#ffffff", "#f5ecffe0", "#c2b0e800" } } },
}

scenes.jotunheim = {
  mini.landscape {
    scenery.sky({ "#040b2b", "#123a7a", "#4fb5d6" }, 560), scenery.specks({ w = 1600, h = 440 }, { count = 140, r = 2.4 }), aurora("#35ffc2", "#7a8aff"),
    range(540, "#3f62a8", "#cfe6ff", { { 120, 620, 300 }, { 520, 520, 230 }, { 1090, 520, 240 }, { 1480, 640, 320 } }),
    range(540, "#5a8ad0", "#ffffff", { { 800, 640, 290 } }),
    art.rect { y = 530, w = 1600, h = 370, fill = { "#5fc2e6", "#16569a", "#0c2f6b" } }, art.glow { x = 800, y = 640, rx = 700, ry = 110, color = "#8affe0", opacity = 0.4 },
    line("M0 720l180-30 90 40 160-10M1600 700l-190 30-110-30-130 50M640 900l80-90 120 20 60-50M720 810l-40-50M180 690l30-60M1410 730l-30 90", 2.5, "#d6f6ff", 0.5),
    scenery.spikes(545, -70, { "#ffffff", "#8ac9f0" }, 4),
    scenery.props { { "mammoth", 960, 500, 76, haze = "#3f7ac266" }, { "mammoth", 1020, 516, 44, haze = "#3f7ac266" } },
    sides { fir(170, 600, 0.8, "#1f5a6b", "#eaf6ff"), fir(60, 660, 1.4, "#17485a", "#eaf6ff"), flat("M-200 900V640Q120 620 200 740Q330 800 300 900Z", { "#ffffff", "#8ab5e6" }),
      crystals(110, 860, 1.2, "#7adcff") },
    scenery.spikes(112, 130, { "#ffffff", "#8ad6ffd0" }, 2), scenery.specks(WHOLE, { count = 150, r = 4.5, seed = 8 }),
  },
  stands { art.glow { y = 44, rx = 150, ry = 34, color = "#d6faff" }, part("M-112 0L-104 36-70 44-52 62-30 48 20 52 44 66 64 46 106 34 112 0Z", "#6ac9f5"),
    line("M-70 16V42M-30 22V46M20 22V50M64 18V44", 2.5, "#e6faff", 0.7), part("M-112 0L-76-22 10-28 84-20 112 0 70 20-40 24Z", "#f0faff") },
}

scenes.musphelheim = {
  mini.landscape {
    scenery.sky({ "#14040f", "#5a0c14", "#e0480f" }, 560), art.glow { x = 800, y = 290, rx = 560, ry = 300, color = "#ff8a1f", opacity = 0.9 },
    art.each({ { 160, 260, 460 }, { 1440, 250, 480 }, { 480, 190, 400 }, { 1120, 180, 420 } }, function(smoke, i)
      return scenery.cloud { x = smoke[1], y = smoke[2], w = smoke[3], fill = { "#1c0812", "#8a2014" }, opacity = 0.85, flip = i % 2 == 0 }
    end),
    range(560, "#4a1420", nil, { { 100, 560, 280 }, { 420, 480, 190 }, { 1200, 480, 200 }, { 1520, 560, 290 } }),
    art.at(800, 560, { flat("M-40-250L-84-318-30-288-22-350 4-296 40-344 36-286 90-312 44-250Z", { "#ff7a14", "#fff6a0" }),
      flat("M-400 0Q-140-90-66-262L-30-250 4-262 36-250 66-262Q140-90 400 0Z", { "#5a1c20", "#220810" }),
      c.neon("M-44-250Q-56-180-110-140T-210-20M40-250Q50-190 96-150T170-50L230-8M0-254Q-16-190 10-140T-10-20M-110-140L-96-70", 8, "#ff7a14") }),
    art.rect { y = 550, w = 1600, h = 350, fill = { "#ffd23f", "#f5600f", "#a8140a" } },
    art.each(7, function(row)
      local random, size = art.random(row), 0.4 + row * 0.16
      return art.each(math.ceil(9 / size), function(i)
        return art.at((i - row % 2 * 0.5 - 0.3) * 196 * size, 540 + row ^ 1.45 * 21 + random(-5, 5), art.path { stroke = "#ffb52f", strokeWidth = 3,
          fill = { "#6b1a14", "#2f0a10" }, d = art.d("M", random(-94, -70), "0 L -50", random(-22, -12), random(0, 50), -19, random(70, 94), "-2 56 16", random(-50, 0), "20 Z") },
          { scale = size })
      end)
    end),
    sides { part("M-200 900V300L20 250 60 380 110 420 120 560 190 660 170 760 260 900Z", "#33121c"), c.neon("M30 330L10 450 70 540 50 660 130 770 110 890", 5, "#ff5a14") },
    scenery.specks(WHOLE, { count = 70, r = 3.4, color = "#ffc23f", glow = true }), art.vignette(WHOLE, 0.45),
  },
  stands { art.glow { y = 70, rx = 160, ry = 44, color = "#ffe55c" }, part("M-92 0L-84 34-98 68-40 84 30 86 98 68 82 36 92 0Z", "#3a1c28"),
    c.neon("M-44 22l8 26-10 30M40 22l-6 22 12 32", 2.5, "#ff6a14"), part("M-92 0L-60-18 14-22 70-16 92 0 56 20-40 22Z", "#6b4450") },
}

local function pillar(x, n)
  return art.at(x, 0, { block(-46, 100, 92, 480, 0, "#5a4a5f"), block(-60, 540, 120, 50, 6, "#6b5a6b"), block(-60, 230, 120, 30, 6, "#c2902f"),
    art.each(3, function(i) return art.at(0, 230 + i * 82, c.neon(relics.RUNES[(n + i) % 5 + 1], 5, "#ffa52f"), { scale = 0.8 }) end) })
end

--- A paved floor that comes towards us from `top`.
local function flagstones(top)
  local random = art.random(2)
  local function corner(column, row) return 800 + column * (120 + row ^ 1.5 * 12), top + row ^ 1.5 * 23 end
  return art.each(6, function(row)
    return art.each(16, function(i)
      local column, shade = i - 9 + row % 2 / 2, art.darker("#a8857a", random(0, 0.25))
      local x1, y1 = corner(column, row - 1)
      local x2, y2 = corner(column, row)
      return art.polygon { points = { x1, y1, corner(column + 1, row - 1), y1, corner(column + 1, row), y2, x2, y2 },
        fill = { shade, art.darker(shade, 0.2) }, stroke = "#2f1c24", strokeWidth = 3 }
    end)
  end)
end

scenes.nidavellir = {
  mini.landscape {
    art.at(0, 0, scenery.stones({ w = 800, h = 290 }, "#5a4668"), { scale = 2 }),
    art.rect(WHOLE, { fill = art.radial({ "#ff8a2f50", "#1c0f2b90", "#0a0618f0" }, 0.5, 0.48, 0.62) }),
    art.at(800, 570, {
      part("M-210 0V-210L-130-310H130L210-210V0Z", "#6b5560"), flat("M-150 0V-170L-96-250H96L150-170V0Z", { "#3a0a08", "#e0500f", "#ffd23f" }),
      art.each({ -96, 96, -44, 48, 0 }, function(x, i) return art.picture { name = "fire", x = x, y = -56 - i * 12, size = 100 + i * 26 } end),
      rod("M-150 0V-170L-96-250H96L150-170V0", 12, "#d99a2f"), art.glow { y = -130, r = 380, color = "#ff9a2f", opacity = 0.4 },
      art.each(5, function(i) return art.at((i - 3) * 44, -282, c.neon(relics.RUNES[i], 6, "#ffc23f"), { scale = 0.52 }) end),
      both(art.at(290, 0, { line("M0-470V-270", 11, "#1c1420"), line("M0-470V-270", 7, "#8a8090"), art.glow { y = -240, r = 130, color = "#ffc25a" },
        part("M-24-262L0-284 24-262 18-212H-18Z", "#ffd66a"), line("M-24-262H24M-7-262V-212M7-262V-212", 3, "#3a2410") })),
    }),
    flagstones(570),
    art.rect { y = 570, w = 1600, h = 330, fill = { "#0a061870", "#0a061830", "#0a061890" } }, art.glow { x = 800, y = 660, rx = 620, ry = 190, color = "#ff9a2f", opacity = 0.55 },
    sides(pillar(120, 0)), scenery.spikes(116, 150, "#160c22", 3),
    crystals(70 + SIDE, 880, 1.4, "#b56aff"), crystals(1540 - SIDE, 880, 1.3, "#35e0d0"),
    art.coinHeap { x = 800, y = 860, w = 200, h = 60, r = 18, seed = 5 },
    art.coinHeap { x = 250, y = 866, w = 220, h = 80, r = 20 }, art.coinHeap { x = 1360, y = 866, w = 220, h = 70, r = 20, seed = 3 },
    scenery.props { { "gem-stone", 1330, 830, 54 } },
    scenery.specks({ x = 500, y = 240, w = 600, h = 360 }, { count = 30, r = 2.6, color = "#ffd66a", glow = true }),
  },
  stands { mini.footing(0, 70, 90), part("M-108 0H84V24Q34 24 30 42Q34 54 66 58V72H-58V58Q-26 54-24 42Q-28 28-52 26Q-90 22-108 0Z", "#6a7488"),
    line("M-98 3H80", 3, "#e6eeff", 0.8) },
}

local function oak(x, y, scale, color)
  return art.at(x, y, { mini.footing(0, 2, 90), part("M-64 4Q-22-40-26-170L-90-290-64-300-4-210 50-310 76-296 28-160Q24-40 70 4Q40 8 22-4Q10 16-4 14Q-12 8-20-2Q-40 10-64 4Z", art.mix("#7a4a28", color, 0.2)),
    line("M-8-20Q-2-90-10-160M14-30Q8-80 12-120", 3, "#3a2010", 0.5),
    art.each({ { -96, -310 }, { 96, -320 }, { 0, -380 } }, function(at, i) return c.foliage { x = at[1], y = at[2], r = 118, color = color, seed = i } end) },
    { scale = scale })
end

scenes.vanaheim = {
  mini.landscape {
    scenery.sky({ "#2fa8b5", "#b5f0c2", "#fff6b5" }, 560), range(520, "#6ab8b0", "#eafff0", { { 380, 620, 260 }, { 1230, 640, 270 } }),
    art.each(18, function(i) return fir(i * 92 - 70, 530, 0.62 + i * 7 % 4 * 0.1, "#3f9a85") end),
    art.at(800, 530, { both { part("M40 0V-226L110-244 180-200 206-120 260-70 290 0Z", "#6f8a8f"), line("M96-190l50 14M120-120l60 20M80-60l70 6", 3, "#33484f", 0.6),
        c.foliage { x = 124, y = -236, r = 72, color = "#5fc23f" } },
      flat("M-54-230Q0-240 54-230L70 0H-70Z", { "#6ad6f5", "#f0ffff" }), line("M-36-220L-44-90M-12-190V-30M14-224V-110M36-170L46-20", 5, "#fff", 0.8) }),
    scenery.hills { y = 528, height = 26, count = 4, fill = { "#8fdc55", "#2f9a45", "#145f3a" }, crest = "#e6ffb0" },
    flat("M640 528H960Q1100 570 930 630T880 760Q930 830 900 900H690Q760 820 690 750T660 630Q520 570 640 528Z", { "#c2faff", "#35b5e0", "#1f7ac2" }),
    line("M680 570h60M860 580h70M750 770h70M780 830h80M740 872h60", 4, "#fff", 0.6), scenery.cloud { x = 800, y = 544, w = 230, opacity = 0.85 },
    art.rays { x = 620, y = 40, r = 1000, count = 30, color = "#fffbc2", opacity = 0.4 },
    sides { oak(70, 720, 1.55, "#3fa83a"), c.foliage { x = 40, y = 860, r = 150, color = "#2a8f4a" }, c.foliage { x = 220, y = 910, r = 110, color = "#4fb53a" } },
    scenery.props { { "deer", 1050, 488, 88, shadow = true }, { "butterfly", 540, 400, 46, rotate = -20 }, { "mushroom", 200, 770, 84, shadow = true },
      { "tulip", 330, 820, 64 }, { "blossom", 110, 830, 54 }, { "hibiscus", 1480, 820, 60 }, { "rabbit", 1330, 780, 96, shadow = true }, { "lotus", 810, 800, 66 } },
    scenery.specks({ y = 240, w = 1600, h = 640 }, { count = 46, r = 3, color = "#f6ff9a", glow = true }),
  },
  stands { part("M-112 0Q-112 30-70 36Q0 52 70 36Q112 30 112 0Z", "#7a6a58"), egg(0, 0, 112, 27, "#6fc93f") },
}

--- The tree, whose boughs and roots reach the places of the worlds on its map.
local tree = art.at(800, 0, {
  art.glow { y = 520, r = 520, color = "#7affd6", opacity = 0.5 },
  art.each(9, function(i) return c.foliage { x = (i - 5) * 140, y = 250 + (i - 5) ^ 2 * 7, r = 150, color = "#14705f", seed = i } end),
  both { rod("M40 700Q120 800 300 800T560 860", 34, "#6b4226"), rod("M20 740Q70 850 170 900", 40, "#7a4c2a"), rod("M300 800Q400 750 470 770", 16, "#6b4226"),
    rod("M30 560Q110 470 260 480T520 390", 38, "#7a4c2a"), rod("M20 460Q90 330 250 290", 34, "#7a4c2a"), rod("M190 476Q230 390 330 350", 18, "#7a4c2a") },
  part("M-150 830Q-66 760-70 620Q-76 480-44 300H44Q76 480 70 620Q66 760 150 830Q70 810 40 850Q0 820-40 850Q-70 810-150 830Z", "#94602f"),
  line("M-96 804Q-30 720-48 600T-20 380M96 804Q34 720 50 600T24 380M-34 826Q-10 780-22 740M34 826Q12 790 22 750", 4, "#3f2210", 0.55),
  art.each(3, function(i) return art.at(0, 520 + i * 68, c.neon(relics.RUNES[i + 1], 6, "#5af0ff"), { scale = 0.8 }) end),
  art.each(8, function(i) return c.foliage { x = (i - 4.5) * 150, y = 190 + (i - 4.5) ^ 2 * 9, r = 128, color = "#35b55a", seed = i + 9 } end),
  both(c.foliage { x = 540, y = 400, r = 84, color = "#4fc24a" }),
  art.each(18, function(i)
    local x, y = (i - 9.5) * 66, 230 + (i - 9.5) ^ 2 * 1.7 + i * 37 % 70
    return { art.glow { x = x, y = y, r = 32, color = "#ffe55c" }, art.stud { x = x, y = y, r = 10, color = "#ffc93d" } }
  end),
  scenery.props { { "chipmunk", 178, 428, 72, shadow = true }, { "snake", 0, 822, 76, shadow = true } },
})

local night = {
  scenery.sky({ "#050d2b", "#143a70", "#3f9ab5" }, 700), scenery.specks({ w = 1600, h = 560 }, { count = 170, r = 2.4 }), aurora("#35ffb0", "#b06aff"),
  range(690, "#3f6499", "#dcefff", { { 90, 620, 300 }, { 460, 520, 180 }, { 1150, 520, 190 }, { 1520, 620, 310 } }),
  art.rect { y = 686, w = 1600, h = 214, fill = { "#3f9fb5", "#0d2f57" } },
  scenery.hills { y = 716, height = 8, count = 14, fill = "#17527d", crest = "#b0f0ff", opacity = 0.6 },
  flat("M120 900Q260 760 560 750Q800 710 1040 750Q1340 760 1480 900Z", { "#3fa860", "#0f4a3f" }),
}
local fireflies = scenery.specks({ y = 300, w = 1600, h = 580 }, { count = 40, r = 2.8, color = "#d6ffb0", glow = true })

local function longship(x, y, scale)
  return art.at(x, y, { rod("M0 0V-150", 5, "#6b4226"), part("M-58-138H58Q74-90 58-44H-58Q-44-90-58-138Z", "#fff0d6"),
    art.each({ -50, -11, 28 }, function(at) return flat(art.d("M", at, "-136 h 21 q 15 46 0 90 h -21 q 15-44 0-90"), "#d62a2f") end),
    part("M-104-66Q-96-22-60-20H60Q92-24 90-70L104-86 126-70 108-64Q118 14 50 16H-50Q-116 12-104-66Z", "#8a552c"),
    art.each(5, function(i) return { egg((i - 3) * 26, -12, 11, 11, i % 2 == 0 and "#2570d6" or "#ffc93d"), art.stud { x = (i - 3) * 26, y = -12, r = 3 } } end),
    line("M-90 17q22-8 45 0t45 0t45 0t45 0", 5, "#d6faff", 0.8) }, { scale = scale })
end

local function worldTree(ship) return mini.landscape { night, ship, fir(1440, 880, 1, "#17605a"), fir(1540, 910, 1.4, "#124a4f"), tree, fireflies } end

-- On the map the longship sails in by all that a narrow stage loses, to stay whole beside the lowest worlds. Where relics
-- and guests stand at the roots, it would sail in behind them, so there it keeps to a wide stage.
scenes.yggdrasil = worldTree(longship(130 + mini.CROPPED, 760, 0.8))
scenes.saga = worldTree(mini.CROPPED < 20 and longship(130, 760, 0.8) or {})

-- The relics of the worlds lie among the roots, in front of the intro's panel.
scenes.roots = { scenes.saga, art.each({ "giant", "shield", "casket", "fireball", "runestone" }, function(name, i)
  return art.at(512 + (i - 3) * 196, 658 - math.abs(i - 3) * 10, { mini.footing(0, 100, 90), relics[name](1) }, { scale = 0.64 + math.abs(i - 3) * 0.09 })
end) }

return scenes
