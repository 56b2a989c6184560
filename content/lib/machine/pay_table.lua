-- The pay table's pages, made from the game data and the pay lines that the machine plays by, and its buttons.

local style = require "machine.style"
local symbols = require "machine.symbols"

local payTable = {}

--- Lays items out in rows of the given lengths, top to bottom, a short last row centred; `draw(item, box)`.
local function grid(box, items, rows, space, draw)
  local index, h = 0, (box.h + space) / #rows
  return art.each(rows, function(count, row)
    local w, left = (box.w + space) / count, math.min(count, #items - index)
    return art.each(left, function(column)
      index = index + 1
      return draw(items[index],
        { x = box.x + (column - 1 + (count - left) / 2) * w, y = box.y + (row - 1) * h, w = w - space, h = h - space })
    end)
  end)
end

local function slice(box, from, to) return { x = box.x, y = box.y + box.h * from, w = box.w, h = box.h * (to - from) } end

local function card(machine, box)
  return art.rect(box, { r = 6 * machine.unit, fill = { "#000000a0", "#00000078" }, stroke = "#ffffff28",
    strokeWidth = 0.7 * machine.unit })
end

local function note(machine, box, text, size)
  return art.paragraph { box = box, text = text, size = size * machine.unit, leading = 1.14, fill = machine.theme.palette.light }
end

--- The counts that pay, the highest first, each with its payout.
local function paysOf(machine, id)
  local pays, payout = {}, symbols.payoutOf(machine, id)
  for count = machine.data.reelsCount * machine.data.rowsCount, 1, -1 do
    pays[#pays + 1] = payout[tostring(count)] and { count = count, value = math.floor(payout[tostring(count)]) }
  end
  return pays
end

--- How wide a row of pays is, in its own heights.
local function rowLength(pays, format)
  return 1.2 + art.measure { text = format:format(art.grouped(pays[1].value)), size = 0.92 }.w
end

local function payRows(machine, box, pays, format, step)
  local palette = machine.theme.palette
  return art.each(pays, function(pay, i)
    local y = box.y + box.h / 2 + (i - (#pays + 1) / 2) * step
    return {
      art.circle { x = box.x + step * 0.45, y = y, r = step * 0.45, fill = art.ramp(palette.accent) },
      art.text { text = pay.count, x = box.x + step * 0.45, y = y, size = step * 0.8, fill = palette.dark },
      art.text { text = format:format(art.grouped(pay.value)), align = "right", x = box.x + box.w, y = y, size = step * 0.92,
        fill = "#fff" },
    }
  end)
end

--- A picture at the left and its pays at the right, together in the middle of the box.
local function entry(machine, box, picture, pays, format)
  local length = pays and rowLength(pays, format)
  local step = pays and math.min(box.h / #pays, box.w * 0.55 / length, 15 * machine.unit)
  local size = math.min(box.h, (box.w - (pays and step * length or 0)) / 1.1)
  local width = pays and step * length or -size * 0.1
  local x = box.x + (box.w - size * 1.1 - width) / 2
  return {
    picture { x = x, y = box.y + (box.h - size) / 2, w = size, h = size },
    pays and payRows(machine, { x = x + size * 1.1, y = box.y, w = width, h = box.h }, pays, format, step),
  }
end

local function symbolPicture(machine, id)
  return function(box) return symbols.draw(machine, id, box) end
end

local function symbolPays(machine, box)
  local ids, u = {}, machine.unit
  for _, paying in ipairs(machine.data.payTable) do
    local id = paying.id
    ids[#ids + 1] = (id == symbols.WILD or id == symbols.X_WILD or id >= symbols.FIRST_HIGH) and id or nil
  end
  local direction = machine.descriptor.rules.bothDirections and "from the first reel or from the last" or "from the first reel on"
  local footnote = slice(box, 0.87, 1)
  return {
    grid(slice(box, 0, 0.857), ids, { #ids // 3, (#ids + 1) // 3, (#ids + 2) // 3 }, 3 * u, function(id, cell)
      return { card(machine, cell), entry(machine, art.inset(cell, 4 * u, 3 * u), symbolPicture(machine, id), paysOf(machine, id), "%s") }
    end),
    card(machine, footnote),
    note(machine, art.inset(footnote, 4 * u, u), ("Matching symbols side by side on a pay line, %s, pay these amounts times the "
      .. "bet per line. Only the best win of a line is paid."):format(direction), 10.5),
  }
end

local function featuresOf(machine)
  local list, rules = {}, machine.descriptor.rules
  local function add(id, text, format)
    if not symbols.payoutOf(machine, id) then return end
    local pays = paysOf(machine, id)
    local varies = format and pays[1].value ~= pays[#pays].value
    list[#list + 1] = { picture = symbolPicture(machine, id), pays = varies and pays or nil, format = format,
      text = text(pays[#pays].count, varies, symbols.payoutOf(machine, id)) }
  end
  add(symbols.WILD, function() return "Stands in for any ordinary symbol to complete a win, and pays in its own right." end)
  add(symbols.X_WILD, function(_, _, payout)
    return ("Stands in as a wild does, and multiplies the win that it completes by %g."):format(payout.multFactor)
  end)
  add(symbols.SCATTER, function(least)
    return ("%d or more anywhere on the reels win free spins, and can win more while those play."):format(least)
  end, "%s spins")
  add(symbols.BONUS, function(least, varies)
    local bonus = machine.descriptor.miniGame and "game" or "round: pick one to win its prize"
    return ("%d%s anywhere on one pay line start the bonus %s%s.%s"):format(least,
      #paysOf(machine, symbols.BONUS) > 1 and " or more" or "",
      bonus, machine.theme.bonus and ": " .. machine.theme.bonus or "", varies and " More multiply the prizes." or "")
  end, "x%s")
  add(symbols.MULTIPLIER, function(least)
    return ("%d or more anywhere on the reels pay a multiple of the total bet."):format(least)
  end, "x%s")
  if rules.wildReel then
    list[#list + 1] = { text = "The whole middle reel turns wild and stays so through all the free spins.",
      picture = function(box)
        -- The middle of three reels, lit as it is in play, with a wild in each of its cells.
        local h, cx = box.h, box.x + box.w / 2
        local size, cell = h * 0.42, h / 3
        local column = { x = cx - size * 0.6, y = box.y, w = size * 1.2, h = h }
        local rim = column.w * 0.05
        return {
          art.each({ -1, 1 }, function(side)
            local x = cx + side * (column.w / 2 + cell * 0.55) - cell * 0.43
            return art.each(3, function(row)
              return art.rect { x = x, y = box.y + (row - 0.93) * cell, w = cell * 0.86, h = cell * 0.86, r = cell * 0.16,
                fill = "#ffffff", opacity = 0.17 }
            end)
          end),
          art.rect(column, { r = rim * 2, fill = { art.darker(art.PURPLE, 0.3), art.lighter(art.PURPLE, 0.2),
            art.darker(art.PURPLE, 0.3) } }),
          art.rect(column, { r = rim * 2, stroke = "#8a4a05", strokeWidth = rim * 1.4 }),
          art.rect(column, { r = rim * 2, stroke = "#ffc21f", strokeWidth = rim }),
          art.each(3, function(row)
            return symbols.draw(machine, symbols.WILD, { x = cx - size / 2, y = box.y + (row - 0.5) * cell - size / 2,
              w = size, h = size })
          end),
        }
      end }
  end
  return list
end

--- Side by side, each with its words below.
local function featureColumns(machine, box)
  local list, u = featuresOf(machine), machine.unit
  return grid(box, list, { #list }, 3 * u, function(feature, cell)
    local inner = art.inset(cell, 5 * u, 4 * u)
    return { card(machine, cell), entry(machine, slice(inner, 0, 0.46), feature.picture, feature.pays, feature.format),
      note(machine, slice(inner, 0.49, 1), feature.text, 11.5) }
  end)
end

--- One above the other, each with its words beside it.
local function featureRows(machine, box)
  local list, rows, u = featuresOf(machine), {}, machine.unit
  for i = 1, #list do rows[i] = 1 end
  return grid(box, list, rows, 3 * u, function(feature, cell)
    local inner = art.inset(cell, 8 * u, 3 * u)
    local split = inner.w * 0.4
    return { card(machine, cell), entry(machine, art.with(inner, { w = split }), feature.picture, feature.pays, feature.format),
      note(machine, art.with(inner, { x = inner.x + split + 8 * u, w = inner.w - split - 8 * u }), feature.text, 12.5) }
  end)
end

local function lineDiagram(machine, line, box)
  local reels, rows = machine.data.reelsCount, machine.data.rowsCount
  local step = math.min(box.w / reels, box.h / (rows + 1.5))
  local color, points = art.lighter(tonumber(line.color), 0.15), {}
  for reel, row in ipairs(line.reelCode) do points[2 * reel - 1], points[2 * reel] = reel - 0.5, row + 0.5 end
  return art.at(box.x + (box.w - step * reels) / 2, box.y + (box.h - step * (rows - 1.5)) / 2, {
    art.text { text = line.index + 1, x = reels / 2, y = -0.8, size = 1.45, fill = "#fff" },
    art.each(line.reelCode, function(lit, reel)
      return art.each(rows, function(row)
        return art.rect { x = reel - 0.94, y = row - 0.94, w = 0.88, h = 0.88, r = 0.16,
          fill = row - 1 == lit and color or "#ffffff", opacity = row - 1 ~= lit and 0.17 or nil }
      end)
    end),
    art.polygon { points = points, open = true, stroke = "#fff", strokeWidth = 0.13, opacity = 0.85 },
  }, { scale = step })
end

local function payLines(machine, box, rowCount)
  local count, u, rows = machine.data.maxLines, machine.unit, {}
  local lines = table.move(bake.json("shell/generic-data.json").paylines, 1, count, 1, {})
  for i = 1, rowCount do rows[i] = math.ceil(count / rowCount) end
  return { card(machine, box),
    grid(art.inset(box, 5 * u, 4 * u), lines, rows, 3.5 * u, function(line, cell) return lineDiagram(machine, line, cell) end) }
end

local PAGES = {
  [2] = {
    { "PAY TABLE", symbolPays },
    { "FEATURES & LINES", function(machine, box)
      return { featureColumns(machine, slice(box, 0, 0.62)), payLines(machine, slice(box, 0.635, 1), 2) }
    end },
  },
  [3] = {
    { "PAY TABLE", symbolPays },
    { "FEATURES", featureRows },
    { "PAY LINES", function(machine, box) return payLines(machine, box, 4) end },
  },
}

local function declareButtons(machine, pageWidth, h)
  local L = machine.layout
  local backY = L.PAYTABLE_BACK_TO_GAME_BTN_Y
  bake.texture("btn-paytable-back", pageWidth - 2 * L.PAYTABLE_BACK_TO_GAME_BTN_X, h, art.button(style.button(machine, "spin",
    { w = pageWidth - 2 * L.PAYTABLE_BACK_TO_GAME_BTN_X, h = h, text = "BACK TO GAME" })))

  -- The arrows' places differ a little from the back button's, and from each other; they are painted level with it.
  local w = pageWidth - L.PAYTABLE_PREV_PAGE_BTN_X - L.PAYTABLE_NEXT_PAGE_BTN_X
  local top = math.max(L.PAYTABLE_PREV_PAGE_BTN_Y, L.PAYTABLE_NEXT_PAGE_BTN_Y)
  local tall = h - 2 * (top - backY)
  for name, arrow in pairs { prev = { "left", L.PAYTABLE_PREV_PAGE_BTN_Y }, next = { "right", L.PAYTABLE_NEXT_PAGE_BTN_Y } } do
    for _, state in ipairs { "up", "disabled" } do
      local y = top - arrow[2]
      bake.texture(("btn-paytable-%s-%s"):format(name, state), w, y + tall,
        art.button(style.button(machine, "plain", { y = y, w = w, h = tall, sign = arrow[1], state = state })))
    end
  end
end

function payTable.declare(machine)
  local L, u = machine.layout, machine.unit
  local w, h = stage.w - 2 * L.POPUP_PAYTABLE_X, stage.h - 2 * L.POPUP_PAYTABLE_Y
  local buttonY, buttonHeight = L.PAYTABLE_BACK_TO_GAME_BTN_Y, 31 * u
  declareButtons(machine, w, buttonHeight)

  local top = math.max(0, 4 * u - L.POPUP_PAYTABLE_Y)
  local panel = { x = 0, y = top + 6 * u, w = w, h = buttonY + buttonHeight * 0.85 - top - 6 * u }
  local inside = { x = 13 * u, y = top + 29 * u, w = w - 26 * u, h = buttonY - top - 30 * u }
  for number, page in ipairs(PAGES[machine.descriptor.payTablePages]) do
    bake.texture("bkg-paytable-page-0" .. number, w, h, {
      style.panel(machine, panel, 0.4),
      style.heading(machine, { text = page[1], x = w / 2, y = top + 14.5 * u, w = 200 * u, h = 27 * u }),
      page[2](machine, inside),
    }, { atlas = false })
  end
end

return payTable
