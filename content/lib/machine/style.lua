-- The pieces that a machine's screens are put together from, in its theme's colours.

local themes = require "themes"

local style = {}

function style.rim(theme) return theme.rim or art.GOLD end

--- The theme's material within a box of design units, at the size that it has in the frame.
function style.material(machine, box)
  local scale = machine.cell / 100
  return art.at(box.x or 0, box.y or 0, machine.theme.material { w = box.w / scale, h = box.h / scale }, { scale = scale })
end

--- A panel in a frame of the theme's material. The scene shows in it, as much as `sceneOpacity` says, behind `content`.
function style.panel(machine, box, sceneOpacity, content)
  local theme, u = machine.theme, machine.unit
  local outer = art.inset(box, u)
  local shape = art.rect(outer, { r = 16 * u })
  local scene = art.layer(stage, themes.scene(theme, stage), { blur = 1.2 * u })
  return {
    art.clip(shape, { style.material(machine, outer), art.rect(outer, { fill = { "#ffffff20", "#00000050" } }) }),
    art.rect(outer, { r = 16 * u, stroke = theme.palette.dark, strokeWidth = 2 * u }),
    art.rect(outer, { r = 16 * u, stroke = style.rim(theme), strokeWidth = u }),
    art.panel(art.with(art.inset(box, 5 * u), { color = theme.panel or art.darker(theme.palette.primary, 0.35),
      rim = style.rim(theme), r = 10 * u, rimWidth = 2.6 * u,
      content = { art.at(0, 0, art.cover(box, stage.w, stage.h, scene), { opacity = sceneOpacity }), content } })),
  }
end

function style.plate(machine, box)
  return art.plate(art.with({ color = machine.theme.palette.dark, rim = style.rim(machine.theme),
    rimWidth = 0.9 * machine.unit }, box))
end

--- A ribbon with a heading, centred on x, y.
function style.heading(machine, s)
  local theme = machine.theme
  return art.ribbon(art.with({ color = theme.ribbon or theme.palette.secondary, trim = style.rim(theme) }, s))
end

--- Small plain capitals; takes what `art.text` does.
function style.caption(machine, s)
  return art.text(art.with({ fill = art.lighter(machine.theme.palette.accent, 0.35), tracking = 0.02 }, s))
end

--- A button's description. `role` is "plain", "maxBet" or "spin".
function style.button(machine, role, s)
  local theme = machine.theme
  local colors = art.with({ plain = art.BLUE, maxBet = art.RED, spin = art.GREEN }, theme.buttons)
  return art.with({ color = colors[role], rim = style.rim(theme) }, s)
end

--- A box of the layout, from the keys NAME_X, NAME_Y, NAME_WIDTH and NAME_HEIGHT.
function style.box(layout, name)
  return { x = layout[name .. "_X"], y = layout[name .. "_Y"], w = layout[name .. "_WIDTH"], h = layout[name .. "_HEIGHT"] }
end

return style
