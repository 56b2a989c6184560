-- The bar's guests and their drinks. A guest's head is on the origin; it reaches 85 to either side and 108 upwards, and
-- leans on a counter whose far edge is at `guests.ELBOWS`.

local c = require "cartoon"
local part, egg, block, line, flat, rod, both = c.part, c.egg, c.block, c.line, c.flat, c.rod, c.both

local guests = { ELBOWS = 94 }

local GLASSES = {
  goblet = { bowl = "M-15-46H15Q17-20 0-18Q-17-20-15-46Z", stem = "M0-18V-2M-10-1H10" },
  cocktail = { bowl = "M-20-44H20L0-20Z", stem = "M0-20V-2M-10-1H10M4-40L14-58" },
  mug = { bowl = "M-15-38H15V-3Q0 3-15-3Z", stem = "M15-31q13 0 11 12t-11 8" },
  flask = { bowl = "M-6-46H6V-32A17 17 0 1 1-6-32Z", stem = "M-8-46H8" },
}

--- A glass of `GLASSES` that stands on the origin.
function guests.drink(kind, color)
  local glass = GLASSES[kind]
  return { art.glow { y = -28, r = 30, color = color, opacity = 0.7 },
    line(glass.stem, 7, "#2a1a40"), line(glass.stem, 3.5, "#e6e0ff"), part(glass.bowl, color), line(glass.bowl, 1.6, "#ffffff", 0.8),
    art.each({ { -5, -52, 4 }, { 4, -60, 3 }, { -2, -68, 2 } }, function(b)
      return art.circle { x = b[1], y = b[2], r = b[3], fill = art.lighter(color, 0.5) }
    end) }
end

local function torso(color) return part("M-60 97Q-64 46-18 38H18Q64 46 60 97Z", color) end
local function head(skin) return part("M-42-8Q-42-48 0-48T42-8Q42 46 0 46T-42-8Z", skin) end
local function ears(skin) return both(part("M38-12L66-28Q62 6 38 14Z", skin)) end
local function nose(skin) return line("M-4 11q4 4 8 0", 2.6, art.darker(skin, 0.55)) end
local function brows(color, d) return both(line(d or "M8-18L28-24", 4.5, color)) end
local function stitches(x, y, rotate) return art.at(x, y, line("M-12 0H12M-7-4v8M0-4v8M7-4v8", 2, "#22301c"), { rotate = rotate }) end
local function pearls(color) return art.each(7, function(i) return art.stud { x = (i - 4) * 8, y = 60 - (i - 4) ^ 2 * 1.3, r = 4.4, color = color } end) end
local function bow(x, y, color) return art.at(x, y, { both(part("M0 0L19-11Q23 0 19 11Z", color)), egg(0, 0, 5, 6, color) }) end

local function seated(skin, kind, color, figure)
  local hand = { egg(0, 0, 17, 11, skin), line("M-6 2v7M3 2v8", 2, art.darker(skin, 0.6)) }
  return { figure, art.at(-40, 96, hand), art.at(54, 108, guests.drink(kind, color)), art.at(32, 97, hand) }
end

guests.countess = seated("#efe4f7", "goblet", "#ff2a4d", {
  part("M-50-14Q-56-66 0-66T50-14Q52 36 68 70H-68Q-52 36-50-14Z", "#2f1c4d"), torso("#c21f4a"),
  part("M-24 40Q0 92 24 40Z", "#efe4f7"), pearls("#ff3a5a"), head("#efe4f7"), c.cheeks(29, 15, 9),
  part("M-46 6Q-54-58 0-58T46 6Q36-34 12-34L0-20-12-34Q-36-34-46 6Z", "#2f1c4d"), line("M-14-52Q-36-46-42-16", 5, "#fff"),
  c.eyes(17, -3, 11.5, { iris = "#e0203f", lid = "#a35ae0", lashes = true }), nose("#efe4f7"), c.smile { y = 21, w = 32, teeth = "fangs", lips = "#e0163c" },
  art.at(26, -60, part("M0-4L4-12 7-4Q18-16 30-8Q22-4 22 4Q14 0 10 8L0 12-10 8Q-14 0-22 4Q-22-4-30-8Q-18-16-7-4L-4-12Z", "#e0203f"), { rotate = 22 }),
})

guests.bride = seated("#9fe0c8", "cocktail", "#ff6ad5", {
  torso("#f4f0ff"), part("M-24 40Q0 84 24 40Z", "#9fe0c8"), pearls("#ffffff"),
  part("M-44 0Q-62-50-44-88Q-34-105 0-105T44-88Q62-50 44 0Z", "#33264f"),
  both(line("M32-40l8-14-10-10 8-14-10-10 2-8", 6, "#fff")), head("#9fe0c8"), c.cheeks(29, 15, 9),
  part("M-44-6Q-48-54 0-54T44-6Q30-38 0-34Q-30-38-44-6Z", "#33264f"), stitches(-27, 22, 50),
  c.eyes(17, -3, 11.5, { iris = "#7a3fd6", lashes = true }), nose("#9fe0c8"), c.smile { y = 22, w = 26, lips = "#8a1f8f" },
})

