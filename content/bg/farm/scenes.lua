-- The farm's places. Buildings stand on their origin.

local mini, scenery = require "mini_game", require "scenery"

local CREAM, ROOF, CROPPED = "#fff6e0", "#5a3220", mini.CROPPED

local function daylight(sunX, sky)
  return {
    scenery.sky(sky or { "#2f9be8", "#8fd8ff", "#f2fbe0" }, 480),
    art.rays { x = sunX, y = 210, r = 620, opacity = 0.5 },
    art.glow { x = sunX, y = 210, r = 200, color = "#fff6b0" },
    art.circle { x = sunX, y = 210, r = 60, fill = art.radial { "#fffbd6", "#ffd83d" } },
    art.each({ { 190, 290, 220 }, { 600, 310, 170 }, { 1010, 300, 210 }, { 1450, 250, 230 } }, function(cloud, i)
      return scenery.cloud { x = cloud[1], y = cloud[2], w = cloud[3], flip = i % 2 == 0 }
    end),
    scenery.hills { y = 370, height = 110, count = 3, seed = sunX, fill = { { 0, "#a9dfa0" }, { 0.3, "#6cb86a" } } },
  }
end

local function trees(y, xs)
  return art.each(xs, function(x, i)
    return art.picture { name = "deciduous-tree", x = x, y = y - i % 2 * 14, size = 104 + i % 3 * 18 }
  end)
end

local function meadow(y)
  local random = art.random(y)
  return {
    scenery.hills { y = y, height = 50, count = 2, seed = 4, fill = { "#9ddb52", "#3c8f28" }, crest = "#e2f7a8" },
    art.each(110, function(i)
      local depth = random(0.12, 1)
      return art.at(random(0, 1600), y + depth * (900 - y), i % 3 > 0
        and art.path { d = "M-8 0-12-12M0 0V-17M8 0 12-12", stroke = "#2f7d22", strokeWidth = 3.5, opacity = 0.5 }
        or { art.star { r = 9, points = 6, inner = 0.6, fill = "#fff" }, art.circle { r = 3.5, fill = "#ffc21f" } },
        { scale = 0.5 + depth * 0.7 })
    end),
  }
end

local function fence(y, scale)
  return art.at(0, y, {
    art.path { d = art.d("M 0 -62 H", 1600 / scale, "M 0 -26 H", 1600 / scale), stroke = "#e3d3ac", strokeWidth = 11 },
    art.each(math.ceil(1600 / scale / 52), function(i)
      return art.path { d = art.d("M", i * 52 - 40, "0v-82l11-15 11 15v82z"), fill = { "#fffdf4", "#eadbb4" },
        stroke = "#b9a273", strokeWidth = 2 }
    end),
  }, { scale = scale })
end

local barn = {
  mini.footing(20, 0, 130),
  art.path { d = "M84 0V-170a33 33 0 0 1 66 0V0Z", fill = art.linear({ "#f3f6fa", "#8f9db3" }, 0) },
  art.path { d = "M84-170a33 33 0 0 1 66 0Z", fill = art.ramp("#2f8fd8") },
  art.path { d = "M84-130H150M84-88H150M84-46H150", stroke = "#7a879c", strokeWidth = 2 },
  art.path { d = "M-88 0V-105L-58-165 0-198 58-165 88-105V0Z", fill = { "#e0503a", "#a3281c" } },
  art.path { d = "M-66 0V-145M-44-86V-170M-22-86V-184M22-86V-184M44-86V-170M66 0V-145", stroke = "#8f2216", strokeWidth = 2 },
  art.path { d = "M-98-96-62-170 0-204 62-170 98-96", stroke = ROOF, strokeWidth = 15 },
  art.path { d = "M-42-3V-84H42V-3ZM-42-3 42-84M42-3-42-84", fill = "#8f2216", stroke = CREAM, strokeWidth = 6 },
  art.circle { y = -135, r = 19, fill = "#ffd86b", stroke = CREAM, strokeWidth = 6 },
}

