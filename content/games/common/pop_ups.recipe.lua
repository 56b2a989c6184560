-- The five-of-a-kind pop-up and the two that speak of the balance. Their buttons are centred on the screen, and their
-- panels too, so every size follows from a position in the layout table.

local c = require "cartoon"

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
    function(at) return art.coin { x = at[1] * u, y = at[2] * u, r = at[3] * u, turn = at[4], rotate = at[5] } end)
  local heap = { y = h, w = 52 * u, h = 22 * u, r = 4.6 * u }
  bake.texture("bkg-popup-5-in-a-row", w, h, {
    art.panel { x = 4 * u, y = 9 * u, w = w - 8 * u, h = h - 9 * u, content = {
      art.rays { x = x, y = y, r = w * 0.62, count = 16, color = "#ffd97a", opacity = 0.6 },
      art.glow { x = x, y = y, r = 40 * u, color = "#fff0b8" },
      art.coinHeap(art.with(heap, { x = 18 * u })), art.coinHeap(art.with(heap, { x = w - 18 * u, seed = 2 })),
    } },
    art.star { x = x, y = y, r = 27 * u, points = 20, inner = 0.88, stroke = "#7a4205", strokeWidth = 0.6 * u },
    art.circle { x = x, y = y, r = 22 * u, fill = art.radial { "#fffdf0", "#fff3c9", "#f5c66a" }, stroke = "#a8620a",
      strokeWidth = 0.7 * u },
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

local SACK = art.at(0, 0, {
  c.shape("M-12-22-24-42Q-16-48-8-41Q0-50 8-41Q16-48 24-42L12-22Z", "#d99a52"),
  c.shape(c.twin("M0-26L12-26Q38-8 40 22Q40 42 0 42"), "#e0a55c", c.both(c.line("M6-22Q10-14 16-10", 1.3, "#8a5420"))),
  c.rod("M-14-24H14M8-23Q22-22 26-12", 4, art.RED), art.coin { y = 13, r = 16 },
}, { scale = 0.4 })

local EMPTY_CHEST = art.at(0, 0, {
  c.shape("M-36-4-42-30Q-40-42-26-42H26Q40-42 42-30L36-4Z", c.GOLD),
  c.shape("M-30-6-35-29Q-34-35-25-35H25Q34-35 35-29L30-6Z", "#b5243f"),
  c.shape("M-36-6H36L45 10H-45Z", "#3a1c10"),
  c.line("M-35-34-10-33M-35-34-14-20M-35-34-28-10M-20-33Q-24-30-22-25Q-29-25-31-19", 0.9, "#fff", 0.8),
  c.shape("M-45 10H45L41 43H-41Z", c.WOOD, c.line("M-45 24H45M-45 34H45", 1, "#5a2f10")),
  c.both(c.shape("M33 10H45L41 43H31Z", c.GOLD)), c.shape(c.box(-47, 7, 94, 8, 2), c.GOLD),
  c.shape(c.twin("M0 10L9 10L9 25L0 32"), c.GOLD), c.flat(c.oval(0, 18, 3) .. "M-1.6 18H1.6V26H-1.6Z", c.INK),
}, { scale = 0.42 })

fiveOfAKind()

balancePopUp("bkg-popup-lowbalance", "LOW_BALANCE", {
  title = "LOW ON COINS",
  color = art.ORANGE,
  text = "Your balance is short of this bet. Buy more coins, or close to spin with a lower bet.",
  picture = {
    SACK,
    art.coinHeap { x = 11, y = 20, w = 22, h = 7, r = 4.4 },
  },
})

balancePopUp("bkg-popup-zerobalance", "ZERO_BALANCE", {
  title = "OUT OF COINS",
  text = "You do not have enough coins for a spin. Top up to keep the reels turning!",
  picture = EMPTY_CHEST,
})
