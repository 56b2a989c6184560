-- The hall in which the games list stands, the curtains behind which its tiles slide, and the lobby's data and sound.

local brand = require "brand"
local L = bake.layout("lobby")

local w, h = stage.w, stage.h
local tile = L.GAME_DOWNLOAD_PROGRESS_CONTAINER_WIDTH
local margin = (w - 3 * tile - 2 * L.SCROLL_CONTAINER_ITEMS_GAP_HORIZONTAL) / 2
local firstRow = L.SCROLL_CONTAINER_Y + L.SCROLL_CONTAINER_PADDING
local secondRow = firstRow + tile + L.SCROLL_CONTAINER_ITEMS_GAP_VERTICAL

local function spotlight(x, towards, color)
  return art.polygon { points = { x - h * 0.015, 0, x + h * 0.015, 0, towards + h * 0.2, h, towards - h * 0.2, h },
    fill = { art.alpha(color, 0.5), art.alpha(color, 0) } }
end

--- A chequered floor that runs back to `top`.
local function floor(top)
  local function corner(column, row)
    local depth = (row / 4) ^ 1.5
    return w / 2 + column * w * 0.055 * (1 + depth * 1.3), top + (h - top) * depth
  end
  local squares = art.each(4, function(row)
    return art.each(10, function(i)
      local column = 2 * (i - 6) + row % 2
      local x1, y1 = corner(column, row - 1)
      local x2, y2 = corner(column, row)
      return art.polygon { fill = "#b06bff", opacity = 0.3,
        points = { x1, y1, corner(column + 1, row - 1), y1, corner(column + 1, row), y2, x2, y2 } }
    end)
  end)
  return {
    art.rect { y = top, w = w, h = h - top, fill = { "#1b0945", "#3a1585" } }, squares,
    art.rect { y = top, w = w, h = (h - top) * 0.6, fill = { "#12052ecc", "#12052e00" } },
    art.glow { x = w / 2, y = h * 0.95, rx = w * 0.45, ry = (h - top) * 0.5, color = "#ff9be8", opacity = 0.35 },
    art.rect { y = top - h * 0.004, w = w, h = h * 0.006, fill = art.GOLD, opacity = 0.75 },
  }
end

--- A string of lit bulbs that hangs in `swags` arcs.
local function garland(y, drop, swags)
  local perSwag = 9
  return art.each(swags * perSwag + 1, function(i)
    local x, along = w * (i - 1) / (swags * perSwag), (i - 1) % perSwag / perSwag
    local at = y + drop * 4 * along * (1 - along)
    return { art.glow { x = x, y = at, r = h * 0.022, color = "#ffd45c", opacity = 0.8 },
      art.circle { x = x, y = at, r = h * 0.005, fill = "#fffbe0" } }
  end)
end

-- The second page lies wholly off the stage, so the hall says that there is one.
local function swipeHint(y, size)
  local style = { text = "SWIPE FOR MORE GAMES", size = size, tracking = 0.12 }
  local reach = art.measure(style).w / 2 + size
  local arrows = art.each(3, function(i)
    return art.sign { name = "right", x = reach + size * 0.62 * (i - 1), size = size * 1.05,
      fill = art.mix("#ffe55c", "#8a4fd0", (i - 1) * 0.3) }
  end)
  return art.at(w / 2, y, {
    art.glow { rx = reach * 1.7, ry = size * 1.3, color = brand.NIGHT, opacity = 0.9 },
    art.text(art.with(style, { fill = art.GOLD_LETTERS, outline = brand.NIGHT })),
    arrows, art.at(0, 0, arrows, { flip = true }),
  })
end

bake.texture("bkg-lobby", w, h, {
  brand.backdrop(stage),
  floor(h * 0.8),
  spotlight(w * 0.08, w * 0.4, "#8fd8ff"), spotlight(w * 0.92, w * 0.6, "#8fd8ff"),
  spotlight(w * 0.36, w * 0.16, "#ffb0ee"), spotlight(w * 0.64, w * 0.84, "#ffb0ee"),
  stage.isPad and garland(h * 0.075, h * 0.05, 5) or garland(h * 0.105, h * 0.035, 6),
  stage.isPad and swipeHint(h * 0.93, 28) or swipeHint((firstRow + tile + secondRow) / 2, tile * 0.072),
}, { opaque = true })

--- A velvet curtain at the left edge, gathered by a golden cord, on a canvas of 100 by 600.
local function curtain()
  local FOLDS = 5
  local function edge(fold, back)
    local top, waist, foot = 100 * fold / FOLDS, 46 * fold / FOLDS, 78 * fold / FOLDS
    if back then return art.d("L", foot, 600, "C", foot, 500, waist + 4, 420, waist, 372, "C", waist + 10, 320, top, 200, top, 0) end
    return art.d("M", top, 0, "C", top, 200, waist + 10, 320, waist, 372, "C", waist + 4, 420, foot, 500, foot, 600)
  end
  local whole = edge(FOLDS) .. " H-10V0Z"
  return {
    art.shadow({ x = -10, w = 110, h = 600 }, art.path { d = whole }, { blur = 5, dx = 4, dy = 0, opacity = 0.7 }),
    art.path { d = whole, fill = "#7d0a22" },
    art.each(FOLDS, function(fold)
      local d = edge(fold - 1) .. edge(fold, true) .. "Z"
      return {
        art.path { d = d, fill = { "#a8102e", "#e42a45", "#8c0b26", "#d4203d", "#8c0b26" } },
        art.path { d = edge(fold - 0.45), stroke = { "#ff8a9000", "#ff8a9099", "#ff8a9022", "#ff8a9066" }, strokeWidth = 4 },
        art.path { d = edge(fold - 1), stroke = "#3d0312", strokeWidth = 5, opacity = 0.55 },
      }
    end),
    art.path { d = edge(FOLDS), stroke = art.GOLD, strokeWidth = 3.5 },
    art.path { d = "M-4 356Q24 380 50 370", stroke = "#6b3a05", strokeWidth = 12 },
    art.path { d = "M-4 356Q24 380 50 370", stroke = art.GOLD, strokeWidth = 8 },
    art.path { d = "M44 374V404", stroke = "#f0b429", strokeWidth = 3 },
    art.path { d = "M40 406H48L54 440Q44 446 34 440Z", fill = art.GOLD, stroke = "#6b3a05", strokeWidth = 1.2 },
    art.stud { x = 44, y = 404, r = 6 },
  }
end

-- On a stage with little margin most of the curtain hangs outside it.
local scale = h / 600
local shown = math.min(100 * scale, margin * 0.92)
local coverWidth = shown + 18 * scale
bake.texture("obj-lobby-cover", coverWidth, h, {
  art.at(shown - 100 * scale, 0, curtain(), { scale = scale }),
  margin > h * 0.1 and art.coinHeap { x = 0, y = h * 1.02, w = margin * 1.8, h = h * 0.13, r = h * 0.026, seed = 4 },
})

bake.data("lobby-data.json")

bake.sound("btn-game-select", { tempo = 840, tail = 0.45, gain = -3,
  { "marimba", "G4:1 C5 !G5:2" },
  { "glockenspiel", "r:1 E6 !C7:2", volume = 0.55 },
})
