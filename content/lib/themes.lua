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

--- The theme's scene, covering the box. scene.svg is drawn on a canvas of 1600 by 900.
function themes.scene(theme, box)
  local file, palette = "games/" .. theme.name .. "/scene.svg", theme.palette
  local scene = bake.exists(file) and bake.template(file, { theme = theme, palette = palette })
    or art.rect { w = 1600, h = 900, fill = art.ramp(palette.primary) }
  return art.clip(art.rect(box, {}), art.cover(box, 1600, 900, scene))
end

--- Display lettering in the theme's manner; takes what `art.text` does.
function themes.headline(theme, s)
  local palette = theme.palette
  local style = art.with({ font = theme.font, outline = palette.dark,
    fill = { "#ffffff", art.lighter(palette.accent, 0.25), art.darker(palette.accent, 0.12) } }, theme.lettering)
  return art.headline(art.with(style, s))
end

return themes