local windmill = {
  art.path { d = "M-62 0-36-170H36L62 0Z", fill = art.linear({ "#fffaf0", "#c9b48a" }, 0), stroke = "#8a7448", strokeWidth = 2 },
  art.path { d = "M-46-166Q-40-214 0-226Q40-214 46-166Z", fill = art.ramp("#c8402e") },
  art.path { d = "M-16 0V-34a16 16 0 0 1 32 0V0Z", fill = ROOF },
  art.each(4, function(i)
    return art.at(0, -168, {
      art.rect { x = 3, y = -138, w = 34, h = 108, fill = "#fffaf0", stroke = "#8a5424", strokeWidth = 3, opacity = 0.95 },
      art.path { d = "M20-138V-30M3-111H37M3-84H37M3-57H37", stroke = "#8a5424", strokeWidth = 2 },
      art.path { d = "M0 0V-142", stroke = ROOF, strokeWidth = 7 },
    }, { rotate = 90 * i + 32 })
  end),
  art.stud { y = -168, r = 11, color = "#c8402e" },
}

local function wheatEar(x, y, scale, lean, color)
  return art.at(x, y, {
    art.path { d = "M0 0V-84M0-104V-122M-4-100-11-118M4-100 11-118", stroke = art.darker(color, 0.25), strokeWidth = 2.2 },
    art.path { d = "M-5-54V-96M5-58V-100", stroke = art.darker(color, 0.3), strokeWidth = 11, dash = "2 9" },
    art.path { d = "M-5-55V-97M5-59V-101", stroke = color, strokeWidth = 8, dash = "2 9" },
  }, { scale = scale, rotate = lean })
end

local function wheat(y, scale, color)
  local random = art.random(y)
  return {
    art.each(math.floor(75 / scale), function(i)
      return wheatEar(i * 22 * scale + random(-30, -10), y + random(24, 50) * scale, scale, random(-6, 14), color)
    end),
    scenery.hills { y = y + 8 * scale, height = 14, count = 9, seed = y, fill = { { 0, art.darker(color, 0.06) }, { 0.3, art.darker(color, 0.3) } } },
  }
end

local function strawberryBed(y, scale)
  local random = art.random(y)
  local leaf = art.path { d = "M0 0Q-24-20 0-50Q24-20 0 0V-40", fill = { "#7fd646", "#23862c" }, stroke = "#17601f", strokeWidth = 2 }
  return {
    scenery.hills { y = y, height = 12, count = 5, seed = y, fill = { { 0, "#a8703c" }, { 0.3, "#5c3418" } }, crest = "#d9a066" },
    art.each(math.ceil(15 / scale), function(i)
      return art.at((i - random(0.4, 0.8)) * 110 * scale, y + 10 * scale, {
        art.each({ -75, 75, -38, 38, 0 }, function(angle) return art.at(0, 0, leaf, { rotate = angle + random(-8, 8) }) end),
        art.star { x = random(-20, 20), y = -30, r = 9, inner = 0.65, fill = "#fff" },
        art.picture { name = "strawberry", x = i % 2 * 36 - 18, y = -2, size = 30 },
      }, { scale = scale })
    end),
  }
end

local scenes = {}

scenes.yard = mini.landscape {
  daylight(1400), trees(420, { 1290, 1390, 1530 }), meadow(470), art.at(150, 560, barn, { scale = 1.15 }), fence(700, 1),
  scenery.hills { y = 740, height = 30, count = 3, fill = { "#7fcb3e", "#2a6e1e" }, crest = "#c6f08a" },
  scenery.props {
    { "cow", 430, 745, 250, flip = true, shadow = true }, { "tractor", 1190, 745, 250, shadow = true },
    { "pig", 640, 815, 130, flip = true, shadow = true }, { "rooster", 980, 800, 130, shadow = true },
    { "front-facing-baby-chick", 880, 845, 64, shadow = true }, { "sunflower", 110, 790, 210, shadow = true },
    { "sunflower", 1490, 790, 210, shadow = true, flip = true },
  },
}

-- The road is drawn on the canvas itself, under the places that the trucks have there.
local ROAD = "M-180 560C120 500 420 448 700 384Q850 350 930 318H990Q960 400 800 452C560 530 300 640 90 770H-180Z"
scenes.road = {
  mini.landscape { daylight(260), trees(385, { 90, 230, 350, 560, 1500 }), meadow(400) },
  art.path { d = ROAD, fill = { "#f0d49a", "#c9955a" }, stroke = "#a8773c", strokeWidth = 7 },
  art.path { d = "M-180 740C150 590 480 500 750 420Q900 372 958 322", stroke = "#fff6d8", strokeWidth = 7, dash = "34 38", opacity = 0.7 },
  art.at(952, 328, barn, { scale = 0.62 }),
  art.ellipse { x = 800, y = 668, rx = 215, ry = 66, fill = { "#2585c9", "#8fdcff" }, stroke = "#d9c48a", strokeWidth = 8 },
  art.path { d = "M660 676h50M846 700h64M880 650h50", stroke = "#fff", strokeWidth = 4, opacity = 0.6 },
  scenery.props {
    { "duck", 790, 636, 96 }, { "ewe", 940, 510, 116, shadow = true }, { "sunflower", 480, 706, 140, shadow = true },
    { "tulip", 390, 730, 84, shadow = true }, { "sunflower", 1100, 680, 190, shadow = true },
    { "cow", -70, 440, 130, flip = true, shadow = true },
  },
}

