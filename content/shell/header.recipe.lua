-- The bar over the lobby and the machines, and what else the shell lends to them.

local dialog, progress = require "dialog", require "progress"
local H, C = bake.layout("header"), bake.layout("common")

-- The balance stands in the middle of the bar, which gives the bar its height.
local middle = H.BALANCE_VIEW_Y + H.BALANCE_VIEW_TEXT_HEIGHT / 2
local height = 2 * middle
local edge, buttonHeight = height * 0.06, height - 2 * H.BUY_BUTTON_Y - height * 0.03

local plate = { x = H.BALANCE_VIEW_X + height * 0.55, y = middle - height * 0.34, h = height * 0.66 }
plate.w = H.BALANCE_VIEW_X + H.BALANCE_VIEW_TEXT_WIDTH + height * 0.24 - plate.x

bake.texture("bkg-header", stage.w, height, {
  art.rect { w = stage.w, h = height, fill = { { 0, "#6a35c8" }, { 0.12, "#4c2399" }, { 0.6, "#33156f" }, { 1, "#1f0b4a" } } },
  art.glow { x = stage.w / 2, y = 0, rx = stage.w * 0.4, ry = height, color = "#c77dff", opacity = 0.45 },
  art.rect { y = height - edge * 1.4, w = stage.w, h = edge * 1.4, fill = "#1a0800" },
  art.rect { y = height - edge * 1.15, w = stage.w, h = edge * 0.9, fill = art.GOLD },
  art.plate(art.with(plate, { r = height })),
  art.coin { x = plate.x + height * 0.05, y = middle - height * 0.015, r = height * 0.4, rotate = -10 },
  art.sparkle { x = plate.x - height * 0.17, y = middle - height * 0.24, r = height * 0.17 },
})

dialog.button("btn-buy-coins", { w = height * 2.9, h = buttonHeight, text = "BUY COINS" })
dialog.button("btn-lobby", { w = H.FB_PROFILE_PIC_WITH_LOBBY_BTN_X - 1.8 * H.BACK_TO_LOBBY_X, h = buttonHeight,
  text = "LOBBY", color = art.PURPLE })
dialog.button("btn-settings", { w = buttonHeight, h = buttonHeight, color = art.PURPLE, face = function(box, dark)
  local r = buttonHeight * 0.2
  local function cog(paint, extra)
    return art.each(4, function(i)
      return art.at(0, 0, art.rect { x = -r * 0.27 - extra, y = -r * 1.38 - extra, w = r * 0.54 + 2 * extra,
        h = r * 2.76 + 2 * extra, r = r * 0.14 + extra, fill = paint }, { rotate = 45 * i })
    end) .. art.circle { r = r + extra, fill = paint }
  end
  return art.at(box.x + box.w / 2, box.y + box.h / 2,
    { cog(dark, r * 0.2), cog("#fff", 0), art.circle { r = r * 0.48, fill = dark } })
end })

-- The profile picture: a ground, a mask with round corners, and a rim.
local side = H.FB_PROFILE_PIC_WIDTH + 2 * H.FB_PROFILE_PIC_MASK_X
local picture = art.with(art.inset({ w = side, h = side }, side * 0.08), { r = side * 0.2 })
bake.texture("bkg-header-fbpic", side, side, art.rect(picture, { fill = "#1c1030" }))
bake.texture("obj-fbpic-mask", side, side, art.rect(picture, { fill = "#fff" }))
bake.texture("obj-fbpic-overlay", side, side, art.rect(picture, { stroke = art.GOLD, strokeWidth = side * 0.06 }))

progress("spr-xp-track", "spr-xp-bar", H.XPVIEW_FILL_WIDTH, H.XPVIEW_FILL_HEIGHT)
progress("bkg-progress-bar", "obj-progress-bar", C.PRELOADER_PROGRESS_WIDTH, C.PRELOADER_PROGRESS_HEIGHT)

bake.sound("btn-click", { tempo = 900, tail = 0.4, { "marimba", "G5 !D6" }, { "woodblock", "C6", volume = 0.5 } })
bake.sound("btn-buy-coins", { tempo = 800, tail = 0.7, { "glockenspiel", "G5 C6 E6 !G6:2" },
  { "marimba", "C5:2 G5:3", volume = 0.7 } })

bake.data("generic-data.json")
