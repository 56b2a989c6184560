-- What the player picks on the farm. Each is drawn around the origin: a truck within 300 by 230, the rest 220 by 220.

local goods = {}
local INK = "#3d2410"

local function drawn(d, fill, outline) return art.path { d = d, fill = fill, stroke = outline or INK, strokeWidth = 4 } end
local function across(...) return art.linear({ ... }, 0) end
local footing = require("mini_game").footing

local function wheel(x)
  return art.at(x, 62, {
    art.circle { r = 32, fill = art.radial { "#55555c", "#1b1b20" }, stroke = "#0c0c10", strokeWidth = 3 },
    art.circle { r = 19, fill = "#fff6e0" },
    art.stud { r = 12, color = "#b9c2cf" },
  })
end

function goods.truck(color)
  local paint, dark = art.ramp(color), art.darker(color, 0.7)
  return {
    footing(0, 90, 112),
    art.picture { name = "sheaf-of-rice", x = -100, y = -56, size = 92, rotate = -14 },
    art.picture { name = "ear-of-corn", x = -58, y = -52, size = 74 },
    art.picture { name = "red-apple", x = -22, y = -42, size = 52 },
    art.each({ -128, -72, -14 }, function(x) return drawn(art.d("M", x, 10, "v-52h11v52z"), "#8a5424") end),
    art.each({ -38, -17 }, function(y) return drawn(art.d("M-134", y, "h136v15h-136z"), { "#e9b76e", "#b87a36" }) end),
    drawn("M-136 2H4V-56Q4-70 20-70H54Q66-70 72-58L90-14 120-10Q138-6 138 14V58H-136Z", paint, dark),
    drawn("M18-56H52Q58-56 61-49L75-15H18Z", { "#e8f9ff", "#6fbfe8" }, dark),
    art.path { d = "M30-20 48-52M44-20 57-43", stroke = "#fff", strokeWidth = 5, opacity = 0.8 },
    art.path { d = "M-128 11H-4M94-4 118-1", stroke = "#fff", strokeWidth = 5, opacity = 0.55 },
    art.path { d = "M8 2V54M20 2H34", stroke = dark, strokeWidth = 4 },
    art.each({ -76, 84 }, function(x)
      return { drawn(art.d("M", x - 46, 62, "a46 46 0 0 1 92 0z"), art.ramp(art.darker(color, 0.22)), dark), wheel(x) }
    end),
    art.rect { x = 126, y = 46, w = 20, h = 16, r = 6, fill = art.SILVER, stroke = INK, strokeWidth = 3 },
    art.stud { x = 131, y = 10, r = 10, color = "#ffe680" },
  }
end

goods.flour = {
  footing(0, 88, 80),
  drawn("M-26-58-46-94Q-24-84-14-97Q0-86 14-97Q26-84 46-94L26-58Z", { "#ffffff", "#d9c08c" }),
  drawn("M-28-60Q-84-22-80 50Q-80 70-88 88Q-60 96 0 94Q60 96 88 88Q80 70 80 50Q84-22 28-60Z",
    across("#ecd9ad", "#fffaf0", "#f3e2b8", "#c9a868")),
  art.path { d = "M-20-52Q-38-36-44-20M20-52Q38-36 44-20M0-52V-36", stroke = "#b8975a", strokeWidth = 3 },
  art.path { d = "M-78 66Q0 80 78 66", stroke = "#c8402e", strokeWidth = 7 },
  art.rect { x = -34, y = -68, w = 68, h = 15, r = 7, fill = art.ramp("#c8402e"), stroke = INK, strokeWidth = 3 },
  art.circle { y = 16, r = 44, fill = art.ramp("#2f8fd8"), stroke = "#fff", strokeWidth = 4 },
  art.picture { name = "sheaf-of-rice", y = 15, size = 66 },
}

local steel = across("#8796ab", "#ffffff", "#ccd6e3", "#6c7a90")
goods.milk = {
  footing(0, 90, 72),
  art.each({ false, true }, function(flip)
    return art.at(0, 0, { art.path { d = "M44-46H70Q82-46 80-30L64-6", stroke = "#2c3444", strokeWidth = 14 },
      art.path { d = "M44-46H70Q82-46 80-30L64-6", stroke = "#ccd6e3", strokeWidth = 7 } }, { flip = flip == true })
  end),
  drawn("M-34-74V-56Q-62-40-62-16V84Q0 102 62 84V-16Q62-40 34-56V-74Z", steel, "#2c3444"),
  drawn("M-44-72V-84Q-20-92-14-92V-101H14V-92Q20-92 44-84V-72Q0-64-44-72Z", steel, "#2c3444"),
  drawn("M-62-4Q0 10 62-4V56Q0 72-62 56Z", across("#1c5fb0", "#5fb6ff", "#2f8fe8", "#154a8f"), "#2c3444"),
  art.picture { name = "cow-face", y = 32, size = 72, outline = "#fff" },
}

goods.egg = {
  footing(0, 88, 82),
  art.picture { name = "chicken", y = -36, size = 136, shadow = true },
  art.each({ -52, 52, -18, 20 }, function(x, i)
    return art.ellipse { x = x, y = 22 + i * 2, rx = 22, ry = 28, stroke = "#8a5a2c", strokeWidth = 2.5,
      fill = art.radial({ "#ffffff", i % 2 == 0 and "#f0c08a" or "#f5ecd9" }, 0.35, 0.3, 0.7) }
  end),
  drawn("M-96 26Q0 56 96 26Q92 94 0 94Q-92 94-96 26Z", { "#f5cd5c", "#a86a1c" }, "#6b3f10"),
  (function()
    local random = art.random(5)
    return art.each(46, function(i)
      local y = random(42, 84)
      local x = random(-1, 0.6) * (118 - y * 0.85)
      return art.path { d = art.d("M", x, y, "q 18", random(-3, 8), random(28, 42), random(-10, 8)), strokeWidth = 3,
        stroke = i % 2 == 0 and "#ffe58f" or "#8a5414" }
    end)
  end)(),
}

local BASKET = "M-86 12H86L68 86Q0 100-68 86Z"
goods.strawberry = {
  footing(0, 90, 76),
  art.path { d = "M-76 14C-84-128 84-128 76 14", stroke = INK, strokeWidth = 18 },
  art.path { d = "M-76 14C-84-128 84-128 76 14", stroke = "#d99a4a", strokeWidth = 11 },
  art.each({ { 0, -42 }, { -36, -24 }, { 38, -26 }, { -56, -2 }, { 56, -2 }, { -16, -4 }, { 22, 0 } }, function(at, i)
    return art.picture { name = "strawberry", x = at[1], y = at[2], size = 68, rotate = i * 47 % 70 - 35, shadow = true }
  end),
  drawn(BASKET, { "#e9b060", "#9c5f22" }),
  art.clip(art.path { d = BASKET }, art.each(4, function(row)
    return art.path { d = art.d("M", -100 + row % 2 * 14, 16 + row * 17, "q100 16 200 0"), stroke = "#f7d494",
      strokeWidth = 10, dash = "10 18", opacity = 0.7 }
  end)),
  art.rect { x = -94, y = 6, w = 188, h = 20, r = 10, fill = art.ramp("#d99a4a"), stroke = INK, strokeWidth = 4 },
}

return goods
