local mini = require "mini_game"

local rules, scene = mini.gameplay, mini.machineScene()

-- In the order of the tiles. The game answers tiles 0, 1, 4, 8, 9 and 11 in a woman's voice.
local GUESTS = { "woman-vampire", "woman-zombie", "troll", "man-vampire", "woman-mage", "man-zombie", "ogre", "ghost",
  "woman-genie", "woman-elf", "goblin", "woman-fairy" }

local function guest(name, size)
  return art.plaque { x = -size / 2, y = -size / 2, w = size, h = size, color = mini.theme.palette.primary, picture = name }
end

mini.intro {
  title = "Monster Bar", scene = scene,
  steps = {
    { icon = guest("man-vampire", 120), text = ("Pick %d guests\nof the bar"):format(rules.initialPicksCount) },
    { icon = art.headline { text = "+2", size = 110 }, text = "Some give you\nextra picks" },
    mini.PAYING_STEP,
  },
}

local tiles = mini.rows { rows = { 4, 4, 4 }, y = 285, dx = 215, dy = 178 }
for i, tile in ipairs(tiles) do tile.texture = mini.sprite("btn-guest-" .. i, 170, 170, guest(GUESTS[i], 170)) end
mini.screen("masterView", { texture = "bkg-screen-bar", scene = scene, title = "PICK A GUEST",
  counters = { "currentPicksValue", "winAmountValue" }, tiles = tiles })

mini.score { title = "CLOSING TIME!", scene = scene, guests = { "woman-vampire", "man-zombie" } }
mini.finish()