scenes.flour = mini.landscape {
  daylight(1420, { "#3f9fe8", "#a8dcff", "#fff0b8" }), trees(400, { 1130, 1240, 1340, 1520 }),
  scenery.hills { y = 430, height = 40, count = 2, fill = { { 0, "#ffe07a" }, { 0.3, "#e0a52c" } } },
  art.at(170 + CROPPED * 0.9, 500, windmill, { scale = 1.1 }),
  wheat(470, 0.5, "#ffd95c"),
  scenery.hills { y = 520, height = 24, count = 2, seed = 3, fill = { "#b8813e", "#7a4a22" }, crest = "#e9c07a" },
  scenery.specks({ y = 550, w = 1600, h = 350 }, { count = 160, r = 4, color = "#e9c07a" }),
  scenery.props { { "tractor", 1470 - CROPPED, 560 + CROPPED, 190, shadow = true }, { "mouse", 330, 790, 84, flip = true, shadow = true } },
  wheat(915, 1.15, "#ffd23f"),
}

scenes.milk = mini.landscape {
  daylight(170), trees(385, { 380, 700, 930, 1230 }), meadow(410), art.at(1440 - CROPPED, 450, barn, { scale = 0.85 }), fence(480, 0.6),
  scenery.props {
    { "cow", 150 + CROPPED * 0.8, 570, 230 - CROPPED * 0.4, flip = true, shadow = true }, { "cow", 1370 - CROPPED * 0.65, 770, 270 - CROPPED * 0.2, shadow = true },
    { "goat", 330, 780, 170, flip = true, shadow = true }, { "butterfly", 1500, 560, 60, rotate = 20 },
  },
}

local function window(x)
  return art.at(x, 330, {
    art.rect { x = -70, y = -80, w = 140, h = 160, r = 8, fill = { "#5fb9f5", "#e6f9ff" } },
    art.path { d = "M-70 40Q0 10 70 50V80H-70Z", fill = "#7fcb3e" },
    art.path { d = "M-70-80H70V80H-70ZM0-80V80M-70 0H70", stroke = CREAM, strokeWidth = 11 },
  })
end

local function shelf(y, halfWidth)
  local board = { x = 512 - halfWidth, y = y, w = 2 * halfWidth, h = 24, r = 5 }
  return { art.shadow(board, art.rect(board, {}), { blur = 9, dy = 14 }),
    art.rect(board, { fill = art.ramp("#d99a4a"), stroke = ROOF, strokeWidth = 3 }) }
end

scenes.egg = {
  mini.landscape {
    art.at(0, 0, scenery.planks({ w = 640, h = 360 }, "#b04a2c"), { scale = 2.5 }),
    art.glow { x = 800, y = 480, rx = 760, ry = 480, color = "#ffd98a", opacity = 0.45 },
    window(130 + CROPPED), window(1470 - CROPPED),
    wheat(800, 0.6, "#f0c04a"), art.vignette({ w = 1600, h = 900 }, 0.5),
  },
  shelf(486, 440),
  scenery.props {
    { "rooster", 96, 650, 170, flip = true, shadow = true }, { "hatching-chick", 900, 690, 96, shadow = true },
    { "front-facing-baby-chick", 990, 714, 70, shadow = true }, { "basket", -90, 690, 130, shadow = true },
    { "baby-chick", 1100, 700, 80, shadow = true },
  },
}

scenes.strawberry = mini.landscape {
  daylight(1430, { "#5a7fe0", "#ffb8c9", "#ffe9a8" }), trees(385, { 110, 240, 420, 1190, 1330 }), meadow(400), fence(430, 0.45),
  strawberryBed(460, 0.6), strawberryBed(560, 0.85), strawberryBed(700, 1.1), strawberryBed(890, 1.45),
  scenery.props { { "butterfly", 120, 480, 76, rotate = -20 }, { "honeybee", 1480, 470, 70 }, { "rabbit", 330, 770, 140, flip = true, shadow = true } },
}

return scenes
