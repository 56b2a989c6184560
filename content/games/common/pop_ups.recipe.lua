-- The five-of-a-kind pop-up and the two that speak of the balance. Their buttons are centred on the screen, and their
-- panels too, so every size follows from a position in the layout table.

local L = bake.layout("common")

local function centredWidth(left) return stage.w - 2 * left end
local function centredHeight(top) return stage.h - 2 * top end

local BUTTON_HEIGHT = stage.isPad and 88 or 42 * stage.virtual.scale
local CLOSE_SIZE = stage.isPad and 72 or 34 * stage.virtual.scale

bake.buttons("btn-ok", { w = centredWidth(L.FIVE_OF_A_KIND_OK_BTN_X), h = BUTTON_HEIGHT, text = "OK" }, { "up" })
bake.buttons("btn-popup-buy-coins", { w = centredWidth(L.LOW_BALANCE_BUY_BTN_X), h = BUTTON_HEIGHT, text = "BUY COINS" },
  { "up" })
bake.buttons("btn-popup-close", { w = CLOSE_SIZE, h = CLOSE_SIZE, r = CLOSE_SIZE, sign = "close", color = art.RED }, { "up" })

local function fiveOfAKind()
  local h = 2 * (L.FIVE_OF_A_KIND_OK_BTN_Y + BUTTON_HEIGHT * 1.4 - L.SCREEN_CENTER_Y)
  local w, u = h * 1.36, h / 100
  local x, y = w / 2, h / 2 + L.FIVE_OF_A_KIND_SYMBOL_Y - L.SCREEN_CENTER_Y
  local coins = art.each({ { 36, -6, 6.5, 0.08, 20 }, { 48, 6, 5, 0.14, -30 }, { 37, 14, 4.2, 0.11, 60 }, { 52, -12, 3.6, 0.16, 5 } },
    function(c) return art.coin { x = c[1] * u, y = c[2] * u, r = c[3] * u, turn = c[4], rotate = c[5] } end)
  local heap = { y = h, w = 52 * u, h = 22 * u, r = 4.6 * u }
  bake.texture("bkg-popup-5-in-a-row", w, h, {
    art.panel { x = 4 * u, y = 9 * u, w = w - 8 * u, h = h - 9 * u, content = {
      art.rays { x = x, y = y, r = w * 0.62, count = 16, color = "#ffd97a", opacity = 0.6 },
      art.glow { x = x, y = y, r = 40 * u, color = "#fff0b8" },
      art.coinHeap(art.with(heap, { x = 18 * u })), art.coinHeap(art.with(heap, { x = w - 18 * u, seed = 2 })),
    } },
    art.at(x, y, { coins, art.at(0, 0, coins, { flip = true }) }),
    art.sparkles({ x = 12 * u, y = 28 * u, w = w - 24 * u, h = 50 * u }, { count = 14, r = 3.6 * u, seed = 6 }),
    art.ribbon { x = x, y = 13 * u, w = w, h = 23 * u, text = "5 OF A KIND!" },
  }, { atlas = false })
end

local function balancePopUp(name, key, s)
  local w, h = centredWidth(L[key .. "_BKG_X"]), centredHeight(L[key .. "_BKG_Y"])
  local u = h / 100
  local room = { x = 9 * u, y = 25 * u, w = w - 18 * u, h = L[key .. "_BUY_BTN_Y"] - L[key .. "_BKG_Y"] - 28 * u }
  local x, y = room.x + 21 * u, room.y + room.h / 2
  bake.texture(name, w, h, {
    art.panel { w = w, h = h, content = art.rays { x = x, y = y, r = 42 * u, color = "#ffc4ff", opacity = 0.4 } },
    art.ribbon { x = w / 2, y = 15 * u, w = w * 0.7, h = 19 * u, text = s.title, color = s.color },
    art.at(x, y, s.picture, { scale = u }),
    art.paragraph { box = { x = room.x + 46 * u, y = room.y, w = room.w - 46 * u, h = room.h }, size = 7.4 * u, text = s.text },
  }, { atlas = false })
end

fiveOfAKind()

balancePopUp("bkg-popup-lowbalance", "LOW_BALANCE", {
  title = "LOW ON COINS",
  color = art.ORANGE,
  text = "Your balance is short of this bet. Buy more coins, or close to spin with a lower bet.",
  picture = {
    art.picture { name = "money-bag", y = -3, size = 36, shadow = true },
    art.coinHeap { x = 9, y = 18, w = 22, h = 7, r = 4.4 },
  },
})

balancePopUp("bkg-popup-zerobalance", "ZERO_BALANCE", {
  title = "OUT OF COINS",
  text = "You do not have enough coins for a spin. Top up to keep the reels turning!",
  picture = art.picture { name = "purse", size = 38, shadow = true },
})
