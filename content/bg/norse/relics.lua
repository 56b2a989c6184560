-- What is picked in each world: the nth of its kind, within 220 by 230 around the origin, standing on y = 100.

local c = require "cartoon"
local part, egg, block, line, flat, rod, both = c.part, c.egg, c.block, c.line, c.flat, c.rod, c.both

local relics = {}
local GOLD, IRON = "#ffc93d", "#9aa8ba"

relics.RUNES = { "M-12 30V-30M-12-6L16-26M-12 10L18-12", "M-12 30V-30L14-15-10 0 14 15Z", "M-19 22V-22L19 22V-22Z",
  "M-13 30V-30L14-15-13 0 15 30", "M-17 30V-30L17-4M17 30V-30L-17-4" }

function relics.casket(n)
  local color = ({ "#d62a3f", "#2570e0", "#8d3fe0", "#1fa35f", "#14a8c2" })[n]
  return {
    art.glow { y = 10, r = 110, color = "#fff6b0" }, both(egg(66, 92, 17, 9, GOLD)),
    both { rod("M52-44Q78-56 74-76", 9, GOLD), part("M66-80L72-98 80-88 102-82 88-77 98-68 72-68Z", GOLD), art.stud { x = 80, y = -81, r = 2.6, color = "#e0203f" } },
    block(-84, 8, 168, 80, 6, color), part("M-92 10L-60-48H60L92 10Z", art.lighter(color, 0.12)),
    art.each(3, function(row)
      return line(art.d("M", -54 - row * 8, -54 + row * 16) .. (art.d("q", (54 + row * 8) / 7, 13, (54 + row * 8) / 3.5, 0)):rep(7), 2, art.darker(color, 0.45))
    end),
    both { line("M28 34q12 0 20 14t20 14v-28q-12 0-20 14t-20 14z", 4, GOLD), block(74, 10, 14, 78, 3, GOLD), rod("M60-48L90 8", 7, GOLD) },
    block(-66, -54, 132, 12, 5, GOLD), block(-97, 4, 194, 15, 6, GOLD), block(-92, 78, 184, 13, 5, GOLD),
    art.each(8, function(i) return art.stud { x = (i - 4.5) * 23, y = 84, r = 3 } end),
    part("M-21 0H21V38L0 58-21 38Z", GOLD), art.stud { y = 25, r = 12, color = "#7af0ff" }, art.sparkle { x = -58, y = -44, r = 20 },
  }
end

function relics.giant(n)
  local skin, beard = ({ "#5aa9f0", "#7a8ff0", "#3fbfd6", "#6a9ae0", "#4fb5e8" })[n], n % 2 == 0 and "#cfe6ff" or "#ffffff"
  local fur = ({ "#8a552c", "#5a4a7a", "#a8352f", "#3f6a4a", "#b5762c" })[n]
  return art.at(0, 0, {
    rod("M80 76L84-20", 10, "#7a4a28"),
    n % 2 == 0 and part("M84-30L62-52Q54-20 62 4L84-12 104-6V-36Z", "#d6f6ff") or part("M72 0L64-44 76-74 96-68 105-40 94 2Z", "#b5ecff"),
    both { block(8, 66, 40, 34, 10, "#5a3a28"), rod("M50-4Q80 14 78 46", 28, skin), block(61, 26, 35, 13, 4, GOLD), egg(78, 56, 19, 17, skin) },
    part("M-54 76Q-72 10-44-20H44Q72 10 54 76L36 70 26 82 8 72-8 82-26 72-36 82Z", fur), block(-58, 48, 116, 15, 4, "#3a2a28"), egg(0, 56, 13, 11, GOLD),
    both(part("M24-26Q66-36 76-4L64-6 62 8 50 0 42 12 30 0Z", "#e6dccf")),
    egg(0, -38, 39, 38, skin), part("M-39-38Q-48 0-26 26L-20 12-12 38-5 24 0 48 6 24 13 38 20 12 27 26Q48 0 39-38Q30-20 0-26Q-30-20-39-38Z", beard),
    c.eyes(15, -43, 8.5, { iris = "#1f4fc2" }), c.smile { y = -18, w = 32, teeth = n % 2 == 0 and "row" or "tusks" }, egg(0, -29, 10, 8, skin),
    both(part("M30-76Q58-78 56-110Q82-74 38-58Z", "#fff0cf")), part("M-40-58Q-38-96 0-96T40-58Z", IRON), block(-43, -66, 86, 12, 5, GOLD),
    block(-5, -99, 10, 36, 4, GOLD), both(rod("M7-49L27-55", 4, beard)),
  }, { flip = n < 3 })
end

