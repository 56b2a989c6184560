-- The coin shop. Its rows come from the table that the game sells by, and lie under the view's radio buttons.

local dialog = require "dialog"
local L, u = bake.layout("shell"), dialog.unit
local packages = bake.coinPackages()

local rowHeight, rowWidth = L.IAP_CHOICE_RADIO_HEIGHT, L.IAP_CHOICE_RADIO_WIDTH
local left, top = L.IAP_CHOICE_RADIO_X - 7 * u, L.IAP_CLOSE_Y - 8 * u
local w, h = dialog.centredFrom(left, top)

-- In a row's own coordinates.
local strip = art.inset({ w = rowWidth, h = rowHeight }, 5 * u, 1.4 * u)
local middle, socket = rowHeight / 2, rowHeight * 0.27
local markX = L.IAP_CHOICE_ITEM_ICON_OFFSET_X + L.IAP_CHOICE_RADIO_GAP
local PRIZES = { "crown", "gem-stone", "trophy", "money-bag", "wrapped-gift" }

local function row(package, index)
  local function at(share) return rowWidth * share end
  local prize = { x = at(0.125), y = middle }
  return {
    dialog.row(strip),
    art.circle { x = markX, y = middle, r = socket, fill = { "#07020f", "#2b1656" }, stroke = { "#9a6a1c", "#f3cd6b" },
      strokeWidth = 1.3 * u },
    PRIZES[index] and art.picture(art.with(prize, { name = PRIZES[index], size = rowHeight * 0.8, shadow = true }))
      or art.coin(art.with(prize, { r = rowHeight * 0.32 })),
    art.text { text = art.grouped(package.baseCoins), x = at(0.345), y = middle, size = 15.5 * u, align = "right",
      fill = "#d9c8ff", outline = "#1a0838" },
    art.rect { x = at(0.365), y = middle - 9 * u, w = at(0.125), h = 18 * u, r = 9 * u, fill = art.ramp(art.RED),
      stroke = "#ffd9a0", strokeWidth = u },
    art.text { text = ("+%d%%"):format(package.bonusPercent), x = at(0.4275), y = middle, w = at(0.105), size = 13 * u,
      outline = "#6b0a14" },
    art.headline { text = art.grouped(package.finalCoins), x = at(0.735), y = middle, size = 22 * u, w = at(0.235),
      align = "right" },
    art.coin { x = at(0.766), y = middle, r = 9.5 * u },
    art.plate { x = at(0.815), y = middle - 11.5 * u, w = at(0.16), h = 23 * u, r = 12 * u, color = "#1f7a2e" },
    art.text { text = package.displayPrice, x = at(0.895), y = middle, size = 16 * u, w = at(0.135), outline = "#08300f" },
  }
end

local rowsX, rowsY = L.IAP_CHOICE_RADIO_X - left, L.IAP_CHOICE_ITEM_Y_SHIFT - top
local HEADINGS = { { "COINS", 0.29 }, { "BONUS", 0.4275 }, { "YOU GET", 0.66 }, { "PRICE", 0.895 } }
local floor = h - 9 * u

bake.doubled("bkg-popup-coins-packages", w, h, art.at(0, 0, {
  dialog.panel(w, h, nil, {
    art.headline { text = "COIN SHOP", font = "Titan One", x = w / 2, y = rowsY * 0.44, h = rowsY * 0.5 },
    art.each(2, function(side)
      local way = side == 1 and -1 or 1
      return {
        art.coin { x = w / 2 + way * 122 * u, y = rowsY * 0.44, r = 13 * u, turn = 0.08, rotate = way * 20 },
        art.coinHeap { x = w / 2 + way * w * 0.33, y = floor, w = w * 0.25, h = 26 * u, r = 9 * u, seed = side },
      }
    end),
    art.each(HEADINGS, function(heading)
      return art.text { text = heading[1], x = rowsX + rowWidth * heading[2], y = rowsY - 6 * u, size = 10.5 * u,
        tracking = 0.06, fill = "#e6d8ff" }
    end),
    art.each(packages, function(package, i)
      return art.at(rowsX, rowsY + (i - 1) * L.IAP_CHOICE_ITEM_Y_DELTA, row(package, i))
    end),
  }),
}))

-- The mark is placed by its centre, so its picture reaches as far to the left and up as the row does the other way.
local centreY = middle + L.IAP_CHOICE_ITEM_ICON_OFFSET_Y
local reachX = rowWidth - markX
bake.texture("obj-radio-sphere", 2 * reachX, 2 * centreY, art.at(reachX - markX, 0, {
  art.rect(strip, { r = 10 * u, fill = "#ffd84d24" }),
  art.rect(strip, { r = 10 * u, stroke = art.GOLD_LETTERS, strokeWidth = 2.2 * u }),
  art.stud { x = markX, y = middle, r = socket, color = "#4fd12a" },
  art.sign { name = "check", x = markX, y = middle, size = socket * 1.45, outline = "#12500a" },
}))

dialog.button("btn-popup-buy-coins", { w = stage.w - 2 * L.IAP_BUY_X, h = top + floor - L.IAP_BUY_Y - u, text = "BUY COINS" })
local close = stage.isPad and 64 or 30 * u
dialog.button("btn-close-coin-package", { w = close, h = close, r = close, sign = "close", color = art.RED })
