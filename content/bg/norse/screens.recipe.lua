local mini, relics, scenes = require "mini_game", require "relics", require "scenes"

-- By world id. `x` and `y` are the world's place on the tree.
local WORLDS = {
  { key = "worldOne", name = "asgard", relic = "casket", title = "PICK A CASKET", color = "#d98a14", x = 512, y = 312 },
  { key = "worldTwo", name = "jotunheim", relic = "giant", title = "PICK A GIANT", color = "#2585d6", x = 836, y = 384 },
  { key = "worldThree", name = "musphelheim", relic = "fireball", title = "PICK A FIREBALL", color = "#c2261e", x = 730, y = 630 },
  { key = "worldFour", name = "nidavellir", relic = "shield", title = "PICK A SHIELD", color = "#7a45b5", x = 294, y = 630 },
  { key = "worldFive", name = "vanaheim", relic = "runestone", title = "PICK A RUNE", color = "#2f9b3f", x = 188, y = 384 },
}

--- A round window on a world, of radius 108, in a ring of runes.
local function portal(world)
  return {
    art.glow { r = 124, color = art.lighter(world.color, 0.6) },
    art.circle { r = 106, fill = art.GOLD, stroke = "#2a1604", strokeWidth = 3 },
    art.each(24, function(i)
      return art.at(0, 0, art.at(0, -97, art.path { d = relics.RUNES[i % #relics.RUNES + 1], stroke = "#6b3a08", strokeWidth = 9 },
        { scale = 0.17 }), { rotate = i * 15 })
    end),
    art.clip(art.circle { r = 88 }, { art.at(-512 * 0.3, -400 * 0.3, scenes[world.name], { scale = 0.3 }),
      art.picture { drawing = art.at(0, 0, relics[world.relic](3), { scale = 0.43 }), y = 2, size = 140, shadow = true } }),
    art.circle { r = 88, stroke = "#2a1604", strokeWidth = 3 },
  }
end

mini.intro {
  title = "The World Tree", scene = scenes.roots,
  steps = {
    { icon = art.at(0, 0, portal(WORLDS[2]), { scale = 0.6 }), text = "Enter a world\nand make one pick" },
    { icon = art.picture { name = "skull", size = 110, shadow = true }, text = "Travel on until\nGAME OVER" },
    mini.PAYING_STEP,
  },
}

local buttons = {}
for id, world in ipairs(WORLDS) do
  local button = mini.sprite("btn-world-" .. world.name, 260, 248, {
    portal(world), art.ribbon { y = 90, w = 260, h = 56, text = world.name:upper(), color = world.color, style = { fill = art.WHITE_LETTERS } } })
  buttons[id] = mini.button(world.key .. "Btn", button, world.x, world.y)

  local tiles = {}
  for i, place in ipairs(scenes.PLACES) do
    tiles[i] = art.with(place, { size = 64, dy = 16,
      texture = mini.sprite(("btn-%s-%d"):format(world.relic, i), 220, 230, relics[world.relic](i)) })
  end
  mini.screen(world.key, { texture = "bkg-screen-" .. world.name, scene = scenes[world.name], title = world.title,
    counters = { "winningsLabel" }, tiles = tiles })
end
mini.screen("masterView", { texture = "bkg-screen-yggdrasil", scene = scenes.yggdrasil, title = "CHOOSE A WORLD",
  counters = { "winningsLabel" }, nodes = buttons })

local function trophy(relic) return { art.at(0, 0, relic, { scale = 0.52 }) } end
mini.score { title = "A SAGA IS TOLD!", scene = scenes.saga, guests = { trophy(relics.giant(3)), trophy(relics.casket(1)) } }
mini.finish()
