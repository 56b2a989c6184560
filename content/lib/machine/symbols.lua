-- Symbols in three ranks, and the win clips of the special ones. All are drawn from -50 to 50 either way.

local style = require "machine.style"
local themes = require "themes"

local symbols = { WILD = 0, SCATTER = 1, BONUS = 2, X_WILD = 3, MULTIPLIER = 4, FIRST_HIGH = 100, FIRST_LOW = 200 }

local CELL = { x = -50, y = -50, w = 100, h = 100 }
local ABOVE_RIBBON = art.with(CELL, { h = 90 })
local CLIP_FRAMES = 16
-- Leaves room for shadows within the cell, and keeps the hidden rows out of sight: the reels show a little of them.
local FILL = 0.97

local SPECIALS = {
  [symbols.WILD] = { key = "wild", word = "WILD" },
  [symbols.SCATTER] = { key = "scatter", word = "FREE SPINS" },
  [symbols.BONUS] = { key = "bonus", word = "BONUS" },
  [symbols.X_WILD] = { key = "xWild", word = "%gx WILD" },
  [symbols.MULTIPLIER] = { key = "multiplier", word = "MULTIPLIER" },
}

local PLAQUES = {
  square = "M-31-47H31Q47-47 47-31V31Q47 47 31 47H-31Q-47 47-47 31V-31Q-47-47-31-47Z",
  round = "M0-47A47 47 0 0 1 0 47A47 47 0 0 1 0-47Z",
  octagon = "M-26-47H26L47-26V26L26 47H-26L-47 26V-26Z",
  hexagon = "M-22-45H22Q26-45 28-41L48-4Q50 0 48 4L28 41Q26 45 22 45H-22Q-26 45-28 41L-48 4Q-50 0-48-4L-28-41Q-26-45-22-45Z",
  shield = "M0-48Q22-40 45-43V6Q43 36 0 49Q-43 36-45 6V-43Q-22-40 0-48Z",
  notched = "M-34-47H34A13 13 0 0 0 47-34V34A13 13 0 0 0 34 47H-34A13 13 0 0 0-47 34V-34A13 13 0 0 0-34-47Z",
  arch = "M-44 41V-10Q-44-47 0-47Q44-47 44-10V41Q44 47 38 47H-38Q-44 47-44 41Z",
  cushion = "M-42-42Q0-53 42-42Q53 0 42 42Q0 53-42 42Q-53 0-42-42Z",
}

--- The pay table's entry for a symbol, or nil for one that the machine never shows.
function symbols.payoutOf(machine, id)
  for _, entry in ipairs(machine.data.payTable) do
    if entry.id == id then return entry.payout end
  end
end

local function plaque(theme, shape, color, turn)
  if type(shape) == "function" then return shape(color) end
  local outline = { d = PLAQUES[shape] or shape }
  local function filled(paint) return art.path(art.with(outline, paint)) end
  return {
    art.shadow(CELL, filled {}, { blur = 1.1, dy = 1.4 }),
    filled { fill = style.rim(theme), stroke = theme.palette.dark, strokeWidth = 1.3 },
    art.at(0, 0, {
      filled { fill = art.radial({ art.lighter(color, 0.55), color, art.darker(color, 0.6) }, 0.5, 0.45, 0.68) },
      art.clip(filled {}, {
        art.rays { r = 66, count = 12, color = "#fff", opacity = 0.3, rotate = turn },
        art.ellipse { x = -12, y = -48, rx = 70, ry = 34, fill = { "#ffffff90", "#ffffff10" } },
      }),
      filled { stroke = art.darker(color, 0.75), strokeWidth = 1.6 },
    }, { scale = 0.88 }),
  }
end

local function pictureOf(theme, look, size, t)
  local inked = theme.drawings and theme.drawings[look.picture]
  return themes.picture(theme, { name = look.picture, size = size * (look.scale or 1), x = look.x, y = look.y, t = t,
    rotate = look.rotate, flip = look.flip, shadow = true, outline = look.outline or not inked and theme.palette.dark,
    outlineWidth = 0.014 })
