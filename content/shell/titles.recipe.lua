-- The picture behind each machine's and mini-game's progress bar. It shows while their own stores are still empty.

local themes = require "themes"

local w, h = stage.w, stage.h
for _, theme in ipairs(themes.all()) do
  bake.texture(theme.machine.preloaderTexture, w, h, {
    themes.scene(theme, stage),
    art.rays { x = w / 2, y = h * 0.36, r = h * 0.7, opacity = 0.55 },
    art.glow { x = w / 2, y = h * 0.36, r = h * 0.4, color = theme.palette.light, opacity = 0.8 },
    art.vignette(stage, 0.45),
    art.rect { y = h * 0.7, w = w, h = h * 0.3, fill = { art.alpha(theme.palette.dark, 0), art.alpha(theme.palette.dark, 0.9) } },
    themes.picture(theme, { name = theme.mascot, x = w / 2, y = h * 0.35, size = h * 0.5, shadow = true, outline = "#fff",
      outlineWidth = 0.012 }),
    themes.headline(theme, { text = theme.title, x = w / 2, y = h * 0.69, w = math.min(w * 0.86, h * 1.25), h = h * 0.22,
      rim = theme.rim or art.GOLD, rimWidth = 0.025 }),
  }, { opaque = true })
end
