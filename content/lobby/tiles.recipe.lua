-- The tiles of the games list, and what lies over a tile whose machine is not on the device.

local themes, scenes = require "themes", require "tile_scenes"
local L = bake.layout("lobby")

-- The progress ring is centred in this box at a tile's corner, so the box is the tile.
local TILE = { w = L.GAME_DOWNLOAD_PROGRESS_CONTAINER_WIDTH, h = L.GAME_DOWNLOAD_PROGRESS_CONTAINER_HEIGHT }
local CANVAS = { w = 200, h = 200 }
local CORNER = 26

local function declare(name, content)
  bake.texture(name, TILE.w, TILE.h, art.fit(TILE, CANVAS.w, CANVAS.h, content))
end

local function pictures(theme, list, style)
  return art.each(list or {}, function(p)
    return themes.picture(theme, art.with({ name = p[1], x = p[2], y = p[3], size = p[4], rotate = p[5] }, style))
  end)
end

local function landscape(scene, theme)
  return {
    art.rect(CANVAS, { fill = scene.sky }),
    art.rays { x = 100, y = 84, r = 150, count = 14, color = "#fff", opacity = 0.4 },
    art.path { d = "M0 124Q46 106 104 122T200 116V200H0Z", fill = { art.lighter(scene.ground, 0.3), scene.ground } },
    pictures(theme, scene.behind),
    art.path { d = "M0 138Q60 150 110 136T200 138V200H0Z", fill = { scene.ground, art.darker(scene.ground, 0.55) } },
    art.glow { x = 100, y = 84, r = 74, opacity = 0.75 },
  }
end

--- The framed picture and the banner across its foot.
local function card(s)
  return {
    art.panel { x = 2, w = 196, h = 194, r = CORNER, rimWidth = 6.5, rim = s.rim, color = s.color, content = {
      s.scene, art.vignette(CANVAS, 0.3),
      art.ellipse { x = 70, y = 0, rx = 150, ry = 44, fill = { "#ffffff55", "#ffffff08" } },
    } },
    s.figures,
    art.shadow({ x = 8, y = 150, w = 184, h = 40 }, art.rect { x = 8, y = 150, w = 184, h = 40, r = 8 }, { blur = 3, dy = 1 }),
    art.ribbon { x = 100, y = 174, w = 200, h = 52, color = s.banner, trim = s.rim },
    s.name,
  }
end

local function playable(theme)
  local palette = theme.palette
  local scene = scenes[theme.name] or { sky = art.ramp(palette.primary), ground = palette.secondary }
  return card {
    color = palette.primary, banner = art.darker(palette.primary, 0.3), scene = landscape(scene, theme),
    figures = {
      themes.picture(theme, { name = theme.mascot, x = 100, y = 85, size = 122, outline = "#fff", shadow = true }),
      pictures(theme, scene.before, { shadow = true }),
      art.sparkle { x = 58, y = 26, r = 9 }, art.sparkle { x = 150, y = 72, r = 7 },
    },
    name = themes.headline(theme, { text = theme.title, x = 100, y = 170.5, w = 150, h = 33, size = 34 }),
  }
end

--- A game that cannot be played yet: at dusk, in a silver frame, under lock.
local function upcoming(s)
  return card {
    color = "#2b2650", banner = "#4a4673", rim = art.SILVER,
    scene = { landscape(s.scene, s.theme), art.rect(CANVAS, { fill = "#221a6b", opacity = 0.6 }) },
    figures = {
      themes.picture(s.theme, { name = s.mascot, x = 100, y = 86, size = 108, haze = "#2b236655", shadow = true }),
      art.plaque { x = 146, y = 12, w = 42, h = 42, round = true, color = "#4a4673", rim = art.SILVER, picture = "locked" },
    },
    name = art.text { text = "COMING SOON", x = 100, y = 170.5, w = 152, h = 28, outline = "#191536", tracking = 0.03 },
  }
end

-- The names under which the game asks for a machine's tile: when it is playable, and when it is listed as upcoming.
local NAMES = {
  farm = { "btn-mascot-farm", "btn-farm-down" },
  monster_squad = { "btn-mascot-monster-squad", "btn-monster-squad-locked-up" },
  norse_mythology = { "btn-mascot-norse", "btn-norse-locked-up" },
  wonderland = { "btn-mascot-wonderland", "btn-wonderland-locked-up" },
  pirates = { "btn-mascot-pirates", "btn-pirates-locked-up" },
}

for _, theme in ipairs(themes.all()) do
  local names = NAMES[theme.name] or { "btn-mascot-" .. theme.name, "btn-" .. theme.name .. "-up" }
  declare(names[1], playable(theme))
  declare(names[2], upcoming { theme = theme, mascot = theme.mascot,
    scene = { sky = art.ramp(theme.palette.primary), ground = theme.palette.secondary } })
end

local egypt = upcoming { mascot = "camel", scene = { sky = { "#d9602b", "#ffd27a" }, ground = "#e8b45a", behind = {
  { "palm-tree", 26, 98, 70 }, { "crescent-moon", 34, 36, 34 }, { "amphora", 174, 116, 44 } } } }
declare("btn-mascot-egyptian", egypt)
declare("btn-egyptian-disabled", egypt)
declare("btn-mascot-coming-game", upcoming { mascot = "wrapped-gift", scene = { sky = { "#5a21ad", "#e070e0" },
  ground = "#7a3fe0", behind = { { "red-question-mark", 28, 100, 46, -16 }, { "glowing-star", 34, 38, 34, -10 },
    { "red-question-mark", 174, 106, 40, 16 } } } })

declare("obj-spr-download-indicator", {
  art.glow { x = 171, y = 28, r = 28, color = "#000", opacity = 0.5 },
  art.button { x = 149, y = 4, w = 46, h = 46, r = 23, sign = "down", color = art.GREEN },
})

local radius = L.GAME_DOWNLOAD_PROGRESS_RADIUS * CANVAS.w / TILE.w
local stroke = L.GAME_DOWNLOAD_PROGRESS_STROKE_THICKNESS * CANVAS.w / TILE.w
declare("obj-download-track", {
  art.circle { x = 100, y = 100, r = radius + stroke, fill = art.radial { "#2a1463e0", "#120630f0" }, stroke = art.GOLD,
    strokeWidth = 2.5 },
  art.circle { x = 100, y = 100, r = radius, stroke = "#6b52b8", strokeWidth = stroke },
  art.sign { name = "down", x = 100, y = 62, size = 28, fill = "#b8ff40" },
  art.text { text = "LOADING", x = 100, y = 133, size = 16, fill = "#cdbcff", tracking = 0.05 },
})
