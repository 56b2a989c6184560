-- The machines' themes, for every recipe that shows a machine: its own, the lobby's and the pre-loaders'.

local themes = {}

local titles = {}
for _, game in ipairs(bake.json("shell/generic-data.json").games) do titles[game.id] = game.name end

local machines = bake.machines()

--- content/games/NAME/theme.lua, with `name`, `id`, `title` (from the games list) and `machine` (its descriptor) added.
function themes.of(name)
  for _, machine in ipairs(machines) do
    if machine.name == name or machine.miniGame == name then
      return art.with(require("games." .. machine.name .. ".theme"),
        { name = machine.name, id = machine.id, title = titles[machine.id], machine = machine })
    end
  end
  error("there is no machine " .. name, 2)
end

function themes.all()
  local all = {}
  for i, machine in ipairs(machines) do all[i] = themes.of(machine.name) end
  return all
end

--- A template of the theme's folder, with `theme`, `palette`, `scenery` and `cartoon` in scope beside `values`.
function themes.template(theme, file, values)
  return bake.template("games/" .. theme.name .. "/" .. file,
    art.with(values, { theme = theme, palette = theme.palette, scenery = require "scenery", cartoon = require "cartoon" }))
end

--- The theme's scene, covering the box. scene.svg is drawn on a canvas of 1600 by 900, of which a narrow box shows
--- only what lies between `left` and `right`.
function themes.scene(theme, box)
  local shown = math.min(1600, 900 * box.w / box.h)
  local scene = themes.template(theme, "scene.svg", { left = 800 - shown / 2, right = 800 + shown / 2 })
  return art.clip(art.rect(box, {}), art.cover(box, 1600, 900, scene))
end

--- As `art.picture`, but the name may also be a drawing of the theme's own, from -50 to 50 either way: an SVG file, or
--- one of its `drawings`, which moves as `t` runs from 0 to 1.
function themes.picture(theme, s)
  local draw = theme and theme.drawings and theme.drawings[s.name]
  if draw then return art.picture(art.with(s, { drawing = bake.join(draw(s.t or 0)) })) end
  if not s.name:find("%.svg$") then return art.picture(s) end
  return art.picture(art.with(s, { drawing = themes.template(theme, s.name) }))
end

--- Display lettering in the theme's manner; takes what `art.text` does.
function themes.headline(theme, s)
  local palette = theme.palette
  local style = art.with({ font = theme.font, outline = palette.dark,
    fill = { "#ffffff", art.lighter(palette.accent, 0.25), art.darker(palette.accent, 0.12) } }, theme.lettering)
  return art.headline(art.with(style, s))
end

return themes
