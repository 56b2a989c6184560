local mini = require "mini_game"

local scene = mini.machineScene()

-- By world id. `x` and `y` are the world's place on the tree.
local WORLDS = {
  { key = "worldOne", name = "asgard", object = "package", title = "PICK A BOX", color = "#e0a526", x = 512, y = 290 },
  { key = "worldTwo", name = "jotunheim", object = "troll", title = "PICK A GIANT", color = "#4aa8e0", x = 800, y = 370 },
  { key = "worldThree", name = "musphelheim", object = "fire", title = "PICK A FIREBALL", color = "#b3261e", x = 690, y = 610 },
  { key = "worldFour", name = "nidavellir", object = "shield", title = "PICK A SHIELD", color = "#7a5a3c", x = 334, y = 610 },
  { key = "worldFive", name = "vanaheim", object = "rock", title = "PICK A RUNE", color = "#3f9b4a", x = 224, y = 370 },
}

local function emblem(world, size)
  return art.plaque { x = -size / 2, y = -size / 2, w = size, h = size, round = true, color = world.color,
    picture = world.object }
end

mini.intro {
  title = "The World Tree", scene = scene,
  steps = {
    { icon = emblem(WORLDS[1], 124), text = "Enter a world\nand make one pick" },
    { icon = art.picture { name = "skull", size = 110, shadow = true }, text = "Travel on until\nGAME OVER" },
    mini.PAYING_STEP,
  },
}

local buttons = {}
for id, world in ipairs(WORLDS) do
  local button = mini.sprite("btn-world-" .. world.name, 240, 220, {
    emblem(world, 190), art.ribbon { y = 78, w = 240, h = 54, text = world.name:upper(), color = world.color } })
  buttons[id] = mini.button(world.key .. "Btn", button, world.x, world.y)

  local tiles, object = mini.rows { rows = { 3, 2 }, y = 340, dx = 290, dy = 250 },
    mini.sprite("btn-object-" .. world.name, 210, 210, emblem(world, 210))
  for _, tile in ipairs(tiles) do tile.texture, tile.size = object, 64 end
  mini.screen(world.key, { texture = "bkg-screen-" .. world.name, scene = scene, title = world.title,
    counters = { "winningsLabel" }, tiles = tiles })
end
mini.screen("masterView", { texture = "bkg-screen-yggdrasil", scene = scene, title = "CHOOSE A WORLD",
  counters = { "winningsLabel" }, nodes = buttons })

mini.score { title = "A SAGA IS TOLD!", scene = scene, guests = { "wolf", "eagle" } }
mini.finish()
