-- The tea party's characters and china, each drawn around the origin.

local c = require "cartoon"
local part, egg, block, line, flat, rod, both = c.part, c.egg, c.block, c.line, c.flat, c.rod, c.both

local party = {}

local function whiskers(color) return both(line("M26 14L62 6M27 20L63 21M25 26L58 35", 1.8, color)) end

-- By the names in the rules. A head reaches 72 to either side, 104 up and 52 down.
party.CHARACTERS = {
  Dormouse = { coat = "#3f8fe0", tie = "#ffe066", head = {
    both { egg(44, -38, 27, 28, "#d9a066"), art.circle { x = 45, y = -37, r = 17, fill = "#ffa5b5" } },
    egg(0, 4, 48, 44, "#e0a96d"), art.ellipse { y = 24, rx = 28, ry = 21, fill = "#fff0d6" }, c.cheeks(29, 18, 9),
    c.eyes(17, -2, 11.5, { lid = "#c2884a" }), whiskers("#5a3418"), c.smile { y = 24, w = 24, teeth = "buck" }, egg(0, 16, 7, 5.5, "#ff7a9a"),
    part("M-32-32Q-26-84 14-88Q44-88 52-66Q36-74 26-66Q32-50 32-32Z", "#5aa9f5"), line("M-22-54Q0-62 26-54M-10-73Q6-78 22-74", 5, "#fff"),
    block(-36, -40, 72, 14, 7, "#ffffff"), egg(54, -64, 9, 9, "#ffffff"),
  } },
  Rabbit = { coat = "#e0343a", tie = "#ffd23f", head = {
    part("M-32-30Q-56-86-34-102Q-8-96-6-36Z", "#fdf8ff"), flat("M-25-40Q-41-78-32-90Q-17-82-14-42Z", "#ffa5c2"),
    part("M6-36Q6-90 30-98Q62-98 68-62Q50-70 40-72Q40-50 32-30Z", "#fdf8ff"), flat("M14-42Q15-78 30-86Q32-60 25-40Z", "#ffa5c2"),
    part("M0-42Q40-42 44 2L56 14 48 18 52 28Q32 48 0 48T-52 28L-48 18-56 14-44 2Q-40-42 0-42Z", "#fdf8ff"), c.cheeks(29, 18, 9),
    c.eyes(17, -6, 11.5, { iris = "#e04a8a" }), both(art.circle { x = 18, y = -5, r = 16, stroke = "#e0a010", strokeWidth = 3 }),
    whiskers("#7a6a8f"), c.smile { y = 23, w = 30, teeth = "buck" }, part("M-7 12H7L0 20Z", "#ff7a9a"),
  } },
  Cheshire = { coat = "#1fa9a0", tie = "#ff6ac2", head = { art.at(0, -8, {
    both { part("M12-40L52-76Q62-40 50-12Z", "#9a4fe0"), flat("M28-38L48-58Q52-40 46-26Z", "#ff9ad6") },
    part("M0-44Q46-44 54-4L64 6 56 10 62 22Q42 52 0 52T-62 22L-56 10-64 6-54-4Q-46-44 0-44Z", "#9a4fe0"),
    flat("M-7-42L0-20 7-42Z", "#4fe0d0"), both(flat("M14-41L16-28 26-38ZM53-6L40 0 56 4Z", "#4fe0d0")),
    c.eyes(22, -12, 12.5, { white = "#f0ff7a", iris = "#3fc24a", slit = true }),
    art.path { d = "M-46 8Q0 28 46 8Q36 44 0 44T-46 8Z", fill = "#fff", stroke = "#33103f", strokeWidth = 3 },
    line("M-32 14V31M-17 17V41M0 18V44M17 17V41M32 14V31M-39 22Q0 40 39 22", 1.5, "#33103f"), part("M-7 3H7L0 11Z", "#ff7ab5"),
  }, { scale = 1.1 }) } },
  Hatter = { coat = "#7a35c2", tie = "#35d6c2", head = {
    both(part("M30-26Q62-36 58-16Q76-8 62 4Q72 22 52 22Q50 36 32 26Z", "#ff7a1f")), egg(0, 6, 40, 43, "#ffdcc2"), c.cheeks(29, 20, 9),
    c.eyes(16, 1, 11.5, { iris = "#2fae4f" }), c.smile { y = 25, w = 38, teeth = "buck" }, egg(0, 17, 7, 6, "#ffa58f"),
    part("M-34-30Q-34-64-50-90Q0-110 50-92Q34-64 34-30Z", "#2fae5a"), part("M-34-30L-37-52Q0-44 37-52L34-30Z", "#f0409a"),
    art.at(24, -62, { block(-12, -16, 24, 32, 3, "#fffaf0"), art.picture { name = "heart-suit", size = 18 } }, { rotate = 14 }),
    part("M-68-36Q0-24 68-36Q62-14 0-15T-68-36Z", "#28994f"),
  } },
}

