local brand = require "brand"

local function titleScreen(logoBox)
  return { brand.backdrop(stage, { coins = true, y = (logoBox.y + logoBox.h / 2) / stage.h }), brand.logo(logoBox) }
end

-- The lower part stays free for the first start's progress bar and messages. The game opens this one by its file name.
bake.texture("bkg-splash-screen", stage.w, stage.h,
  titleScreen { x = stage.w * 0.1, y = stage.h * 0.04, w = stage.w * 0.8, h = stage.h * 0.62 }, { atlas = false })

-- The waiting wheel turns below the logo.
bake.texture("bkg-main-preloader", stage.w, stage.h,
  titleScreen { x = stage.w * 0.1, y = stage.h * 0.03, w = stage.w * 0.8, h = stage.h * 0.55 }, { opaque = true })
