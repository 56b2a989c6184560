-- The four pop-ups about a machine's download. They are drawn in the iPad's units, which the phones show at about half.

local unit = stage.isPad and 1 or 0.492 * stage.virtual.scale
local PANEL = { w = 900, h = 610 }
local BUTTON = stage.isPad and { w = 300, h = 88 } or { w = 148 * stage.virtual.scale, h = 42 * stage.virtual.scale }

local function background(name, s)
  local box = { w = PANEL.w * unit, h = PANEL.h * unit }
  local coins = art.coinHeap { x = 50, y = 625, w = 300, h = 105, r = 26, seed = 2 }
  bake.doubled(name, box.w, box.h, art.fit(box, PANEL.w, PANEL.h, {
    art.panel { y = 14, w = PANEL.w, h = PANEL.h - 14, color = s.color, content = {
      art.rays { x = 450, y = 90, r = 620, count = 22, color = "#ffc4ff", opacity = 0.16 },
      art.sparkles({ x = 30, y = 40, w = 840, h = 110 }, { count = 12, r = 14, seed = 4 }),
      coins, art.at(PANEL.w, 0, coins, { flip = true }),
    } },
    art.plate { x = 44, y = s.top or 172, w = 812, h = 396 - (s.top or 172), r = 30, rimWidth = 3, opacity = 0.7 },
    art.ribbon { x = 450, y = 102, w = 560, h = 100, text = s.title, color = s.ribbon, style = { size = 62 } },
    art.picture { name = s.picture, x = 108, y = 98, size = 104, rotate = -10, shadow = true },
  }))
end

background("bkg-download-game", { title = "NEW GAME", picture = "slot-machine" })
background("bkg-download-wait", { title = "ON ITS WAY", picture = "hourglass-not-done", ribbon = art.BLUE })
background("bkg-download-error", { title = "OOPS!", picture = "warning" })
background("bkg-remove-game", { title = "MAKE ROOM", picture = "wastebasket", top = 160 })

for name, look in pairs {
  ["btn-download"] = { text = "DOWNLOAD", color = art.GREEN },
  ["btn-remove-game-up"] = { text = "REMOVE", color = art.RED },
  ["btn-remove-game-cancel-up"] = { text = "CANCEL", color = art.BLUE },
} do
  bake.texture(name, BUTTON.w, BUTTON.h, art.button(art.with(BUTTON, look)))
end
