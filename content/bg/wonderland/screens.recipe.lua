local mini, party, scenes = require "mini_game", require "party", require "scenes"

local COVERS = { "#f0559e", "#1fb5a9", "#9a5af0", "#3f9af0" }

mini.intro {
  title = "The Tea Party", scene = scenes.laid,
  steps = {
    { icon = art.at(0, 2, party.dish(COVERS[2], 0), { scale = 0.96 }), text = "Lift the covers\nto find the guests" },
    { icon = art.at(0, 18, party.CHARACTERS.Hatter.head, { scale = 0.82 }), text = "The first full bar\npays its prize" },
    art.with(mini.PAYING_STEP, { text = "Win the prize\ntimes your line bet" }),
  },
}

-- The game tints a segment orange when it is served, so it is painted in white.
local segment = mini.sprite("obj-segment", 44, 36, party.cup("#ffffff"))

--- A character at the table's far edge, behind a card with its prize and a cup for each of its dishes.
local function bar(character, x)
  local card = mini.sprite("bkg-bar-" .. character.name:lower(), 240, 252, {
    art.at(0, -30, party.bust(character.name), { scale = 0.9 }),
    art.panel { x = -120, y = 32, w = 240, h = 94, r = 22, rimWidth = 5, color = mini.theme.panel },
    art.coin { x = -46, y = 61, r = 14 },
    art.headline { text = art.grouped(character.winning), x = 14, y = 60, size = 34 },
  })
  local children = { mini.image("container", card, 0, 0) }
  for i = 1, character.fillCount do
    children[i + 1] = mini.image("fill" .. i - 1, segment, (i - (character.fillCount + 1) / 2) * 42, 97)
  end
  return { classname = "sprite", name = "fillStatus" .. character.name, x = x, y = 304, children = children }
end

local characters, bars, blank = mini.gameplay.characters, {}, nil
for i, place in ipairs(mini.rows { rows = { #characters }, y = 0, dx = 250, dy = 0 }) do
  -- A dish's image gets its character's texture in play and keeps its pivot, so all are of one size.
  local name = characters[i].name
  blank = mini.sprite(name:lower(), 132, 132, {
    art.plaque { x = -56, y = -48, w = 112, h = 112, round = true, color = party.CHARACTERS[name].coat },
    art.picture { size = 116, shadow = true, drawing = art.at(0, 13, party.CHARACTERS[name].head, { scale = 0.6 }) },
  })
  bars[i] = bar(characters[i], place.x)
end

local covers = {}
for i, color in ipairs(COVERS) do covers[i] = mini.sprite("btn-dish-" .. i, 168, 124, party.dish(color, i)) end

-- The rows widen with the table.
local tiles = mini.rows { rows = { 5, 5, 5 }, y = 484, dx = 170, dy = 109 }
for i, tile in ipairs(tiles) do
  tile.x = 512 + (tile.x - 512) * (0.91 + 0.1 * tile.row)
  tile.texture, tile.face = covers[(i + tile.row) % #covers + 1], mini.image("value" .. i - 1, blank, 0, -6)
end
mini.screen("partyView", { texture = "bkg-screen-tea-party", scene = scenes.table, title = "LIFT A COVER",
  counters = { "winAmountValue" }, tiles = tiles, nodes = bars })

local function portrait(name) return { art.at(0, 10, party.bust(name), { scale = 0.56 }) } end
mini.score { title = "TEA IS SERVED!", scene = scenes.table, guests = { portrait("Rabbit"), portrait("Hatter") } }
mini.finish()
