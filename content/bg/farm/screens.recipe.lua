local mini, goods, scenes = require "mini_game", require "goods", require "scenes"

mini.intro {
  title = "MARKET DAY", scene = scenes.yard, frontNode = "intro-bkg",
  steps = {
    { icon = art.at(0, 0, goods.truck("#e0343a"), { scale = 0.6 }), text = "Pick a truck for\nyour multiplier" },
    { icon = art.at(0, 0, goods.strawberry, { scale = 0.62 }), text = "Load it with goods\nuntil GAME OVER" },
    mini.PAYING_STEP,
  },
}

-- The trucks drive up the road, so each is smaller than the one before.
local TRUCKS = {
  { name = "red", color = "#e0343a", x = 226, y = 487, scale = 1.06, pivot = "center" },
  { name = "blue", color = "#2585e6", x = 509, y = 417, scale = 0.84 },
  { name = "pink", color = "#f563b0", x = 726.5, y = 355.5, scale = 0.66 },
}
for i, truck in ipairs(TRUCKS) do
  truck.texture = mini.sprite("btn-truck-" .. truck.name, 300 * truck.scale, 240 * truck.scale,
    art.at(0, 0, goods.truck(truck.color), { scale = truck.scale }))
  truck.face = art.with(mini.textField("label" .. i - 1, { x = 10.5, y = 4.5, w = 160, h = 160 }, 125, "0x1EFF00"),
    { fontName = "ArialRoundedExBD", stroke = { color = "0x000000", size = 13 } })
end
mini.screen("multiplierView", {
  texture = "bkg-screen-truck", scene = scenes.road, frontNode = "multiplier-bkg", title = "PICK A TRUCK", tiles = TRUCKS,
  addOns = { winLabelStyling = { color = "0xFFE14D", stroke = { color = "0x8A1500", size = 24 } } },
})

-- By product id.
local PRODUCTS = {
  { name = "flour", title = "PICK A SACK" }, { name = "milk", title = "PICK A CHURN" },
  { name = "egg", title = "PICK A NEST" }, { name = "strawberry", title = "PICK A BASKET" },
}
for i, product in ipairs(PRODUCTS) do
  local tiles = mini.rows { rows = { 3, 2 }, y = 400, dx = 280, dy = 216 }
  local texture = mini.sprite("btn-" .. product.name, 220, 240, goods[product.name])
  for _, tile in ipairs(tiles) do tile.texture, tile.size, tile.dy = texture, 64, 14 end
  mini.screen("productScreen" .. i - 1, { texture = "bkg-screen-" .. product.name, scene = scenes[product.name],
    title = product.title, counters = { "winningsLabel" }, tiles = tiles })
end

mini.score { title = "WHAT A HARVEST!", factors = { "WIN", "BET", "TRUCK" }, guests = { "cow", "rooster" } }
mini.finish()
