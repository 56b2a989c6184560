-- The pieces that a machine's screens are put together from, in its theme's colours.

local style = {}

function style.rim(theme) return theme.rim or art.GOLD end

--- The theme's material within a box of design units, at the size that it has in the frame.
function style.material(machine, box)
  local scale = machine.cell / 100
  return art.at(box.x or 0, box.y or 0, machine.theme.material { w = box.w / scale, h = box.h / scale }, { scale = scale })
end

function style.panel(machine, box, content)
  local theme = machine.theme
  return art.panel(art.with(box, { color = theme.panel or art.darker(theme.palette.primary, 0.35), rim = style.rim(theme),
    r = 16 * machine.unit, rimWidth = 4.5 * machine.unit, content = content }))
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
