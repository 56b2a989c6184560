-- The footer: its ground with the captions and plates of the four values, the seven buttons, the max-bet warning.
-- The layout gives only where each button starts, so it reaches up to the next.

local style = require "machine.style"

local footer = {}

local function declareWarning(machine)
  local L, theme, u = machine.layout, machine.theme, machine.unit
  local text = style.box(L, "MAX_BET_WARNING_TEXT")
  local w, h = 2 * text.x + text.w, 2 * text.y + text.h
  local tip, reach = L.MAXBET_X + 45 * u - L.MAX_BET_WARNING_X, 9 * u
  bake.texture("alert-max-bet", w, h + reach, {
    art.polygon { points = { tip - reach * 1.3, h - 3 * u, tip + reach * 1.3, h - 3 * u, tip, h + reach - u },
      fill = style.rim(theme), stroke = theme.palette.dark, strokeWidth = 0.8 * u },
    art.panel { w = w, h = h, color = art.mix(theme.palette.dark, theme.palette.primary, 0.2), rim = style.rim(theme),
      r = 9 * u, rimWidth = 2.2 * u },
  })
end

function footer.declare(machine)
  local L, theme = machine.layout, machine.theme
  local margin = (stage.h - L.LINE_INCR_Y) * 0.055
  local h = stage.h - L.LINE_INCR_Y - margin
  local small = L.LINE_INCR_X - L.LINE_DECR_X - margin
  local wide = L.MAXBET_X - L.PAYTABLE_X - margin
  local maxBet = math.min(wide, L.SPIN_X - L.MAXBET_X - margin)

  for _, value in ipairs { "lines", "bet" } do
    bake.buttons("btn-" .. value .. "-decr", style.button(machine, "plain", { w = small, h = h, sign = "minus" }))
    bake.buttons("btn-" .. value .. "-incr", style.button(machine, "plain", { w = small, h = h, sign = "plus" }))
  end
  local words = { size = h * 0.52 }
  bake.buttons("btn-paytable", style.button(machine, "plain", { w = wide, h = h, text = "PAY TABLE", style = words }))
  bake.buttons("btn-max-bet", style.button(machine, "maxBet", { w = maxBet, h = h, text = "MAX BET", style = words }))
  bake.buttons("btn-spin", style.button(machine, "spin", { w = stage.w - L.SPIN_X - 2 * margin,
    h = stage.h - L.SPIN_Y - margin, text = "SPIN", style = { tracking = 0.02, shadow = true } }))

  local function field(caption, label, left, right, share)
    local value = style.box(L, label)
    local box = art.inset({ x = left + margin / 2, y = math.floor(value.y), w = right - left - margin, h = value.h }, 0,
      -value.h * 0.12)
    return {
      style.plate(machine, box),
      style.caption(machine, { text = caption, align = "left", x = box.x + box.h * 0.3, y = box.y + box.h / 2,
        size = box.h * 0.5, w = box.w * share }),
    }
  end
  local top = math.floor(L.SPIN_Y - 2.4 * margin)
  local ground = { y = top, w = stage.w, h = stage.h - top }
  bake.texture("bkg-footer", ground.w, ground.h, art.at(0, -top, {
    style.material(machine, ground),
    art.rect(ground, { fill = { art.alpha(theme.palette.dark, 0.35), art.alpha(theme.palette.dark, 0.85) } }),
    art.rect(ground, { h = margin * 2, fill = theme.palette.dark }),
    art.rect(ground, { h = margin * 1.4, fill = style.rim(theme) }),
    field("LINES", "LINE_LABEL", L.LINE_DECR_X, L.LINE_INCR_X + small, 0.5),
    field("BET", "BET_LABEL", L.BET_DECR_X, L.BET_INCR_X + small, 0.3),
    field("TOTAL BET", "TOTAL_BET_LABEL", L.PAYTABLE_X, L.PAYTABLE_X + wide, 0.45),
    field("WIN", "WIN_LABEL", L.MAXBET_X, L.MAXBET_X + maxBet, 0.25),
  }))
  declareWarning(machine)
end

return footer
