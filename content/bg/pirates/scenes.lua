-- The pirates' places: the chart, the three lands and the hoard.

local mini, scenery, themes, finds = require "mini_game", require "scenery", require "themes", require "finds"

local WHOLE = { w = 1600, h = 900 }

local function drawing(name, x, y, size, more)
  return themes.picture(mini.theme, art.with({ name = name, x = x, y = y, size = size }, more))
end

local function cave(color, light)
  return {
    art.rect(WHOLE, { fill = art.radial({ art.lighter(color, 0.12), art.darker(color, 0.4), art.darker(color, 0.8) }, 0.5, 0.5, 0.7) }),
    art.rays { x = 800, y = 60, r = 1000, count = 26, color = light, opacity = 0.3 },
    scenery.spikes(190, 260, art.darker(color, 0.45), 1), scenery.spikes(760, -300, art.darker(color, 0.42), 2),
    scenery.spikes(120, 200, art.darker(color, 0.68), 3),
  }
end

local function torch(x, y)
  return art.at(x, y, {
    art.glow { y = -40, r = 210, color = "#ffb23f", opacity = 0.75 },
    art.picture { name = "fire", y = -44, size = 104 },
    art.path { d = "M-46 0H46L30 30H12L7 120H-7L-12 30H-30Z", fill = art.GOLD, stroke = "#3a1e04", strokeWidth = 4 },
  })
end

-- The machine's scene behind the rail. Its beach, with the little chest, stands at the scene's right end; where the
-- stage would cut that chest in two, the beach comes in by what the stage loses. Where the chest is out of view, as on
-- 1024x768, it stays out, since further in it would hide behind the captain's chest.
local function shore()
  local box = mini.WIDE
  local shown = math.min(1600, 900 * box.w / box.h)
  local left, right = 800 - shown / 2, 800 + shown / 2
  local scale = math.max(box.w / 1600, box.h / 900)
  local function onCanvas(x) return box.x + (box.w - 1600 * scale) / 2 + x * scale end
  local chestLeft, chestRight = onCanvas(right - 186), onCanvas(right - 58)
  if mini.shows(chestLeft, chestLeft) and not mini.shows(chestLeft, chestRight) then right = right - mini.CROPPED end
  local scene = themes.template(mini.theme, "scene.svg", { left = left, right = right })
  return art.clip(art.rect(box, {}), art.cover(box, 1600, 900, scene))
end

local scenes = {}

-- The view from the ship's rail, with the captain beside his chest.
scenes.deck = {
  shore(),
  art.each(16, function(i)
    return art.rect { x = i * 90 - 250, y = 630, w = 30, h = 100, r = 12, stroke = "#2a1408", strokeWidth = 3,
      fill = art.linear({ "#c98a4a", "#6b3814" }, 0) }
  end),
  art.rect { x = -190, y = 610, w = 1404, h = 32, fill = art.ramp("#a8642c"), stroke = "#2a1408", strokeWidth = 3 },
  art.at(-190, 712, scenery.planks({ w = 940, h = 40 }, "#8a4f22"), { scale = 1.5 }),
  drawing("captain.svg", 150, 630, 270, { shadow = true }), drawing("cannon.svg", 420, 684, 160, { shadow = true }),
  art.coinHeap { x = 690, y = 762, w = 200, h = 60, r = 20 }, drawing("chest.svg", 870, 660, 220, { shadow = true }),
}

-- The chart is drawn on the canvas itself, since the lands' buttons lie on it.
local SHEET = "M26 196Q200 178 380 194L396 210 410 192Q700 176 996 198Q1008 380 994 520L976 532 996 546Q1004 650 996 744"
  .. "Q760 758 600 744L586 726 570 746Q260 760 28 742Q16 560 30 420L48 408 28 394Q18 290 26 196Z"
local SEPIA = "#7a4a1e"

local compassRose = {
  art.circle { r = 46, stroke = SEPIA, strokeWidth = 3 }, art.circle { r = 38, stroke = SEPIA, strokeWidth = 1.5 },
  art.at(0, 0, art.star { r = 44, points = 4, inner = 0.25, fill = SEPIA }, { rotate = 45 }),
  art.star { r = 66, points = 4, inner = 0.2, fill = art.linear({ "#e8503a", "#8f1a12" }, 0), stroke = SEPIA, strokeWidth = 2 },
}

