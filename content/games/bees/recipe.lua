local machine = require "machine"
local style = require "machine.style"

local BULBS = 16

local L, cell = machine.layout, machine.cell

-- Light and lamps that climb the middle reel while it is wild. It lies behind the symbols and is cut to the reels' window.
local left = machine.data.reelsCount // 2 * (cell + machine.gap) - L.WILD_REEL_X
local column = { x = left, y = 2 * cell - L.WILD_REEL_Y, w = cell, h = machine.window.h }
local reach = math.min(left, cell * 0.14)
bake.clip("bkg-wild-reel-frame-", left + cell + reach, column.y + column.h + reach, 8, function(t)
  local edge = art.inset(column, -machine.gap * 0.45, -1)
  return {
    art.rect(edge, { fill = { "#5a1fc9", "#b53fe8", "#5a1fc9" } }),
    art.each(4, function(i)
      return art.glow { x = left + cell / 2, y = column.y + (i - t - 0.5) * cell, rx = cell * 0.62, ry = cell * 0.4, color = "#ffc9f5" }
    end),
    art.sparkles(edge, { count = 22, r = cell * 0.1, t = t }),
    art.rect(edge, { stroke = "#8a4a05", strokeWidth = cell * 0.075, r = cell * 0.05 }),
    art.rect(edge, { stroke = "#ffc21f", strokeWidth = cell * 0.055, r = cell * 0.05 }),
    art.each(BULBS, function(i)
      local y, lit = edge.y + edge.h * (i - 0.5) / BULBS, (i / 4 + t) % 1 < 0.5
      return art.each({ edge.x, edge.x + edge.w }, function(x)
        return { lit and art.glow { x = x, y = y, r = cell * 0.08 },
          art.circle { x = x, y = y, r = cell * 0.022, fill = lit and "#ffffff" or "#c9660c" } }
      end)
    end),
  }
end)

-- The cover is centred on the same column, and reaches down to the first row.
local w = 2 * (machine.window.x + machine.window.w / 2 - L.GAME_TITLE_X - L.WILD_REEL_COVER_X)
local top = L.GAME_TITLE_Y + L.WILD_REEL_COVER_Y
-- On the phones its top lies under the header bar, so its words begin below that.
local header = bake.layout("header")
local hidden = math.max(2 * header.BALANCE_VIEW_Y + header.BALANCE_VIEW_TEXT_HEIGHT - top, 0)
local h = math.max(machine.window.y - top - hidden, cell * 0.19)
bake.texture("bkg-wild-reel", w, hidden + h,
  style.heading(machine, { text = "WILD REEL", x = w / 2, y = hidden + h / 2, w = w, h = h, color = art.PURPLE }))
