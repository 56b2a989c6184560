-- The big- and mega-win animations: an opening that slams the title in, and a loop under which the amount counts up.

local L = bake.layout("common")

-- Drawn on a canvas that is as high as the screen, with x = 0 in its middle.
local HEIGHT = 320
local UNIT = stage.h / HEIGHT
local HALF = math.min(stage.w / UNIT, 520) / 2
local TITLE_Y = 104
local INTRO_FRAMES, LOOP_FRAMES = 6, 10

-- The view enlarges the frames four times. They carry as many pixels for that as keeps them about 400 high: sharp on
-- small screens, and affordable on large ones.
local DENSITY = math.max(2, math.min(4, math.floor(4 * 400 / (stage.h * stage.factor) + 0.5)))

local WINS = {
  ["big-win"] = {
    words = "BIG WIN", width = 350, arcs = 12, amountY = L.BIG_WIN_WINNINGS_Y_POS,
    light = "#ffb01f", beams = "#ffd23f", burst = { "#ff5d3c", "#c4122f" },
    letters = { outline = "#7a0c16" },
  },
  ["mega-win"] = {
    words = "MEGA WIN", width = math.min(404, 2 * HALF - 48), arcs = 20, amountY = L.MEGA_WIN_WINNINGS_Y_POS, gems = true,
    light = "#e03cff", beams = "#ff8cf5", burst = { "#b44dff", "#4b16b8" },
    letters = { outline = "#35076b" },
  },
}

local TITLE_BOX = { x = -215, y = -70, w = 430, h = 150 }

local function title(win)
  return art.layer(TITLE_BOX, art.headline(art.with(win.letters, { text = win.words, font = "Titan One", w = win.width,
    y = -4, arc = 9, tracking = 0.02, outlineWidth = 0.07, rim = art.GOLD, rimWidth = 0.04, depth = 0.1 })))
end

--- Light and a slowly turning burst behind the title; `grown` runs from 0 to 1.
local function halo(win, t, grown)
  return art.at(0, TITLE_Y + 8, {
    art.glow { rx = HALF * 0.98, ry = 220, color = win.light },
    art.rays { r = HALF * 0.99, count = 14, color = win.beams, opacity = 1, rotate = t * 360 / 14 },
    art.at(0, 0, art.at(0, 0, {
      art.star { r = 100, points = 18, inner = 0.8, stroke = art.GOLD, strokeWidth = 3.5, fill = art.radial(win.burst) },
    }, { rotate = -t * 360 / 18 }), { scale = 1.5, scaleY = 0.92 }),
    art.glow { rx = 130, ry = 62, color = "#fff2b0", opacity = 0.55 },
  }, { scale = grown })
end

--- Coins that leap from behind the title and fall. Each arc carries three, and each takes the place of the next in one
--- loop, so the motion joins. Coins further along than `reach` have not left yet.
local function fountain(win, t, reach)
  local random = art.random(7)
  return art.each(win.arcs, function(arc)
    local side = arc % 2 == 0 and 1 or -1
    local width = side * (HALF - 22) * (0.62 + 0.38 * arc / win.arcs)
    local lift, phase, r, tilt = random(170, 540), random(0, 1), random(11, 19), random(0, 180)
    return art.each(3, function(i)
      local u = (i - 1 + (t + phase) % 1) / 3
      if u > reach then return "" end
      local x, y = width * (1 - (1 - u) ^ 2.2), TITLE_Y + 10 - lift * u + (lift + 235) * u * u
      local size = r * math.min(1, 0.25 + u * 4)
      if win.gems and arc % 5 == 0 then
        return art.at(x, y, art.picture { name = "gem-stone", size = 2 * r }, { scale = size / r, rotate = tilt + u * 300 })
      end
      return art.coin { x = x, y = y, r = size, turn = phase + u * 1.4, rotate = tilt + u * 120 }
    end)
  end)
end

--- Heaps along the bottom edge, and shade where the amount stands.
local function floor(win, risen)
  return {
    art.glow { y = win.amountY / UNIT, rx = 205, ry = 62, color = "#12041f" },
    art.glow { y = win.amountY / UNIT, rx = 170, ry = 50, color = "#12041f" },
    art.at(0, HEIGHT + 8 + 70 * (1 - risen), art.layer({ x = -215, y = -70, w = 430, h = 80 }, {
      art.coinHeap { x = -118, w = 180, h = 42, r = 13, seed = 2 },
      art.coinHeap { x = 118, w = 180, h = 42, r = 13, seed = 3 },
      art.coinHeap { w = 250, h = win.gems and 58 or 50, r = 14, seed = 1 },
    })),
  }
end

local function glints(t)
  return art.sparkles({ x = -195, y = 36, w = 390, h = 125 }, { count = 16, r = 17, t = t, seed = 4 })
    .. art.sparkles({ x = -170, y = 276, w = 340, h = 36 }, { count = 7, r = 13, t = t, seed = 9 })
end

local TITLE_SCALES = { 0.25, 0.7, 1.16, 1.02, 0.94, 0.99 }

local function opening(win, t, index)
  local grown = math.min(1, index / 3)
  return {
    halo(win, t, grown),
    index >= 3 and index <= 5 and art.ellipse { y = TITLE_Y, rx = HALF * (0.2 * index - 0.05), ry = 44 * index - 30,
      stroke = "#fff8d0", strokeWidth = 26 - 4.5 * index, opacity = 1.6 - 0.27 * index },
    fountain(win, t, (index - 1.5) / 4.5),
    floor(win, math.min(1, index / 4)),
    art.at(0, TITLE_Y, title(win), { scale = math.min(TITLE_SCALES[index], 2 * HALF / win.width),
      rotate = index < 3 and 9 * index - 24 or nil }),
    index == 3 and art.glow { y = TITLE_Y, rx = HALF, ry = 150, opacity = 0.75 },
    index > 3 and glints(t),
  }
end

local function loop(win, t)
  return {
    halo(win, t, 1),
    fountain(win, t, 1),
    floor(win, 1),
    art.at(0, TITLE_Y, { title(win), art.shine(TITLE_BOX, title(win), t * 1.3) },
      { scale = 1 + 0.025 * math.sin(2 * math.pi * t) }),
    glints(t),
  }
end

local function frames(prefix, count, draw)
  local scale = UNIT * DENSITY / 4
  for index = 1, count do
    bake.texture(("%s%03d@%dx"):format(prefix, index, DENSITY), 2 * HALF * scale, HEIGHT * scale,
      art.at(HALF * scale, 0, draw((index - 1) / count, index), { scale = scale }), { atlas = false })
  end
end

for name, win in pairs(WINS) do
  frames("bkg-" .. name .. "-set-01-frame-", INTRO_FRAMES, function(t, index) return opening(win, t, index) end)
  frames("bkg-" .. name .. "-set-02-frame-", LOOP_FRAMES, function(t) return loop(win, t) end)
end