scenes.chart = {
  mini.landscape { art.at(0, 0, scenery.planks({ w = 640, h = 360 }, "#8a4f22"), { scale = 2.5 }), art.vignette(WHOLE, 0.7) },
  art.shadow({ x = 10, y = 170, w = 1004, h = 596 }, art.path { d = SHEET }, { blur = 10, opacity = 0.8 }),
  art.path { d = SHEET, fill = art.radial({ "#fff4d0", "#f0d69a", "#c4914a" }, 0.5, 0.5, 0.72), stroke = SEPIA, strokeWidth = 4 },
  art.each(8, function(i) return art.path { d = art.d("M", i * 114, "204V736"), stroke = SEPIA, strokeWidth = 1, opacity = 0.2 } end),
  art.each(4, function(i) return art.path { d = art.d("M 40", 190 + i * 114, "H986"), stroke = SEPIA, strokeWidth = 1, opacity = 0.2 } end),
  art.each({ { 90, 250 }, { 340, 240 }, { 660, 660 }, { 690, 250 }, { 300, 700 }, { 880, 270 }, { 790, 712 } }, function(at)
    return art.path { d = art.d("M", at[1], at[2], "q9 12 18 0q9 12 18 0q9 12 18 0"), stroke = "#2f7f9e", strokeWidth = 3, opacity = 0.6 }
  end),
  art.path { d = "M470 690Q300 700 230 640M560 690Q730 700 800 640", stroke = "#b3261e", strokeWidth = 6, dash = "10 16" },
  drawing("ship.svg", 512, 660, 150, { shadow = true }),
  art.at(924, 684, compassRose, { scale = 0.8 }),
  scenery.props { { "octopus", 96, 690, 84, opacity = 0.85 }, { "compass", -84, 330, 150, shadow = true, rotate = -15 },
    { "dagger", 1106, 360, 160, shadow = true }, { "old-key", -80, 560, 110, shadow = true } },
  art.coinHeap { x = 1100, y = 690, w = 160, h = 70, r = 22 },
}

scenes.island = mini.landscape {
  scenery.sky({ "#1f8fe8", "#8fdcff", "#fff6d0" }, 250),
  scenery.cloud { x = 130, y = 190, w = 210 }, scenery.cloud { x = 1480, y = 170, w = 190, flip = true },
  art.rect { y = 215, w = 1600, h = 140, fill = { "#1478b8", "#2fd0d9" } },
  drawing("ship.svg", 1470, 205, 120),
  scenery.hills { y = 262, height = 8, count = 14, fill = "#35c9d9", crest = "#fff", opacity = 0.6 },
  scenery.hills { y = 290, height = 26, count = 6, seed = 3, fill = "#f2ffff" },
  scenery.hills { y = 304, height = 22, count = 6, seed = 3, fill = { { 0, "#b8935c" }, { 0.1, "#e0b56c" }, { 1, "#c48a40" } } },
  art.each(3, function(i)
    return scenery.hills { y = 290 + i * 170, height = 44, count = 2, seed = i, fill = { "#ffe6a355", "#d99a4a00" }, crest = "#ffedbd" }
  end),
  scenery.specks({ y = 330, w = 1600, h = 570 }, { count = 220, r = 3, color = "#9c6424" }),
  mini.footing(140, 600, 60), scenery.palm { x = 150, y = 590, scale = 0.9 },
  mini.footing(1470, 670, 60), scenery.palm { x = 1460, y = 660, scale = 0.9, flip = true },
  scenery.props {
    { "parrot", 150, 700, 150, flip = true, shadow = true }, { "coconut", 80, 820, 84, shadow = true },
    { "anchor", 1490, 800, 130, rotate = 24, shadow = true },
  },
}

