local mini = require "mini_game"

local scene, palette = mini.machineScene(), mini.theme.palette

local FACES = { Dormouse = "mouse-face", Rabbit = "rabbit-face", Cheshire = "grinning-cat", Hatter = "top-hat" }
local FACE_SIZE = 112

local function dish(size)
  return art.plaque { x = -size / 2, y = -size / 2, w = size, h = size, round = true, color = palette.secondary,
    picture = "teapot" }
end

mini.intro {
  title = "The Tea Party", scene = scene,
  steps = {
    { icon = dish(124), text = "Lift the covers\nto find the guests" },
    { icon = art.picture { name = FACES.Rabbit, size = 116, shadow = true }, text = "The first full bar\npays its prize" },
    art.with(mini.PAYING_STEP, { text = "Win the prize\ntimes your line bet" }),
  },
}

-- The game tints a segment orange when it is served, so it is painted in white.
local segment = mini.sprite("obj-segment", 34, 40,
  art.rect { x = -15, y = -18, w = 30, h = 36, r = 9, fill = { "#ffffff", "#d8d8d8" }, stroke = "#555555", strokeWidth = 3 })

local function bar(character, x, y)
  local plate = mini.sprite("bkg-bar-" .. character.name:lower(), 310, 124, {
    art.panel { x = -155, y = -62, w = 310, h = 124, r = 26, rimWidth = 5, color = palette.primary },
    art.picture { name = FACES[character.name], x = -98, size = 84, shadow = true },
    art.headline { text = art.grouped(character.winning), x = 44, y = -26, size = 46 },
  })
  local children = { mini.image("container", plate, 0, 0) }
  for i = 1, character.fillCount do
    children[i + 1] = mini.image("fill" .. i - 1, segment, 44 + (i - (character.fillCount + 1) / 2) * 36, 22)
  end
  return { classname = "sprite", name = "fillStatus" .. character.name, x = x, y = y, children = children }
end

local bars, blank = {}, nil
for i, character in ipairs(mini.gameplay.characters) do
  -- A dish's image gets its character's texture in play and keeps its pivot, so all are of one size.
  blank = mini.sprite(character.name:lower(), FACE_SIZE, FACE_SIZE,
    art.picture { name = FACES[character.name], size = FACE_SIZE * 0.88, outline = "#ffffff", shadow = true })
  bars[i] = bar(character, 172, 270 + (i - 1) * 132)
end

local tiles, cover = mini.rows { rows = { 5, 5, 5 }, x = 676, y = 300, dx = 134, dy = 168 }, mini.sprite("btn-dish", 130, 130, dish(130))
for i, tile in ipairs(tiles) do tile.texture, tile.face = cover, mini.image("value" .. i - 1, blank, 0, 0) end
mini.screen("partyView", { texture = "bkg-screen-tea-party", scene = scene, title = "LIFT A COVER",
  counters = { "winAmountValue" }, tiles = tiles, nodes = bars })

mini.score { title = "TEA IS SERVED!", scene = scene, guests = { "rabbit", "teapot" } }
mini.finish()
