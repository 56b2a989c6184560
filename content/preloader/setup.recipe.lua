-- What is shown before the shell's own art has arrived: the first start's bar and button, the waiting wheel, and the
-- question on a damaged saved game.

local dialog, progress = require "dialog", require "progress"
local L, u = bake.layout("shell"), dialog.unit

progress("bkg-progress-bar-track", "obj-progress-bar-track", L.INITIAL_SETUP_PROGRESS_BAR_WIDTH,
  L.INITIAL_SETUP_PROGRESS_BAR_HEIGHT)

dialog.button("btn-try-again", { text = "TRY AGAIN", h = 34 * u,
  w = L.INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_WIDTH - 2 * L.INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_X })

-- A ring of coins that shrink along their trail. The wheel turns anticlockwise.
local COINS, size = 10, 64 * u
bake.texture("obj-waiting-wheel", size, size, art.at(size / 2, size / 2, {
  art.circle { r = size * 0.35, stroke = "#12052e", strokeWidth = size * 0.29, opacity = 0.7 },
  art.each(COINS, function(i)
    local angle, share = -2 * math.pi * i / COINS, i / COINS
    return art.coin { x = size * 0.35 * math.sin(angle), y = -size * 0.35 * math.cos(angle),
      r = size * (0.035 + 0.085 * share), turn = 0, rotate = math.deg(angle) }
  end),
}))

-- The question when the saved game on the device is damaged, which comes before the shell's art does. The view writes
-- what going back to the last good copy would mean.
local w, h = dialog.centredFrom(L.RECORDS_DAMAGED_BKG_X, L.RECORDS_DAMAGED_BKG_Y)
local words = { x = L.RECORDS_DAMAGED_TEXT_X - L.RECORDS_DAMAGED_BKG_X, w = L.RECORDS_DAMAGED_TEXT_WIDTH }
local textTop = L.RECORDS_DAMAGED_TEXT_Y - L.RECORDS_DAMAGED_BKG_Y
bake.doubled("bkg-popup-records-damaged", w, h, dialog.panel(w, h, "SAVED GAME", {
  dialog.emblem("floppy-disk", w * 0.2, (62 * u + L.RECORDS_DAMAGED_BTN_Y - L.RECORDS_DAMAGED_BKG_Y) / 2, 84 * u),
  art.headline { text = "We can't open your save", box = art.with(words, { y = textTop - 31 * u, h = 25 * u }) },
}))
dialog.button("btn-go-back", { text = "GO BACK" })
dialog.button("btn-start-anew", { text = "START ANEW" })
dialog.button("btn-start-anew-instead", { text = "START ANEW", color = dialog.SLATE })
-- Starting anew is asked once more.
dialog.button("btn-start-anew-sure", { text = "START ANEW", color = art.RED })
dialog.button("btn-start-anew-cancel", { text = "CANCEL", color = dialog.SLATE })