--- A character from the waist up, which is at y = 92.
function party.bust(name)
  local character = party.CHARACTERS[name]
  return { part("M-58 92Q-62 46-18 40H18Q62 46 58 92Z", character.coat), part("M-20 42L0 90 20 42Z", "#ffffff"), character.head,
    art.at(0, 56, { both(part("M0 0L22-11Q27 0 22 11Z", character.tie)), egg(0, 0, 5, 6, character.tie) }) }
end

local HEART = "M0 10C-20-4-8-16 0-6C8-16 20-4 0 10Z"
local SUITS = { HEART, "M0-12L10 0 0 12-10 0Z", "M0-12C20 2 8 12 2 5L5 13H-5L-2 5C-8 12-20 2 0-12Z" }

--- A covered dish of 168 by 124, with the nth suit on its cover.
function party.dish(color, n)
  local dome = "M-60 32Q-64-38 0-38T60 32Q0 52-60 32Z"
  return {
    art.glow { y = 44, rx = 84, ry = 18, color = "#33103f", opacity = 0.9 },
    egg(0, 36, 78, 19, "#ffffff"), art.ellipse { y = 35, rx = 71, ry = 15, stroke = "#e0a526", strokeWidth = 2.5 },
    egg(0, -38, 14, 5, "#ffc93d"), egg(0, -49, 9, 9, "#ffc93d"), part(dome, color),
    art.clip(art.path { d = dome }, { art.each(9, function(i)
      return art.circle { x = (i - 5) * 14, y = 34 - (i - 5) ^ 2 * 0.55, r = 7.5, fill = "#fff", opacity = 0.9 }
    end), line("M-46-20Q0-4 46-20", 3, "#ffe066") }),
    rod("M-60 32Q0 52 60 32", 4, "#ffc93d"), line("M-46 4Q-42-22-18-29", 6, "#fff", 0.6),
    art.at(0, 6, art.path { d = SUITS[n % #SUITS + 1], fill = "#fff", stroke = art.darker(color, 0.5), strokeWidth = 1.5 }, { scale = 1.2 }),
  }
end

--- A cup on its saucer, 42 by 34.
function party.cup(color)
  local china = { fill = { color, art.darker(color, 0.12) }, stroke = "#4a2a50", strokeWidth = 2 }
  return { line("M12-7q9 0 6 7t-9 5", 6, "#4a2a50"), line("M12-7q9 0 6 7t-9 5", 2.6, color),
    art.ellipse(art.with(china, { x = -2, y = 11, rx = 17, ry = 4 })), art.path(art.with(china, { d = "M-17-11Q-17 11-2 11T13-11Z" })),
    art.ellipse(art.with(china, { x = -2, y = -11, rx = 15, ry = 4 })) }
end

--- A teapot of 190 by 130.
function party.teapot(color)
  return { rod("M46-22Q88-34 82 4T44 34", 10, color), part("M-46 26Q-76 22-76-10Q-78-26-92-32Q-62-40-60-14Q-58-4-46-6Z", color),
    block(-32, 46, 64, 12, 5, "#ffc93d"), egg(0, 6, 58, 47, color), egg(0, -54, 8, 8, "#ffc93d"), part("M-32-34Q0-62 32-34Q0-26-32-34Z", "#ffffff"),
    art.at(0, 10, flat(HEART, "#fff"), { scale = 2 }), line("M-44 2Q-42-18-28-24", 5, "#fff", 0.6),
    line("M-84-44q-12-14 0-26t0-26", 6, "#fff", 0.55) }
end

--- A toadstool of 240 by 260 that stands on the origin.
function party.toadstool(color)
  return { part("M-26-150Q-20-70-42-6Q0 12 42-6Q20-70 26-150Z", "#fff0d6"), egg(0, -150, 108, 22, "#e8c29a"),
    part("M-120-156Q-104-258 0-260T120-156Q60-176 0-174T-120-156Z", color),
    art.each({ { -68, -198, 18 }, { -14, -228, 21 }, { 46, -204, 23 }, { 92, -182, 10 }, { -18, -188, 9 } }, function(spot)
      return art.ellipse { x = spot[1], y = spot[2], rx = spot[3], ry = spot[3] * 0.7, fill = "#fff8ea" }
    end) }
end

--- A pocket watch of radius 50.
party.watch = {
  art.circle { y = -62, r = 10, stroke = "#e0a526", strokeWidth = 5 }, egg(0, 0, 50, 50, "#ffc93d"), egg(0, 0, 40, 40, "#fffaf0"),
  art.each(12, function(i) return art.at(0, 0, line("M0-35v6", 2.5, "#33103f"), { rotate = i * 30 }) end),
  line("M0-26V0L12 16", 4, "#33103f"), art.stud { r = 4 },
}

return party