scenes.crystal = mini.landscape {
  cave("#4a2fa8", "#9fe8ff"),
  -- The terraces on which the three rows of crystals grow.
  art.each({ 400, 602, 804 }, function(y, i)
    return scenery.hills { y = y, height = 26, count = 4, seed = i, crest = "#b0a0ff",
      fill = { { 0, "#5440b0" }, { 40 / (900 - y), "#35257f" }, { math.min(1, 210 / (900 - y)), "#150c38" } } }
  end),
  art.each({ { 110, 860, 2.6, 8, "#35d0ff" }, { 200, 880, 1.5, 30, "#c46bff" }, { 30, 880, 1.7, -20, "#ff6bd0" },
    { 1500, 870, 2.9, -8, "#c46bff" }, { 1400, 890, 1.5, -32, "#35d0ff" }, { 1580, 890, 1.8, 14, "#4affc4" },
    { 90, 90, 2.1, 165, "#c46bff" }, { 1520, 90, 1.9, 196, "#35d0ff" } }, function(s)
    return art.at(s[1], s[2], { art.glow { y = -55, r = 85, color = s[5], opacity = 0.6 }, finds.shard(s[5]) }, { scale = s[3], rotate = s[4] })
  end),
  scenery.specks(WHOLE, { count = 50, r = 3.5, color = "#bff4ff", glow = true }),
}

local function fret(y)
  return {
    art.rect { y = y, w = 1600, h = 34, fill = art.ramp("#8a7a4a"), stroke = "#2c2612", strokeWidth = 3 },
    art.each(36, function(i)
      return art.path { d = art.d("M", i * 46 - 40, y + 27, "v-20h28v20h-16v-10h7"), stroke = "#3d3416", strokeWidth = 3.5 }
    end),
  }
end

local function vine(x, length)
  return {
    art.path { d = art.d("M", x, "60 q 26", length / 4, 0, length / 2, "t 0", length / 2), stroke = "#1d5c24", strokeWidth = 7 },
    art.each(length // 34, function(i)
      return art.at(x + 12 * math.sin(i * 34 / length * 2 * math.pi), 60 + i * 34, art.path { d = "M0 0Q22-20 48 4Q20 20 0 0Z",
        fill = { "#6fce45", "#1f7a34" }, stroke = "#0f4527", strokeWidth = 2 }, { flip = i % 2 == 0, rotate = i % 2 == 0 and -22 or 22 })
    end),
  }
end

scenes.aztec = {
  mini.landscape {
    art.at(0, 0, scenery.stones({ w = 640, h = 360 }, "#55664a"), { scale = 2.5 }),
    art.glow { x = 800, y = 540, rx = 760, ry = 520, color = "#ffd98a", opacity = 0.25 },
    -- The ledges on which the three rows of idols stand.
    art.each({ 425, 628, 830 }, fret),
    art.vignette(WHOLE, 0.75), torch(130, 520), torch(1470, 520),
    vine(40, 680), vine(215, 300), vine(1385, 340), vine(1565, 720),
    scenery.props { { "snake", 120, 780, 130, flip = true, shadow = true }, { "amphora", 1470, 770, 140, shadow = true } },
  },
}

scenes.treasure = mini.landscape {
  cave("#8a4a22", "#ffe08a"), torch(130 + mini.CROPPED, 380), torch(1470 - mini.CROPPED, 380),
  scenery.hills { y = 560, height = 40, count = 2, fill = { "#7a4420", "#2e1608" }, crest = "#e0a050" },
  art.glow { x = 800, y = 620, rx = 700, ry = 300, color = "#ffcf5c", opacity = 0.5 },
  art.each({ { 90, 720, 420, 190 }, { 1510, 720, 420, 190 }, { 290, 910, 480, 190 }, { 1310, 910, 480, 190 }, { 800, 930, 640, 80 } },
    function(heap, i) return art.coinHeap { x = heap[1], y = heap[2], w = heap[3], h = heap[4], r = 24, seed = i } end),
  scenery.props { { "crown", 296, 712, 110, rotate = -12, shadow = true }, { "gem-stone", 1290, 750, 80, rotate = 14, shadow = true },
    { "ring", 1400, 820, 70, shadow = true }, { "trophy", 1510, 530, 110, rotate = 10, shadow = true },
    { "skull", 96, 545, 84, rotate = -10, shadow = true } },
  art.sparkles({ y = 480, w = 1600, h = 420 }, { count = 26, r = 20, seed = 2 }),
}

return scenes
