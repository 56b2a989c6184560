-- The pop-ups that start free spins and sum them up. The game writes the numbers; the words around them are painted.

local style = require "machine.style"
local symbols = require "machine.symbols"
local themes = require "themes"

local popUps = {}

--- The middle of a text box of the layout.
function popUps.middleOf(machine, name)
  local box = style.box(machine.layout, name)
  return box.y + box.h / 2
end

--- Declares a pop-up's ground and its button. Everything in `s` is in stage coordinates.
---   name, x, y: the ground and where the game puts it; top: where its heading is to stand
---   heading, symbol (faces the mascot across `focus`, the height where the rays meet), content
---   button: name, x, y, text
function popUps.add(machine, s)
  local u, middle, button = machine.unit, stage.w / 2, s.button
  local w, buttonWidth, buttonHeight = stage.w - 2 * s.x, stage.w - 2 * button.x, 33 * u
  bake.texture(button.name, buttonWidth, buttonHeight,
    art.button(style.button(machine, "spin", { w = buttonWidth, h = buttonHeight, text = button.text })))

  local width, top = math.min(w, 320 * u), math.max(s.top, s.y + 20 * u)
  local panel = { x = middle - width / 2, y = top - 6 * u, w = width, h = button.y + buttonHeight * 0.75 - top + 6 * u }
  local bottom, size, reach = panel.y + panel.h, 68 * u, width / 2 - 49 * u
  local function sides(draw) return { draw(-1), draw(1) } end
  bake.texture(s.name, w, bottom - s.y, art.at(-s.x, -s.y, {
    style.panel(machine, panel, 0.8, {
      art.glow { x = middle, y = panel.y + panel.h / 2, rx = width * 0.6, ry = panel.h * 0.8, color = machine.theme.palette.dark },
      art.rays { x = middle, y = s.focus, r = width * 0.62, count = 18, color = machine.theme.palette.accent, opacity = 0.55 },
      art.glow { x = middle, y = s.focus, r = 80 * u, color = machine.theme.palette.accent, opacity = 0.5 },
      sides(function(side)
        return art.coinHeap { x = middle + side * width * 0.44, y = bottom - 4 * u, w = 130 * u, h = 42 * u, r = 9 * u, seed = side + 2 }
      end),
      art.sparkles(panel, { count = 14, r = 5 * u, seed = 4 }),
    }),
    themes.picture(machine.theme, { name = machine.theme.mascot, x = middle - reach, y = s.focus, size = size * 1.06,
      rotate = -8, outline = "#fff", shadow = true }),
    art.at(middle + reach, s.focus, symbols.draw(machine, s.symbol, { x = -size / 2, y = -size / 2, w = size, h = size }),
      { rotate = 8 }),
    style.heading(machine, { text = s.heading, x = middle, y = top, w = width * 0.86, h = 38 * u }),
    s.content,
  }), { atlas = false })
end

--- A plate for a number that the game writes at height y, under a caption. A dark `ink` gets a pale plate.
function popUps.field(machine, caption, y, w, h, ink)
  local u, pale = machine.unit, machine.theme.palette.light
  local box = { x = stage.w / 2 - w * u / 2, y = y - h * u / 2, w = w * u, h = h * u, rimWidth = 1.5 * u }
  return {
    style.plate(machine, box),
    ink and art.lightness(ink) < 0.25 and art.rect(art.inset(box, 2.2 * u), { r = box.h * 0.24, fill = art.ramp(pale) }),
    art.text { text = caption, x = stage.w / 2, y = y - (h / 2 + 10) * u, size = 16 * u, outline = machine.theme.palette.dark },
  }
end

function popUps.declare(machine)
  local L, u = machine.layout, machine.unit
  local won = popUps.middleOf(machine, "POPUP_SCATTER_START_SPINS_TEXT")
  local start = { name = "btn-scatter-start", text = "START", x = L.POPUP_SCATTER_START_SPINS_START_BTN_X,
    y = L.POPUP_SCATTER_START_SPINS_START_BTN_Y }
  popUps.add(machine, {
    name = "bkg-scatter-start", x = L.POPUP_SCATTER_START_BKG_X, y = L.POPUP_SCATTER_START_BKG_Y, top = won - 76 * u,
    heading = "CONGRATULATIONS!", symbol = symbols.SCATTER, focus = won - 6 * u, button = start,
    content = {
      popUps.field(machine, "YOU HAVE WON", won, 86, 46, machine.descriptor.startColor),
      themes.headline(machine.theme, { text = "Free Spins", x = stage.w / 2, y = (won + 23 * u + start.y) / 2, w = 210 * u,
        rim = style.rim(machine.theme), rimWidth = 0.025, h = math.min(60 * u, start.y - won - 29 * u), byInk = true }),
    },
  })

  local total = popUps.middleOf(machine, "POPUP_SCATTER_END_TOTAL_WIN_LABEL")
  local played = popUps.middleOf(machine, "POPUP_SCATTER_END_SPINS_COMPLETED_LABEL")
  popUps.add(machine, {
    name = "bkg-scatter-end", x = L.POPUP_SCATTER_END_BKG_X, y = L.POPUP_SCATTER_END_BKG_Y, top = total - 64 * u,
    heading = "FREE SPINS COMPLETE", symbol = symbols.SCATTER, focus = total + 10 * u,
    button = { name = "btn-scatter-back", text = "BACK TO GAME", x = L.POPUP_SCATTER_END_BACK_TO_GAME_BTN_X,
      y = L.POPUP_SCATTER_END_BACK_TO_GAME_BTN_Y },
    content = { popUps.field(machine, "TOTAL WIN", total, 132, 31), popUps.field(machine, "SPINS PLAYED", played, 80, 28) },
  })
end

return popUps
