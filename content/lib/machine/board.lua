-- The scene with the reels' frame, and what stands above the reels: the titles or the free-spin counter.

local style = require "machine.style"
local themes = require "themes"

local board = {}

-- The frame's reach beyond the cells, in hundredths of a cell. The header and the footer leave no more room.
local SIDE, EDGE = 21, 12

local function columns(machine, gap, h)
  local edge, middle = table.unpack(machine.theme.reels)
  return art.each(machine.data.reelsCount, function(i)
    local column = { x = (i - 1) * (100 + gap) - gap * 0.3, y = -1, w = 100 + gap * 0.6, h = h + 2, r = 3 }
    return {
      art.rect(column, { fill = { { 0, art.darker(edge, 0.3) }, { 0.07, edge }, { 0.32, middle }, { 0.68, middle },
        { 0.93, edge }, { 1, art.darker(edge, 0.3) } } }),
      art.rect(column, { fill = art.linear({ { 0, "#00000038" }, { 0.09, "#00000000" }, { 0.91, "#00000000" },
        { 1, "#00000040" } }, 0) }),
    }
  end)
end

--- frame.svg is drawn in hundredths of a cell from the first cell's corner. It adds its ornaments to `frame`.
local function frame(machine)
  local theme, scale = machine.theme, machine.cell / 100
  local w, h, gap = machine.window.w / scale, machine.window.h / scale, machine.gap / scale
  local cells = { x = 0, y = 0, w = w, h = h }
  local outer, well = art.inset(cells, -SIDE, -EDGE), art.inset(cells, -gap * 0.3 - 2.5, -3.5)
  local shape = art.rect(outer, { r = 13 })
  local plain = bake.join {
    art.shadow(outer, shape, { blur = 7, dy = 4, opacity = 0.7 }),
    art.clip(shape, { theme.material(outer), art.rect(outer, { fill = { "#ffffff28", "#00000000", "#00000048" } }) }),
    art.rect(art.inset(outer, 1.4), { r = 12, stroke = { "#ffffff80", "#00000060" }, strokeWidth = 1.6 }),
    art.rect(outer, { r = 13, stroke = theme.palette.dark, strokeWidth = 1.6 }),
    art.rect(well, { r = 6, fill = theme.palette.dark, stroke = theme.palette.dark, strokeWidth = 5 }),
    art.rect(well, { r = 6, stroke = style.rim(theme), strokeWidth = 2.8 }),
    columns(machine, gap, h),
  }
  return art.at(machine.window.x, machine.window.y,
    themes.template(theme, "frame.svg", { frame = plain, w = w, h = h, gap = gap, outer = outer }), { scale = scale })
end

local function declareTitles(machine)
  local L, theme = machine.layout, machine.theme
  local w, h = stage.w - 2 * L.GAME_TITLE_X, machine.window.y - L.GAME_TITLE_Y
  local count = style.box(L, "GAME_HEADER_FREE_SPINS_COUNT")
  local x, y = count.x + count.w / 2, count.y + count.h / 2
  local reach = math.min(h - y, y, 30)
  local half = math.min(200, x - reach, w - x - reach)
  local box = { x = x - half, y = y - reach, w = 2 * half, h = 2 * reach }
  local sign = {
    art.panel(art.with(box, { color = theme.ribbon or theme.palette.secondary, rim = style.rim(theme), r = 20, rimWidth = 4.5 })),
    art.each({ -1, 1 }, function(side, i)
      return themes.picture(theme, { name = theme.symbols.high[i].picture, x = x + side * half, y = y, size = 1.9 * reach,
        outline = "#fff" })
    end),
  }
  -- Small enough for the tails of letters to stay on the sign.
  local function words(text, middle, width)
    return themes.headline(theme, { text = text, x = middle, y = y - 2, w = width, h = reach * 1.3 })
  end
  bake.texture("lbl-game-title", w, h, { sign, words(theme.title, x, 2 * (half - reach) - 10) })
  local word, room = (half - reach + 42) / 2, half - reach - 50
  bake.texture("lbl-free-spins-title", w, h, {
    sign,
    words("Free", x - word, room),
    style.plate(machine, { x = x - 42, y = y - reach * 0.72 - 1, w = 84, h = reach * 1.44 }),
    words("Spins", x + word, room),
  })
end

local function declareCounter(machine)
  local theme, count = machine.theme, style.box(machine.layout, "IPHONE_FREE_SPINS_COUNTER_TEXT")
  local u, w = stage.virtual.scale, count.w
  local h = count.y + count.h + 4 * u
  bake.texture("lbl-common-free-spins", w, h, {
    art.panel { w = w, h = h, color = theme.ribbon or theme.palette.secondary, rim = style.rim(theme), r = 7 * u,
      rimWidth = 1.6 * u },
    art.text { text = "FREE\nSPINS", x = w / 2, y = count.y / 2 + 2 * u, w = w - 9 * u, h = count.y - 3 * u,
      outline = theme.palette.dark, depth = 0, leading = 0.88 },
    style.plate(machine, { x = 4.5 * u, y = count.y + 2 * u, w = w - 9 * u, h = count.h - 3 * u, r = 4 * u }),
  })
end

function board.declare(machine)
  bake.texture("bkg-board", stage.w, stage.h, { themes.scene(machine.theme, stage), frame(machine) }, { opaque = true })
  if stage.isPad then declareTitles(machine) else declareCounter(machine) end
end

return board
