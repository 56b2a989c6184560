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

-- The first start writes its progress and its errors across the lower part. A shade darkens it, so that the words can be
-- read on a phone and the glints of the backdrop do not cross them; being soft, it also suits the picture when empty.
local progressTop = L.INITIAL_SETUP_DOWNLOAD_PROGRESS_CONTAINER_Y
local errorTop = L.INITIAL_SETUP_DOWNLOAD_ERROR_CONTAINER_Y
local top = math.min(progressTop, errorTop)
local bottom = math.max(progressTop + L.INITIAL_SETUP_PROGRESS_BAR_Y + L.INITIAL_SETUP_PROGRESS_BAR_HEIGHT,
  errorTop + math.max(L.INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_Y, L.INITIAL_SETUP_LOW_DISK_SPACE_RELOAD_BTN_Y) + 34 * u)
local shade = art.ellipse { x = stage.w / 2, y = (top + bottom) / 2, rx = stage.w * 0.6, ry = (bottom - top) * 1.1,
  fill = art.radial { { 0, art.alpha(brand.NIGHT, 0.85) }, { 0.55, art.alpha(brand.NIGHT, 0.75) },
    { 1, art.alpha(brand.NIGHT, 0) } } }

-- The game opens this one by its file name, and shows it as soon as it starts.
bake.texture("bkg-splash-screen", stage.w, stage.h,
  titleScreen({ x = stage.w * 0.1, y = stage.h * 0.04, w = stage.w * 0.8, h = math.min(stage.h * 0.62, top - stage.h * 0.06) },
    shade), { atlas = false })

-- The waiting wheel turns below the logo.
bake.texture("bkg-main-preloader", stage.w, stage.h,
  titleScreen { x = stage.w * 0.1, y = stage.h * 0.03, w = stage.w * 0.8, h = stage.h * 0.55 }, { opaque = true })
