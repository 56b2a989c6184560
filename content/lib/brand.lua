-- The game's own look: its logo, and the festive backdrop behind the splash and the shell's screens.

local brand = { PURPLE = "#43208c", NIGHT = "#170838" }

local function reelWindow()
  return {
    art.panel { x = -195, y = -82, w = 390, h = 170, r = 44, rimWidth = 12, color = "#a3122a" },
    art.each(3, function(i)
      local x = (i - 2) * 110
      return {
        art.rect { x = x - 51, y = -54, w = 102, h = 108, r = 15, stroke = "#4a0612", strokeWidth = 3,
          fill = { { 0, "#b9a6c9" }, { 0.25, "#fff" }, { 0.75, "#fff" }, { 1, "#b9a6c9" } } },
        art.text { text = "7", font = "Titan One", x = x, y = -1, h = 90, fill = { "#ff7a66", "#e8162b", "#a80a1e" },
          outline = "#ffd23f", outlineWidth = 0.045, rim = "#4a0612", rimWidth = 0.035, depth = 0.03 },
      }
    end),
  }
end

local COINS = { -- x, y, radius, turn, tilt; mirrored on the other side
  { 250, 165, 44, 0.09, 25 }, { 335, 215, 33, 0.15, -35 }, { 345, 110, 26, 0.12, 50 }, { 425, 185, 21, 0.07, 10 },
  { 255, 62, 19, 0.16, -20 },
}

--- The logo, as large as fits the box. It is 5 wide to 3 high.
function brand.logo(box)
  local word = { font = "Titan One", outline = "#3b0a63", outlineWidth = 0.075, rim = art.GOLD, rimWidth = 0.035,
    depth = 0.09, tracking = 0.015 }
  local coins = art.each(COINS, function(c) return art.coin { x = c[1], y = c[2], r = c[3], turn = c[4], rotate = c[5] } end)
  return art.fit(box, 1000, 600, art.at(500, 0, {
    coins, art.at(0, 0, coins, { flip = true }),
    art.at(0, 108, reelWindow()),
    art.ribbon { y = 545, w = 470, h = 84, text = "CASINO SLOTS", style = { tracking = 0.1, fill = art.WHITE_LETTERS } },
    art.headline(art.with(word, { text = "ROVUV", y = 418, w = 590, fill = { "#ffffff", "#bff0ff", "#38b6ff" } })),
    art.headline(art.with(word, { text = "KORVANA", y = 262, w = 900, arc = 15 })),
    art.sparkle { x = -385, y = 228, r = 42 }, art.sparkle { x = 292, y = 218, r = 30 },
    art.sparkle { x = 232, y = 372, r = 26 }, art.sparkle { x = -160, y = 40, r = 24 },
  }))
end

--- Purple light with rays and glints, filling the box. Options: `y`, the share of the height at which the rays meet,
--- and `coins` (true) for heaps in the lower corners.
function brand.backdrop(box, o)
  o = o or {}
  local w, h, random = box.w, box.h, art.random(5)
  local y = h * (o.y or 0.44)
  return art.at(box.x or 0, box.y or 0, {
    art.rect { w = w, h = h, fill = art.radial({ "#a43fe0", "#5a21ad", "#2a0f63", brand.NIGHT }, 0.5, y / h, 0.8) },
    art.rays { x = w / 2, y = y, r = w * 0.7, count = 20, color = "#ffc4ff", opacity = 0.26 },
    art.each(34, function(i)
      return art.glow { x = random(0, w), y = random(0, h), r = h * random(0.02, 0.07), opacity = random(0.15, 0.45),
        color = ({ "#ff7ad9", "#ffd45c", "#7ac8ff" })[i % 3 + 1] }
    end),
    art.glow { x = w / 2, y = y, rx = h * 0.7, ry = h * 0.5, color = "#ffb8f0", opacity = 0.4 },
    art.sparkles({ w = w, h = h }, { count = 30, r = h * 0.02, seed = 3 }),
    art.vignette({ w = w, h = h }, 0.5),
    o.coins and art.each(2, function(side)
      return art.coinHeap { x = w * (side == 1 and 0.04 or 0.96), y = h * 1.04, w = w * 0.46, h = h * 0.26, r = h * 0.04,
        seed = side }
    end),
  })
end

return brand
