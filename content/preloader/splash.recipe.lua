local brand, dialog = require "brand", require "dialog"
local L, u = bake.layout("shell"), dialog.unit

local function titleScreen(logoBox, under)
  local w, h = stage.w, stage.h
  return {
    brand.backdrop(stage, { y = (logoBox.y + logoBox.h / 2) / stage.h }),
    brand.logo(logoBox),
    under or false,
    art.each(2, function(side)
      return art.coinHeap { x = w * (side == 1 and 0.04 or 0.96), y = h * 1.04, w = w * 0.46, h = h * 0.26, r = h * 0.04,
        seed = side }
    end),
  }
end

-- The first start writes its progress and its errors across the lower part, on a plate of their own: the glints of the
-- backdrop would otherwise cross the words, and the words need the dark behind them to be read on a phone.
local progressTop = L.INITIAL_SETUP_DOWNLOAD_PROGRESS_CONTAINER_Y
local errorTop = L.INITIAL_SETUP_DOWNLOAD_ERROR_CONTAINER_Y
local top = math.min(progressTop, errorTop) - 6 * u
local bottom = math.max(progressTop + L.INITIAL_SETUP_PROGRESS_BAR_Y + L.INITIAL_SETUP_PROGRESS_BAR_HEIGHT,
  errorTop + math.max(L.INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_Y, L.INITIAL_SETUP_LOW_DISK_SPACE_RELOAD_BTN_Y) + 34 * u)
  + 8 * u
local status = { x = stage.w * 0.07, y = top, w = stage.w * 0.86, h = bottom - top }

-- The game opens this one by its file name.
bake.texture("bkg-splash-screen", stage.w, stage.h,
  titleScreen({ x = stage.w * 0.1, y = stage.h * 0.04, w = stage.w * 0.8, h = math.min(stage.h * 0.62, top - stage.h * 0.05) },
    {
      art.shadow(status, art.rect(status, { r = 14 * u }), { blur = 6 * u, dy = 2 * u, opacity = 0.6 }),
      dialog.row(status),
    }), { atlas = false })

-- The waiting wheel turns below the logo.
bake.texture("bkg-main-preloader", stage.w, stage.h,
  titleScreen { x = stage.w * 0.1, y = stage.h * 0.03, w = stage.w * 0.8, h = stage.h * 0.55 }, { opaque = true })
