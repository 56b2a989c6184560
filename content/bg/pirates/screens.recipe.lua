local mini, themes, finds, scenes = require "mini_game", require "themes", require "finds", require "scenes"

local rules = mini.gameplay

local function treasureMap(size) return themes.picture(mini.theme, { name = "map.svg", size = size, shadow = true }) end

mini.intro {
  title = "Treasure Hunt", scene = scenes.deck,
  steps = {
    { icon = art.at(0, 0, finds.island, { scale = 0.85 }), text = "Choose a land and\nspend your picks" },
    { icon = treasureMap(136), text = "A map leads on\nto the treasure" },
    mini.PAYING_STEP,
  },
}

-- By land id. A land's tiles take turns among its `kinds`; x and y are its place on the chart.
local LANDS = {
  { name = "island", label = "PALM ISLAND", title = "PICK A SPOT TO DIG", color = "#1fa5d9", x = 200, y = 430,
    find = finds.mound, kinds = { "crab", "spiral-shell", "coconut", "pick", "turtle" },
    emblem = art.at(0, 4, finds.island, { scale = 1.25 }) },
  { name = "crystal", label = "CRYSTAL CAVE", title = "PICK A CRYSTAL", color = "#5a35c4", x = 512, y = 372,
    find = finds.crystal, kinds = { "#35d0ff", "#ff6bd0", "#4ae88f", "#ffb23f", "#b06bff" } },
  { name = "aztec", label = "AZTEC TEMPLE", title = "PICK AN IDOL", color = "#1f8f4a", x = 824, y = 430,
    find = finds.idol, kinds = { "#e8302a", "#1f8fe8", "#b03be0" } },
}

local function counted(count, noun) return ("%d %s%s"):format(count, noun, count == 1 and "" or "s") end

local function selector(land, id)
  local terms = ("%s to start\n%s, %s"):format(counted(rules.initialPicksCount[id], "pick"),
    counted(rules.hiddenPicksCount[id], "extra"), counted(rules.mapObjectsCount[id], "map"))
  return mini.sprite("btn-land-" .. land.name, 300, 360, {
    art.plaque { x = -122, y = -178, w = 244, h = 244, round = true, color = land.color },
    art.at(0, -66, land.emblem or art.at(0, 0, land.find(land.kinds[1]), { scale = 1.1 })),
    art.ribbon { y = 58, w = 300, h = 64, text = land.label },
    art.text { text = terms, y = 130, size = 31, w = 290, fill = "#4a2408", leading = 1.1 },
  })
end

local map = mini.image("treasureMap", mini.sprite("obj-treasure-map", 170, 170,
  { art.glow { r = 85, color = "#fff08a" }, treasureMap(150) }), 0, 0, mini.HIDDEN)

local selectors = {}
for id, land in ipairs(LANDS) do
  selectors[id] = mini.button("landSelector" .. id - 1, selector(land, id), land.x, land.y)

  local textures = {}
  for i, kind in ipairs(land.kinds) do textures[i] = mini.sprite(("btn-%s-%d"):format(land.name, i), 180, 176, land.find(kind)) end
  local tiles = mini.rows { rows = { 4, 4, 4 }, y = 282, dx = 232, dy = 180 }
  for i, tile in ipairs(tiles) do tile.texture, tile.dy = textures[(i - 1) % #textures + 1], 8 end
  mini.screen("land" .. id - 1, { texture = "bkg-screen-" .. land.name, scene = scenes[land.name], title = land.title,
    counters = { "currentPicksValue", "winAmountValue" }, tiles = tiles, addOns = { treasureMap = map } })
end
mini.screen("masterView", { texture = "bkg-screen-menu", scene = scenes.chart, title = "CHOOSE A LAND", nodes = selectors })

local chests = mini.rows { rows = { 3, 2 }, y = 420, dx = 290, dy = 196 }
for i, color in ipairs { "#b3402a", "#a8642c", "#1f7f9e", "#3f8f3a", "#7b45b8" } do
  chests[i].texture, chests[i].size = mini.sprite("btn-chest-" .. i, 230, 220, finds.chest(color)), 64
end
mini.screen("treasureView", { texture = "bkg-screen-treasure", scene = scenes.treasure, title = "PICK A CHEST",
  counters = { "winningsLabel" }, tiles = chests })

mini.score { title = "YO HO HO!", scene = mini.machineScene(), winText = "{0}", guests = { "parrot", "parrot" } }
mini.finish()
