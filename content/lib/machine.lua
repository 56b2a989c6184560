-- The recipe of every machine. What tells one from another is its descriptor, its layout and its folder's theme.

local name = bake.module:match("[^/]+$")
local theme = require("themes").of(name)
local layout = bake.layout(name)

local function whole(value) return (math.modf(value)) end

local cell, gap = layout.SYMBOL_SIZE, layout.REEL_GAP
local data = bake.json("gamedata.json")

--- What the parts of the recipe share.
local machine = {
  theme = theme,
  descriptor = theme.machine,
  layout = layout,
  data = data,
  --- A 320th of the stage's height: the measure of pop-ups, which look the same on every design.
  unit = stage.h / 320,
  cell = cell,
  gap = gap,
  --- The visible cells. The reels stand on whole units, with two hidden cells above.
  window = { x = whole(layout.REELS_X), y = whole(layout.REELS_Y) + 2 * cell,
    w = data.reelsCount * (cell + gap) - gap, h = data.rowsCount * cell },
}

bake.data("gamedata.json")
for _, part in ipairs { "symbols", "board", "footer", "pay_table", "pop_ups", "sounds" } do
  require("machine." .. part).declare(machine)
end

return machine