function relics.fireball(n)
  local flame = "M0 62C-70 62-84 0-62-40Q-56-20-44-16C-52-52-34-72-22-90Q-20-68-8-62C-10-84 4-100 22-112C16-84 40-70 42-42Q54-50 54-70C92-16 76 62 0 62Z"
  return {
    art.glow { y = -2, r = 110, color = "#ffd23f" }, both(rod("M30 70Q52 80 50 96", 9, "#4a3a44")),
    art.at(0, 0, { art.path { d = flame, fill = { "#ff3a1f", "#ff8a14" }, stroke = "#7a0f05", strokeWidth = 3 },
      art.at(0, 12, flat(flame, { "#ff9f1a", "#ffe55c" }), { scale = 0.78 }) }, { flip = n % 2 == 0 }),
    art.circle { y = 12, r = 44, fill = art.radial({ "#ffffff", "#fff27a", "#ff9f1a" }, 0.45, 0.4, 0.6), stroke = "#f0620f", strokeWidth = 3 },
    art.at(0, 8, line(relics.RUNES[n], 8, "#e04a0a"), { scale = 0.74 }),
    part("M-80 34L-62 48-44 40-24 54 0 44 24 54 44 40 62 48 80 34Q72 86 0 86T-80 34Z", "#5a4450"),
    art.each(5, function(i) return art.stud { x = (i - 3) * 25, y = 71 - (i - 3) ^ 2 * 2.2, r = 4.5, color = "#ff9416" } end),
  }
end

function relics.shield(n)
  local colors = ({ { "#d62a2f", "#fff0d6" }, { "#2570d6", "#ffd23f" }, { "#f08a14", "#fff0d6" }, { "#1f9a5a", "#fff0d6" }, { "#8a3fd6", "#b5ecff" } })[n]
  local field = n % 2 == 0 and "M0 0L-24-90H24Z" or "M0 0Q-36-44 0-78Q36-44 0 0Z"
  local axe = { rod("M-74 92L78-84", 9, "#8a552c"), part("M62-62L72-78Q62-90 64-108Q104-102 106-58Q88-56 78-66Z", "#d5dde8") }
  return { both(axe), art.at(0, 12, {
    egg(0, 0, 88, 88, IRON),
    art.clip(art.circle { r = 75 }, { art.circle { r = 75, fill = colors[1] },
      art.each(6, function(i) return art.at(0, 0, flat(field, colors[2]), { rotate = i * 60 }) end),
      line("M-50-75V75M-25-75V75M0-75V75M25-75V75M50-75V75", 1.5, "#2a1408", 0.3) }),
    art.circle { r = 75, fill = art.radial({ "#ffffff55", "#00000000", "#00000080" }, 0.38, 0.28, 0.85), stroke = "#2a2f3a", strokeWidth = 3 },
    art.each(16, function(i) return art.stud { x = 81.5 * math.cos(i * math.pi / 8), y = 81.5 * math.sin(i * math.pi / 8), r = 3.4 } end),
    egg(0, 0, 29, 29, GOLD), art.stud { r = 19, color = "#c4cedd" },
  }), art.sparkle { x = -52, y = -54, r = 18 } }
end

function relics.runestone(n)
  local light = ({ "#35e0ff", "#ffc21f", "#ff5ad6", "#8bf02c", "#b58aff" })[n]
  return {
    art.glow { r = 110, color = light, opacity = 0.9 },
    art.at(0, 0, { part("M-72 96L-76 10-58-66-20-102 26-96 60-58 76 20 70 96Z", "#7a86a0"),
      flat("M26-94L58-57 74 20 69 94H50L56 18 44-50Z", "#1c2440", 0.35), line("M-54-62L-19-96", 4, "#e6f0ff", 0.7),
      line("M-74 30l14 6 2 14M44-74l-10 8 2 10", 2.5, "#2a3048"),
      part("M-62-54L-58-68-20-104 28-98 38-84Q26-74 16-84Q6-68-8-82Q-18-62-32-72Q-44-46-62-54Z", "#5fb83a") }, { flip = n % 2 == 0 }),
    line("M-48 70L-54 10-42-42M48 70L54 14 42-42", 3, light, 0.6), art.at(0, 8, c.neon(relics.RUNES[n], 7, light), { scale = 1.45 }),
    part("M-88 102L-92 74-76 86-72 62-58 84-46 74-40 90H34L44 72 54 84 68 64 74 86 92 76 86 102Q0 112-88 102Z", "#4fae35"),
    art.picture { name = n % 2 == 0 and "blossom" or "mushroom", x = n % 2 == 0 and 62 or -62, y = 84, size = 38 },
  }
end

return relics