end

local function low(theme, look)
  if look.picture then return pictureOf(theme, look, 72) end
  local color, stretch = look.color, theme.symbols.stretch or 1
  return art.at(0, -1, art.text { text = look.text, font = theme.symbols.font or theme.font, w = 88 / stretch, h = 78, byInk = true,
    fill = { { 0, art.lighter(color, 0.6) }, { 0.45, color }, { 1, art.darker(color, 0.3) } }, bevel = true, shadow = true,
    outline = art.darker(color, 0.78), outlineWidth = 0.04, rim = theme.symbols.rim, rimWidth = 0.028, depth = 0.05 },
    { scale = stretch, scaleY = 1 })
end

local function high(theme, look)
  return { art.at(0, -0.6, plaque(theme, theme.symbols.plaque or "square", look.color), { scale = FILL }),
    pictureOf(theme, look, 76) }
end

local function starburst(t)
  return art.at(0, 0, art.star { r = 46.5, points = 16, inner = 0.86, fill = art.GOLD_LETTERS, stroke = "#5a3005",
    strokeWidth = 1.2 }, { rotate = 45 * t })
end

--- At rest when t is 0; as t runs to 1 the halo turns, the picture acts, leaps and rocks, and light crosses the word.
local function special(theme, look, word, t)
  local leap, rock = math.sin(math.pi * t) ^ 2, math.sin(4 * math.pi * t) * math.sin(math.pi * t)
  local ribbon = art.ribbon { y = 34, w = 99, h = 29, text = word, color = look.ribbon or art.RED, trim = style.rim(theme) }
  return {
    art.glow { y = -2, r = 50, color = "#fff2a0", opacity = leap },
    art.clip(art.rect(ABOVE_RIBBON), art.at(0, -2, (theme.symbols.halo or starburst)(t, look))),
    art.at(0, -2, plaque(theme, "round", art.lighter(look.color, 0.25 * leap), 60 * t), { scale = 0.85 }),
    art.at(0, -10, art.layer(CELL, pictureOf(theme, look, 68, t)), { scale = 1 + 0.1 * leap, rotate = 9 * rock }),
    art.layer(CELL, ribbon),
    art.shine(CELL, ribbon, 2 * t - 0.7),
    t > 0 and art.each(5, function(i)
      local angle = math.rad(i * 58 + 96)
      return art.sparkle { x = 39 * math.cos(angle), y = 39 * math.sin(angle) - 1,
        r = 11 * math.sin(2 * math.pi * (t + i * 0.37)) * math.min(1, 4 * leap) }
    end),
  }
end

local function drawing(machine, id, t)
  local theme = machine.theme
  local function need(look) return look or error(("the theme has no look for symbol %d"):format(id), 0) end
  if id >= symbols.FIRST_LOW then return low(theme, need(theme.symbols.low[id - symbols.FIRST_LOW + 1])) end
  if id >= symbols.FIRST_HIGH then return high(theme, need(theme.symbols.high[id - symbols.FIRST_HIGH + 1])) end
  local kind = SPECIALS[id]
  local word = kind.word:format(symbols.payoutOf(machine, id).multFactor)
  return art.at(0, 0.4, special(theme, need(theme.symbols[kind.key]), word, t), { scale = FILL })
end

--- A symbol at rest, filling a box.
function symbols.draw(machine, id, box)
  return art.fit(box, 100, 100, art.at(50, 50, drawing(machine, id, 0)))
end

function symbols.declare(machine)
  local size = machine.cell
  for _, symbol in ipairs(machine.descriptor.symbols) do
    if symbols.payoutOf(machine, symbol.id) then
      bake.texture(symbol.texture, size, size, symbols.draw(machine, symbol.id, { w = size, h = size }))
      if symbol.clip then
        bake.clip(symbol.clip, size, size, CLIP_FRAMES, function(t)
          return art.at(size / 2, size / 2, drawing(machine, symbol.id, t), { scale = size / 100 })
        end)
      end
    end
  end
end

return symbols
