-- The garden and the tea table, drawn on the canvas itself, since the dishes stand on the table.

local mini, scenery, c, party = require "mini_game", require "scenery", require "cartoon", require "party"

local COLORS = { "#ff5a9e", "#ffd23f", "#35d6c2", "#a56aff", "#ff8f3f" }

local function rose(x, y, color)
  return art.at(x, y, { c.egg(0, 0, 11, 10, color), c.line("M0 0q4-3 0-5q-7 0-6 6t8 4q6-2 5-8", 1.6, art.darker(color, 0.45)) })
end

local function hedge()
  local random = art.random(5)
  return {
    art.each(13, function(i) return c.foliage { x = i * 116 - 300, y = 350 + random(-16, 16), r = 92, color = "#1f9a6b", seed = i } end),
    art.each(44, function(i) return rose(i * 32 - 196, random(290, 390), i % 4 == 0 and "#ffffff" or "#f0284f") end),
  }
end

--- Lanterns and flags on a string that sags from x = 0 to `w`.
local function garland(x, y, w, sag)
  return art.at(x, y, { c.line(art.d("M 0 0 Q", w / 2, sag * 2, w, 0), 2.5, "#33103f"), art.each(w // 44, function(i)
    local t, color = (i - 0.5) / (w // 44), COLORS[i % #COLORS + 1]
    return art.at(t * w, 4 * sag * t * (1 - t), i % 3 == 2
      and { art.glow { y = 20, r = 52, color = "#fff0a0", opacity = 0.85 }, c.egg(0, 20, 16, 17, art.lighter(color, 0.3)),
        art.ellipse { y = 20, rx = 7, ry = 16, fill = "#fffbd6", opacity = 0.8 }, c.block(-6, 0, 12, 5, 1, "#ffc93d") }
      or c.part("M-15 0H15L0 32Z", color))
  end) })
end

local tree = {
  c.rod("M-170 430Q-120 300-160 200T-110 60", 54, "#6b3a5a"), c.rod("M-150 220Q-90 170-30 130", 20, "#6b3a5a"),
  art.each({ { -160, 120, 110 }, { -40, 80, 100 }, { 90, 50, 86 } }, function(clump, i)
    return c.foliage { x = clump[1], y = clump[2], r = clump[3], color = "#ff9ad6", seed = i }
  end),
}

local garden = {
  art.rect(mini.WIDE, { fill = { { 0, "#3a1f8f" }, { 0.25, "#b04ac2" }, { 0.45, "#ffb59a" } } }),
  art.rays { x = 512, y = 330, r = 800, count = 24, color = "#fff", opacity = 0.35 },
  art.each({ { 150, 236, 240 }, { 880, 226, 280 }, { 520, 250, 200 } }, function(cloud)
    return scenery.cloud { x = cloud[1], y = cloud[2], w = cloud[3], fill = { "#ffe6fa", "#f0a0d6" }, opacity = 0.7 }
  end),
  scenery.props { { "castle", 512, 240, 130, haze = "#d65ab555" } },
  art.rect { x = -180, y = 370, w = 1384, h = 400, fill = { "#0f5a4f", "#35a86b" } }, hedge(),
  art.at(512, 0, c.both(art.at(-512, 0, tree))),
  garland(-180, 170, 400, 34), garland(804, 170, 400, 34),
  art.at(-70, 500, party.toadstool("#f0353f"), { scale = 0.86 }), art.at(1100, 490, party.toadstool("#35a9f0"), { scale = 0.8 }),
  art.at(-150, 560, party.toadstool("#ffa51f"), { scale = 0.4 }), art.at(1170, 560, party.toadstool("#f05ab5"), { scale = 0.42 }),
  c.line("M150 40V92", 3, "#e0a526"), art.at(150, 140, party.watch, { scale = 0.72 }),
  scenery.props { { "bug", 1096, 266, 64, shadow = true }, { "butterfly", -60, 262, 48, rotate = 20 } },
  art.sparkles({ x = -180, y = 80, w = 1384, h = 300 }, { count = 30, r = 11 }),
}

--- The table, from its far edge at `top` to the foot of the canvas.
local function cloth(top)
  local function at(column, t) return 512 + column * (62 + 26 * t), top + (790 - top) * t end
  local function strip(left, right, far, near, fill)
    local x1, y1 = at(left, far)
    local x2, y2 = at(left, near)
    return art.polygon { points = { x1, y1, at(right, far), y1, at(right, near), y2, x2, y2 }, fill = fill }
  end
  return {
    strip(-8.7, 8.7, 0, 1, "#33103f60"), strip(-8.5, 8.5, 0, 1, { "#e6cdf0", "#fff6fb" }),
    art.each(8, function(i) return strip(2 * i - 9.5, 2 * i - 8.5, 0, 1, "#f05aa52c") end),
    art.each(5, function(i) return strip(-8.5, 8.5, ((i - 0.7) / 5) ^ 1.25, ((i - 0.2) / 5) ^ 1.25, "#f05aa52c") end),
    art.each({ -8.5, 8.5 }, function(column)
      return art.each(22, function(i)
        local x, y = at(column, (i - 0.6) / 22)
        return { art.circle { x = x, y = y, r = 13, fill = "#fff", stroke = "#d9a5d6", strokeWidth = 2 }, art.circle { x = x, y = y, r = 3.5, fill = "#d9a5d6" } }
      end)
    end),
    strip(-8.5, 8.5, 0, 0.14, { "#33103f60", "#33103f00" }),
  }
end

local function served(list)
  return art.each(list, function(item)
    return { art.glow { x = item[2], y = item[3] + item[4] * 0.4, rx = item[4] * 0.7, ry = item[4] * 0.18, color = "#33103f", opacity = 0.7 },
      type(item[1]) == "string" and scenery.props { art.with(item, { outline = "#5a2450", outlineWidth = 0.018 }) }
        or art.at(item[2], item[3], item[1], { scale = item[4] / 140, flip = item.flip }) }
  end)
end

-- A dish at the table's ends is laid only where the stage shows it whole.
local tableEnds = {}
for _, item in ipairs {
  { "cupcake", 22, 462, 66 }, { "shortcake", -20, 566, 88 }, { party.teapot("#1fb5a9"), -76, 696, 104, flip = true },
  { "custard", 1004, 466, 68 }, { { art.at(0, 14, party.cup("#ffd23f"), { scale = 3 }) }, 1044, 566, 80 }, { "birthday-cake", 1096, 686, 124 },
} do
  if mini.shows(item[2] - item[4] / 2, item[2] + item[4] / 2) then tableEnds[#tableEnds + 1] = item end
end
tableEnds = served(tableEnds)

local scenes = {}
scenes.table = { garden, cloth(384), tableEnds, art.vignette(mini.WIDE, 0.25) }

-- The table is laid in front of the intro's panel.
scenes.laid = {
  garden, cloth(384), tableEnds,
  served { { party.teapot("#f0559e"), 190, 650, 170, flip = true }, { { art.at(0, 14, party.cup("#7adcf0"), { scale = 3 }) }, 372, 690, 110 },
    { party.dish("#a56aff", 0), 530, 676, 150 }, { "shortcake", 700, 690, 104 }, { "honey-pot", 820, 620, 96 }, { "cupcake", 920, 690, 96 } },
  art.vignette(mini.WIDE, 0.25),
}

return scenes
