-- The free-coins strip and the bonus wheel. The game writes the buttons' labels and the wheel's amounts itself.

local L = bake.layout("lobby")
local STATES = { "up", "down" }

local strip = L.TIMER_TEXT_WIDTH / 200
bake.buttons("btn-free-coin", { w = 160 * strip, h = 44 * strip, color = art.GREEN }, STATES)

local bar = { w = (L.HOUR_BONUS_PROGRESS_X[2] - L.HOUR_BONUS_PROGRESS_X[1]) * 0.95, h = 20 * strip }
for i, color in ipairs { "#45b52a", "#9ccc1f", "#ffc21f", "#ff9416", "#f0447a" } do
  bake.texture("spr-freecoin-bar" .. i, bar.w, bar.h, art.button(art.with(bar, { color = color, r = bar.h / 2,
    face = function(free) return art.coin { x = bar.w / 2, y = bar.h * 0.47, r = free.h * 0.62 } end })))
end

local letters = {}
for code = 32, 126 do letters[#letters + 1] = string.char(code) end
bake.font("sans_narrow_bold_font", table.concat(letters), { font = "PT Sans Narrow Bold", size = 26 * strip,
  outline = "#14380c", outlineWidth = 0.07 })

-- The wheel and its pop-up are drawn for a wheel of radius 160.
local scale = L.MEGA_BONUS_WHEEL_CENTER_X / 160
local SECTORS = 15
local PALE = { "#fff3b0", "#ffc9e3", "#bfeaff" } -- The amounts are written in black.

local function onCircle(r, degrees) return r * math.sin(math.rad(degrees)), -r * math.cos(math.rad(degrees)) end

local function sector(i)
  local x1, y1 = onCircle(146, (i - 1.5) * 360 / SECTORS)
  local x2, y2 = onCircle(146, (i - 0.5) * 360 / SECTORS)
  local coinX, coinY = onCircle(130, (i - 1) * 360 / SECTORS)
  return {
    art.path { d = art.d("M 0 0 L", x1, y1, "A 146 146 0 0 1", x2, y2, "Z"), fill = PALE[i % #PALE + 1],
      stroke = "#b86e06", strokeWidth = 1.5 },
    art.coin { x = coinX, y = coinY, r = 10 },
  }
end

bake.texture("spr-mega-bonus-wheel", 320 * scale, 320 * scale, art.at(160 * scale, 160 * scale, {
  art.circle { r = 158, fill = "#a3122a", stroke = art.GOLD, strokeWidth = 3 },
  art.each(SECTORS, sector),
  art.circle { r = 146, fill = art.radial { { 0.2, "#8d45e066" }, { 0.55, "#8d45e000" } }, stroke = art.GOLD, strokeWidth = 3 },
  art.each(2 * SECTORS, function(i)
    local x, y = onCircle(152, i * 180 / SECTORS)
    return art.stud { x = x, y = y, r = 3, color = "#ffe55c" }
  end),
  art.coin { r = 38, turn = 0 },
}, { scale = scale }))

local wheelX, wheelY = L.MEGA_BONUS_WHEEL_X / scale, L.MEGA_BONUS_WHEEL_Y / scale
bake.texture("bkg-mega-bonus", 540 * scale, 396 * scale, art.at(0, 0, {
  art.panel { w = 540, h = 396, content = {
    art.rays { x = wheelX, y = wheelY, r = 380, count = 20, color = "#ffc4ff", opacity = 0.3 },
    art.coinHeap { x = 450, y = 400, w = 230, h = 56, r = 14 },
  } },
  art.glow { x = wheelX, y = wheelY + 6, r = 200, color = "#000", opacity = 0.8 },
  art.at(wheelX, wheelY - 160, art.path { d = "M-16-28H16L0 2Z", fill = art.ramp(art.RED), stroke = art.GOLD, strokeWidth = 3 }),
  art.headline { text = "BONUS\nWHEEL", x = 438, y = 90, w = 150 },
  art.paragraph { text = "Spin it and win the coins at the top!", size = 15, box = { x = 368, y = 146, w = 140, h = 60 } },
}, { scale = scale }))

bake.buttons("btn-mega-bonus-spin", { w = 140 * scale, h = 50 * scale, color = art.ORANGE }, STATES)
bake.buttons("btn-mega-bonus-collect", { w = 140 * scale, h = 50 * scale, color = art.GREEN }, STATES)
