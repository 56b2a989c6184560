local mini, guests, scenes = require "mini_game", require "guests", require "scenes"

-- In the order of the tiles: six at the counter, six at the tables. The game answers tiles 0, 1, 4, 8, 9 and 11 in a
-- woman's voice.
local GUESTS = { "countess", "bride", "brute", "count", "witch", "werewolf", "mummy", "pumpkin", "gorgon", "ghost", "cyclops", "cat" }

mini.intro {
  title = "Monster Bar", scene = scenes.opening,
  steps = {
    { icon = art.at(0, -8, guests.werewolf, { scale = 0.66 }), text = ("Pick %d guests\nof the bar"):format(mini.gameplay.initialPicksCount) },
    { icon = art.headline { text = "+2", size = 110 }, text = "Some give you\nextra picks" },
    mini.PAYING_STEP,
  },
}

local tiles = {}
for i, name in ipairs(GUESTS) do
  local seat = (i - 1) % 6
  tiles[i] = { x = scenes.TABLES[seat // 2 + 1] + (seat % 2 == 0 and -80 or 80), size = 50, dy = 54,
    y = (i <= 6 and scenes.COUNTER_Y or scenes.TABLE_Y) - guests.ELBOWS,
    texture = mini.sprite("btn-guest-" .. name, 170, 224, guests[name]) }
end
mini.screen("masterView", { texture = "bkg-screen-bar", scene = scenes.bar, title = "PICK A GUEST",
  counters = { "currentPicksValue", "winAmountValue" }, tiles = tiles })

local function portrait(name) return { art.at(0, 6, guests[name], { scale = 0.56 }) } end
mini.score { title = "CLOSING TIME!", scene = scenes.bar, guests = { portrait("countess"), portrait("brute") } }
mini.finish()
