-- The footer: its ground with the captions and plates of the four values, the seven buttons, the max-bet warning.
-- The layout gives only where each button starts. A value's plate and its buttons end a fixed way after its last digit.

local style = require "machine.style"

local footer = {}

local function declareWarning(machine)
  local L, theme, u = machine.layout, machine.theme, machine.unit
  local text = style.box(L, "MAX_BET_WARNING_TEXT")
  local w, h = 2 * text.x + text.w, 2 * text.y + text.h
  local tip, reach = L.MAXBET_X + 45 * u - L.MAX_BET_WARNING_X, 13 * u
  bake.texture("alert-max-bet", w, h + reach, {
    art.polygon { points = { tip - reach, h - 5 * u, tip + reach, h - 5 * u, tip, h + reach - u },
      fill = art.GOLD, stroke = theme.palette.dark, strokeWidth = 0.8 * u },
    art.panel { w = w, h = h, color = "#6b0f22", r = 10 * u, rimWidth = 3 * u },
  })
end

function footer.declare(machine)
  local L, theme = machine.layout, machine.theme
  local margin = (stage.h - L.LINE_INCR_Y) * 0.055
  local h = stage.h - L.LINE_INCR_Y - margin
  local function valueEnd(label) return math.floor(L[label .. "_X"]) + L[label .. "_WIDTH"] end
  local padding = L.MAXBET_X - valueEnd("TOTAL_BET_LABEL") - margin
  --- The width of a button that starts at the layout's `key` and ends with a value's plate.
  local function widthOf(key, label) return valueEnd(label) + padding - math.floor(L[key]) end

  for value, key in pairs { lines = "LINE", bet = "BET" } do
    local w = widthOf(key .. "_INCR_X", key .. "_LABEL")
    bake.buttons("btn-" .. value .. "-decr", style.button(machine, "plain", { w = w, h = h, sign = "minus" }))
    bake.buttons("btn-" .. value .. "-incr", style.button(machine, "plain", { w = w, h = h, sign = "plus" }))
  end
  local words = { size = h * 0.52 }
  bake.buttons("btn-paytable", style.button(machine, "plain", { w = widthOf("PAYTABLE_X", "TOTAL_BET_LABEL"), h = h,
    text = "PAY TABLE", style = words }))
  bake.buttons("btn-max-bet", style.button(machine, "maxBet", { w = widthOf("MAXBET_X", "WIN_LABEL"), h = h,
    text = "MAX BET", style = words }))
  bake.buttons("btn-spin", style.button(machine, "spin", { w = stage.w - L.SPIN_X - 2 * margin,
    h = stage.h - L.SPIN_Y - margin, text = "SPIN", style = { tracking = 0.02, shadow = true } }))

  local row = art.inset(style.box(L, "BET_LABEL"), 0, -L.BET_LABEL_HEIGHT * 0.12)
  local function field(caption, label, key, share)
    local box = { x = math.floor(L[key]) + margin / 2, y = row.y, w = widthOf(key, label) - margin, h = row.h }
    return {
      style.plate(machine, box),
      style.caption(machine, { text = caption, align = "left", x = box.x + box.h * 0.3, y = box.y + box.h / 2,
        size = box.h * 0.47, w = box.w * share }),
    }
  end
  local top = math.floor(L.SPIN_Y - 2.4 * margin)
  local ground = { y = top, w = stage.w, h = stage.h - top }
  bake.texture("bkg-footer", ground.w, ground.h, art.at(0, -top, {
    style.material(machine, ground),
    art.rect(ground, { fill = { art.alpha(theme.palette.dark, 0.5), art.alpha(theme.palette.dark, 0.88) } }),
    art.rect(ground, { h = margin * 2, fill = theme.palette.dark }),
    art.rect(ground, { h = margin * 1.4, fill = style.rim(theme) }),
    field("LINES", "LINE_LABEL", "LINE_DECR_X", 0.5),
    field("BET", "BET_LABEL", "BET_DECR_X", 0.3),
    field("TOTAL BET", "TOTAL_BET_LABEL", "PAYTABLE_X", 0.45),
    field("WIN", "WIN_LABEL", "MAXBET_X", 0.25),
  }))
  declareWarning(machine)
end

return footer