guests.brute = seated("#86c94a", "mug", "#ffb81f", {
  part("M-74 97Q-78 40-30 36H30Q78 40 74 97Z", "#7a4a2a"), part("M-24 38L-16 97H16L24 38Z", "#5b2a9d"),
  both { block(36, 20, 20, 9, 2, "#b8c2d0"), block(52, 14, 9, 21, 3, "#b8c2d0"), egg(43, 0, 8, 11, "#86c94a") },
  part("M-44-68H44L41 6Q48 48 0 48T-41 6Z", "#86c94a"),
  part("M-47-76H47V-38L36-52 27-42 17-54 6-43-5-54-16-42-27-54-36-43-47-38Z", "#2a2440"), stitches(16, -31, -10),
  c.eyes(17, -3, 11.5, { iris = "#b5761c", lid = "#5f9a30" }), line("M-31-17H31", 6, "#2a2440"), nose("#86c94a"), c.smile { y = 22, w = 46, teeth = "buck" },
})

guests.count = seated("#d5dcf5", "goblet", "#ff2a4d", {
  both { part("M0 60L48 48 80-22Q44-10 20 20Z", "#2a1c45"), flat("M16 50L44 42 69-11Q44 0 26 24Z", "#d6203f") },
  torso("#2a1c45"), part("M-24 40L0 97 24 40Z", "#ffffff"), ears("#d5dcf5"), head("#d5dcf5"), bow(0, 56, "#e0203f"),
  part("M-44-4Q-52-60 0-60T44-4Q40-36 22-38L0-18-22-38Q-40-36-44-4Z", "#221a3a"), line("M-26-48Q-12-55 2-53", 3, "#8a80c0"),
  c.eyes(17, -3, 10, { iris = "#e0203f" }), brows("#221a3a", "M8-13L24-22 31-16"), nose("#d5dcf5"), c.smile { y = 19, w = 44, teeth = "fangs" },
})

guests.witch = seated("#a5dc55", "flask", "#35f0d0", {
  part("M-44-30Q-72 0-58 20Q-76 44-58 66H58Q76 44 58 20Q72 0 44-30Z", "#f07416"), torso("#6b2fc2"), head("#a5dc55"),
  art.star { y = 64, r = 11 }, c.cheeks(29, 15, 9), c.eyes(17, -1, 11.5, { iris = "#8a2fd6", lashes = true }),
  c.smile { y = 24, w = 32, lips = "#7a1f8f" }, part("M-4 4Q14 10 16 20Q6 21-5 15", "#a5dc55"),
  egg(0, -34, 78, 15, "#4a2290"), part("M-40-38Q-26-78-2-102Q30-110 52-82Q32-90 22-82Q28-60 40-38Q0-26-40-38Z", "#5b2ab0"),
  part("M-40-38L-34-53Q0-43 33-53L40-38Q0-26-40-38Z", "#ff9416"), art.rect { x = -9, y = -49, w = 18, h = 17, r = 3, stroke = "#ffe55c", strokeWidth = 4 },
})

guests.werewolf = seated("#a8703f", "mug", "#ffb81f", {
  torso("#d6352f"), line("M-40 50V95M-20 44V95M20 44V95M40 50V95M-52 64H52M-58 82H58", 4, "#3a0a14", 0.45),
  part("M-24 40L-16 66-8 60 0 80 8 60 16 66 24 40Z", "#d9b07a"),
  both { part("M14-42L48-84Q60-50 44-20Z", "#8a552c"), flat("M28-42L46-67Q50-48 42-32Z", "#ff9aa5") },
  part("M0-50L8-62 14-48Q42-44 46-14L64-2 50 4 66 22 46 24 50 40Q20 52 0 52T-50 40L-46 24-66 22-50 4-64-2-46-14Q-42-44-16-48L-10-60Z", "#a8703f"),
  egg(0, 24, 30, 23, "#ecd0a0"), c.eyes(17, -12, 11.5, { white = "#ffe55c", iris = "#c2540f" }), brows("#3a2010", "M7-22L30-30"),
  c.smile { y = 22, w = 44, teeth = "fangs" }, part("M-12 6Q0 0 12 6Q8 18 0 18T-12 6Z", "#33222a"),
})

guests.mummy = seated("#e8dcb8", "cocktail", "#35c4ff", {
  torso("#dccda0"), line("M-50 56L40 46M-56 70L54 62M-40 46L58 80M-58 88L56 76M-56 72L30 95", 2.2, "#8a7648"),
  rod("M36-36Q66-44 62-14T72 18", 9, "#e8dcb8"), head("#e8dcb8"), flat("M-41-17L41-21V6L-41 13Z", "#2a1c20"),
  line("M-34-34L40-23M-40-22L26-42M-20-45L34-36M-40 16L34 26M-32 32L40 10M-22 41L26 35", 2.2, "#8a7648"),
  c.eye(-17, -3, 12, { white = "#fff27a", iris = "#1fa37a" }), c.eye(18, -6, 8.5, { white = "#fff27a", iris = "#1fa37a" }),
  c.smile { y = 23, w = 28, teeth = "buck" },
  part("M-24-44L-18-80H16L24-44Q0-36-24-44Z", "#d6253a"), line("M0-80Q-28-84-30-58", 3, "#ffd84d"), art.stud { x = -30, y = -55, r = 5 },
})

