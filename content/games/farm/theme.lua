local cartoon = require "cartoon"
local scenery = require "scenery"

--- A window of four nailed boards, with a view of the pasture.
local function stall(color)
  local board = cartoon.shape(cartoon.box(-47, -47, 94, 9, 2.5), "#dba05a", cartoon.line("M-34-43h26M4-41h28", 0.6, "#8a5428"),
    { depth = 2, edge = 0.9 })
  return {
    art.rect { x = -44, y = -44, w = 88, h = 88, fill = art.radial({ art.lighter(color, 0.65), color, art.darker(color, 0.3) }, 0.5, 0.45, 0.7) },
    art.rays { r = 46, count = 12, color = "#fff", opacity = 0.45 },
    art.path { d = "M-44 26Q-20 14 4 24T44 20V44H-44Z", fill = { "#8fdc45", "#2f8a24" } },
    art.rect { x = -38, y = -38, w = 76, h = 76, stroke = "#000", strokeWidth = 5, opacity = 0.2 },
    art.each({ 90, 270, 0, 180 }, function(angle) return art.at(0, 0, board, { rotate = angle }) end),
    cartoon.around(4, art.stud { x = 42, y = 42, r = 1.8, color = "#8a8f99" }),
  }
end

local function sunflower(t)
  return art.at(0, 0, cartoon.around(18, art.path { d = "M-7-35Q-7-43 0-47Q7-43 7-35Z", stroke = "#8a4a05", strokeWidth = 1,
    fill = art.linearBetween({ "#f58a0b", "#ffe23f" }, 0, -37, 0, -45) }), { rotate = 60 * t })
end

return {
  mascot = "cow",
  drawings = require "games.farm.drawings",
  font = "Luckiest Guy",
  palette = { primary = "#5fb336", secondary = "#c8402e", accent = "#ffd23f", dark = "#3d2410", light = "#fff6d8" },
  panel = "#2f6b22",
  rim = { "#ffffff", "#fff3d0", "#d9bd85" },
  material = function(box) return scenery.planks(box, "#cf3f2b") end,
  reels = { "#f2d795", "#fffcec" },
  buttons = { plain = "#e8941c" },
  symbols = {
    plaque = stall,
    halo = sunflower,
    wild = { picture = "cow", color = "#2fa8f5", scale = 1.02, y = 0.5 },
    scatter = { picture = "sun", color = "#3f5fe0", ribbon = "#2f9a2a", scale = 1.04 },
    bonus = { picture = "tractor", color = "#6fd035", ribbon = "#8d3fd0", y = 1 },
    high = {
      { picture = "pig", color = "#17b5a8", scale = 1.06 },
      { picture = "dog", color = "#e8488f", scale = 1.06, y = 2 },
      { picture = "sheep", color = "#8a52e6", scale = 1.04 },
      { picture = "rooster", color = "#2f8ff0", scale = 1.08 },
      { picture = "chick", color = "#f0503a", scale = 1.04 },
    },
    low = { { picture = "tomato", scale = 0.94 }, { picture = "corn", scale = 1.08 }, { picture = "carrot", scale = 1.08 },
      { picture = "aubergine" } },
  },
}