guests.pumpkin = seated("#e0c060", "mug", "#9bf02c", {
  torso("#2f6fc2"), part("M-38 42L-44 62-26 56-22 74-8 60 0 78 8 60 22 74 26 56 44 62 38 42Z", "#f0cd55"),
  rod("M0-48Q0-66 12-72", 10, "#4a8f2a"), line("M6-56q22-16 28-2t14-8", 3.5, "#6fc93a"),
  both(egg(28, -2, 33, 45, "#f07416")), egg(0, -2, 33, 49, "#ff8f1f"),
  art.path { d = "M-36-4L-22-28-9-4ZM36-4L22-28 9-4ZM-6 10L0-1 6 10ZM-40 12L-22 20-16 15-8 22H8L16 15 22 20 40 12Q32 38 12 39L8 32 2 40Q-32 40-40 12Z",
    fill = { "#fffbb0", "#ffc81f" }, stroke = "#6b2400", strokeWidth = 3 },
})

guests.gorgon = seated("#6fd6b0", "goblet", "#ffd23f", {
  art.each({ { "M30 10Q70 30 56-2T68-26", 69, -28 }, { "M26-26Q58-30 44-52T54-72", 56, -74 }, { "M10-36Q30-58 14-68T20-90", 21, -92 } },
    function(snake, i)
      local color = i == 2 and "#8fd62c" or "#2fae4f"
      return both { rod(snake[1], 11, color), egg(snake[2], snake[3], 12, 9, color), c.eye(snake[2] + 2, snake[3] - 2, 3.6) }
    end),
  torso("#6fd6b0"), part("M-60 97Q-62 52-34 42Q0 78 56 72L60 97Z", "#fff3d6"), art.stud { x = -38, y = 52, r = 8 },
  head("#6fd6b0"), c.cheeks(29, 15, 9), part("M-42-18Q-40-52 0-52T42-18Q0-40-42-18Z", "#ffc93d"), art.stud { y = -39, r = 7, color = "#e0203f" },
  c.eyes(17, -3, 11.5, { iris = "#ffc21f", slit = true, lid = "#1f8f7a", lashes = true }), nose("#6fd6b0"), c.smile { y = 22, w = 28, teeth = "fangs", lips = "#c2267a" },
})

guests.ghost = seated("#e6f3ff", "flask", "#c27aff", {
  art.glow { y = -4, r = 84, color = "#9fe0ff", opacity = 0.7 },
  part("M-50-8Q-52-64 0-64T50-8Q50 50 66 92Q52 84 42 97Q28 84 14 97Q0 84-14 97Q-28 84-42 97Q-52 84-66 92Q-50 50-50-8Z", "#e6f3ff"),
  c.cheeks(29, 10, 9), c.eyes(19, -12, 13, { iris = "#2f8fe0", lashes = true }), c.smile { y = 12, w = 30, lips = "#ff5a9e" },
  art.at(-28, -60, bow(0, 0, "#ff5a9e"), { scale = 1.4, rotate = -22 }), pearls("#ff9ac8"),
})

guests.cyclops = seated("#3fa9f0", "mug", "#ff6ad5", {
  both(part("M22-44Q52-52 50-86Q76-54 44-22Z", "#fff0c2")),
  part("M-66 97L-72 78-62 72-68 52-57 46-62 24-52 18Q-62-50-14-56L-8-70 0-58 10-72 14-56Q62-50 52 18L62 24 57 46 68 52 62 72 72 78 66 97Z", "#3fa9f0"),
  egg(0, 80, 30, 16, "#b5e6ff"), c.eye(0, -16, 22, { iris = "#ff8f1f" }), c.smile { y = 20, w = 62, teeth = "tusks" },
})

guests.cat = seated("#5a4a80", "cocktail", "#9bf02c", {
  rod("M-52 84Q-82 64-70 34T-72 6", 10, "#5a4a80"), torso("#e0359a"), part("M-24 40Q0 88 24 40Z", "#5a4a80"), pearls("#ffd84d"),
  both { part("M12-42L46-78Q56-44 44-16Z", "#5a4a80"), flat("M26-40L43-61Q47-44 41-30Z", "#ff8ac2") }, egg(0, 0, 50, 45, "#5a4a80"),
  c.eyes(20, -7, 13, { white = "#d6ff6a", iris = "#6fc91f", slit = true, lashes = true }),
  c.smile { y = 20, w = 28, teeth = "fangs" }, part("M-7 9H7L0 17Z", "#ff8ac2"), both(line("M26 14L66 6M27 20L66 22M25 26L60 36", 1.8, "#f0e6ff")),
})

return guests
