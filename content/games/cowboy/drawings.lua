-- The sheriff, his gear, and the desert around his town.

local c = require "cartoon"
local shape, oval, twin, line, flat, both = c.shape, c.oval, c.twin, c.line, c.flat, c.both

local STEEL, BRASS, SKIN = "#c4cedd", "#ffc72e", "#ffc08f"

local drawings = {}

local function badge(x, y, r)
  return art.at(x, y, {
    art.star { r = 10, points = 6, inner = 0.58, stroke = "#6b3605", strokeWidth = 0.8 },
    c.around(6, art.circle { y = -10, r = 1.7, fill = "#ffe55c", stroke = "#6b3605", strokeWidth = 0.6 }),
    art.circle { r = 3.4, stroke = "#b86e06", strokeWidth = 0.8 },
  }, { scale = r / 11.7 })
end

function drawings.badge() return badge(0, 0, 48) end

--- He lifts his hat and winks.
function drawings.sheriff(t)
  local lift = c.swell(t)
  return {
    shape("M-27 26Q0 34 27 26L29 33 0 49-29 33Z", "#e8302a"),
    both(shape(oval(25, 3, 5, 7), SKIN)),
    shape(twin("M0-24C18-24 24-16 24 0C26 24 16 36 0 36"), SKIN,
      { flat("M-26-26H26V2H21V-12Q0-20-21-12V2H-26Z", "#7a3f1a"), c.cheeks(17, 9, 4), line("M0 31V34", 1, "#b5703f") }),
    c.eye(-10, -1, 6.2, { iris = "#2f8fe8", look = 0.14 }), c.eye(10, -1, 6.2, { iris = "#2f8fe8", look = -0.14, shut = lift > 0.5 }),
    both(line("M4-8Q10-12 17-9", 3.2, "#5a2a10")),
    c.grin(0, 19, 18, 8 + 2 * lift),
    both(c.turned(0, 13, -9 * c.swell(t, 3), shape("M0 11C10 6 16 18 26 14Q31 12 30 7C37 20 20 28 0 19Z", "#8a4520", nil, { depth = 2 }))),
    shape(oval(0, 9, 6, 5), "#ffa578", c.gleam(-2, 7, 1.8), { depth = 1.5, edge = 0.9 }),
    art.at(0, -3 * lift, c.turned(0, -20, -11 * lift, {
      shape(twin("M0-42Q8-48 15-46C21-42 23-30 24-18L0-16"), "#b5692b", flat("M-26-27Q0-21 26-27V-14H-26Z", "#4a2410")),
      shape(twin("M0-21Q24-21 36-25Q42-28 44-32C53-18 36-8 22-11Q10-14 0-14"), "#c97a36"),
      badge(0, -32, 9),
    })),
  }
end

function drawings.dynamite(t)
  local function stick(x, y)
    return { shape(c.box(x - 9, y, 18, 58, 4), "#f0302a", line(art.d("M", x - 4, y + 8, "v 44"), 2.4, "#fff", 0.4)),
      shape(oval(x, y + 2, 8.6, 4), "#ffc9a0", nil, { depth = 0, edge = 0.9 }) }
  end
  local flare = 15 + 5 * c.swell(t, 5)
  return {
    art.at(-5, 6, {
      stick(-17, -20), stick(17, -20), stick(0, -17),
      shape(c.box(-28, 0, 56, 22, 3), "#ffe2a0"), art.text { text = "TNT", y = 11, w = 44, h = 15, fill = "#4a1503" },
      c.rod("M0-16C-4-34 10-26 14-40", 2.2, "#e8cf9a"),
    }, { rotate = 22 + 4 * c.swing(t, 4) }),
    art.at(24, -28, { art.glow { r = 24, color = "#fff2a0" },
      art.star { r = flare, points = 8, inner = 0.45, fill = "#ff8a14", stroke = "#a8300c", strokeWidth = 0.9 },
      art.star { r = flare * 0.62, points = 8, inner = 0.45, fill = "#fffbd0" } }, { rotate = 270 * t }),
  }
end

function drawings.cart(t)
  local function nugget(at, i)
    return art.at(at[1], at[2] - 7 * c.swell(t, 1 + i % 3), shape("M-11 3-7-8 4-11 12-3 9 9-4 10Z", BRASS,
      { flat("M-7-8 4-11 3-2-5 1Z", "#fff6b0"), flat("M3-2 12-3 9 9 2 8Z", "#e8940c") }, { edge = 1 }), { rotate = i * 50 % 70 - 35 })
  end
  local function wheel(x)
    return art.at(x, 29, { shape(oval(0, 0, 10), "#5a5f70"), c.around(3, line("M-7 0H7", 1.6, STEEL)), art.stud { r = 2.8 } }, { rotate = 240 * t })
  end
  return {
    art.glow { y = -20, r = 34, color = "#fff2a0" },
    art.each({ { 0, -30 }, { -15, -21 }, { 15, -22 }, { -28, -11 }, { 28, -11 }, { -9, -10 }, { 10, -10 } }, nugget),
    shape("M-39-4H39L31 28H-31Z", "#8a4a22", line("M-38 8H38M-36 18H36", 1, "#40200c")),
    both(shape("M30-4H39L31 28H23Z", "#7a8296")), shape(c.box(-43, -8, 86, 8, 3), "#98a2b8"),
    art.each({ -36, -12, 12, 36 }, function(x) return art.stud { x = x, y = -4, r = 1.6, color = STEEL } end),
    wheel(-19), wheel(19), art.sparkle { x = 14, y = -32, r = 10 },
  }
end

function drawings.horse()
  return {
    shape("M-4-38C18-46 34-32 33-22C44-16 44-4 41 2C50 12 47 24 44 28L47 40 24 40Z", "#fff0c9", line("M20-30Q32-18 30-8M34 0Q42 12 38 26", 1.2, "#c99a4a")),
    shape("M-12-30Q-16-42-11-48Q-2-42-2-30Z", "#a85420"),
    shape("M-10-33C10-40 26-22 30 2Q34 24 36 42Q12 50-8 42Q2 26-2 12Q-10 16-18 22C-24 32-42 30-45 18C-47 8-38 4-32-6Q-24-28-10-33Z", "#d9762f",
      { flat("M-50 2Q-30 0-20 24L-30 36-50 30Z", "#ffd2a0"), flat("M-17-30Q-20-12-34 3L-42 4Z", "#fff6e6"), line("M-2 12Q10 6 9-6", 1.3, "#8a3f14") }, { depth = 4 }),
    shape("M2-29Q2-43 10-47Q17-38 12-25Z", "#d9762f", flat("M6-30Q6-38 10-41Q12-35 10-28Z", "#7a3010")),
    shape("M4-33C-6-42-22-34-25-20Q-17-26-13-24Q-10-29 4-27Z", "#fff0c9"),
    c.rod("M-31-3Q-20 4-16 20M-19 9 14-20", 2.4, "#c9202a"), art.stud { x = -19, y = 9, r = 3.2 },
    c.eye(-10, -13, 7.2, { look = -0.2 }), flat(oval(-38, 12, 2.2, 3.2), "#6b3010"), line("M-40 23Q-31 25-25 19"),
  }
end

function drawings.revolvers()
  local gun = art.at(-10, 6, {
    line("M-19 6Q-18 18-7 15Q-2 13-3 6M-12 6q0 5 3 6", 2.2),
    shape("M-31-4-19 3Q-25 14-24 28Q-34 33-44 27Q-43 8-31-4Z", "#fff0d0", art.stud { x = -32, y = 14, r = 2.4 }),
    shape("M-27-9-34-16-29-18-21-10ZM41-10 44-15 47-10Z", "#7a8296"),
    shape(c.box(0, -3, 30, 5, 2), "#8a94a8"), shape(c.box(0, -11, 49, 9, 2), STEEL, line("M4-8H46", 1.4, "#fff")),
    shape("M-33-2Q-28-13-18-13H4V7H-20Z", BRASS),
    shape(c.box(-18, -12, 19, 16, 3), STEEL, line("M-14-7H-3M-14-1H-3", 2.2, "#5a6478")),
  }, { scale = 0.98 })
  return both(art.at(0, -16, gun, { rotate = -30 }))
end

function drawings.longhorn()
  return {
    both(shape("M12-18C28-14 42-20 41-43C56-18 40 2 14-2Z", "#f5cf7a", flat("M34-30H52V-46H34Z", "#6b3f1a") .. line("M22-16 21-2M28-17 29-3", 1, "#a8732a"))),
    shape(twin("M0-23Q14-25 20-16Q21-6 24 2Q22 12 15 16L11 38Q8 46 3 44L0 40"), "#fffaea",
      { flat("M0-19 6-11 0-3-6-11Z", "#17b5a8"), flat("M0-14 2.4-11 0-8-2.4-11Z", "#e8402a") }, { depth = 4 }),
    both(flat("M7 3Q12-3 19 0Q19 10 12 11Q7 9 7 3ZM2 25Q7 28 6 36Q2 36 2 25Z", "#3a1c10")),
  }
end

function drawings.boot()
  return {
    c.rod("M24 22 36 21", 2.4, STEEL), art.star { x = 38, y = 21, r = 10, points = 8, inner = 0.45, stroke = "#6b3605", strokeWidth = 1 },
    shape("M5 32H26L23 45H8ZM-45 33Q-24 39-4 29L6 30V35Q-20 48-43 40Z", "#4a2a1a"),
    shape("M-10 4H23Q29 20 26 35H4Q-20 44-45 34Q-48 26-36 24Q-14 20-10 4Z", "#c9742b", line("M-34 25Q-29 30-31 38", 1.2, "#ffe2a0")),
    shape("M-17-43Q-6-46 5-35Q16-46 29-43Q23-16 24 10Q12 12 6 4Q0 12-11 8Q-10-18-17-43Z", "#e0342a",
      line("M-13-37Q-5-39 5-29Q16-39 25-37M-4-4Q-7-12-6-20M16-4Q19-12 18-20", 1.3, "#ffe2a0")),
    art.star { x = 6, y = -14, r = 8.5, fill = "#fff0c9" }, c.rod("M-14 15Q4 26 25 21", 3.4, "#5a3018"), art.stud { x = 3, y = 21, r = 3.4 },
  }
end

function drawings.horseshoe()
  return {
    shape(twin("M0 24C20 24 26 4 17-22L13-36Q13-42 19-42L35-42Q40-38 34-31C52 12 34 44 0 44"), BRASS,
      line("M-27-22C-40 12-26 34 0 34S40 12 27-22", 1.2, "#b86e06"), { depth = 4, edge = 1.5 }),
    both(art.each({ { 27.5, -19 }, { 32, 0 }, { 27, 19 }, { 11, 32 } }, function(at) return flat(c.box(at[1] - 2.2, at[2] - 2.8, 4.4, 5.6, 1), "#6b3605") end)),
    art.sparkle { x = -30, y = -32, r = 11 },
  }
end

function drawings.cactus()
  local green = "#3fa84a"
  return {
    c.rod("M0 12H-16Q-24 12-24 4V-16M0-2H15Q23-2 23-10V-28", 11, green),
    shape("M-9 49V-38C-9-51 9-51 9-38V49Z", green, line("M-3.5-40V49M3.5-40V49", 0.7, "#1f6a2a"), { edge = 1.1 }),
    line("M-9-26l-3-1M9-32l3-2M9 14l3-1M-9 28l-3-1M9 34l3-1M-30-6l-3-1M29-18l3-1", 0.7, "#fff6d0"),
    c.flower { x = 23, y = -34, r = 5.5, petals = 6, color = "#ff6ab5" },
  }
end

function drawings.saloon()
  local thin = { edge = 0.5, depth = 1 }
  local boards = art.each(20, function(i) return line(art.d("M -50", i * 4.6 - 46, "h 100"), 0.35, "#4a2008", 0.6) end)
  return {
    shape("M-40 46V-30H-26V-37Q0-52 26-37V-30H40V46Z", "#b5602b", boards, thin),
    shape(c.box(-32, -31, 64, 15, 2), "#ffe9b5", nil, thin), art.text { text = "SALOON", font = "Rye", y = -23.5, w = 57, h = 10, fill = "#8a1f10" },
    art.each({ { -24, -12 }, { 0, -12 }, { 24, -12 }, { -25, 21 }, { 25, 21 } }, function(at)
      return art.at(at[1], at[2], art.path { d = "M-6 0H6V14H-6ZM0 0V14M-6 7H6", fill = { "#fff2a0", "#ffa82e" }, stroke = "#40200c", strokeWidth = 1.2 })
    end),
    flat("M-10 46V19H10V46Z", "#2b1208"), both(shape("M0.6 28Q5 28 9.5 23V40H0.6Z", "#e8a85a", nil, thin)),
    c.rod("M-41 15V46M41 15V46", 1.6, "#d9954a"),
    shape("M-42 5H42L47 15H-47Z", "#fff0d0", art.each(8, function(i) return flat(art.d("M", i * 12 - 57, "4 h 6 v 12 h -6Z"), "#d9302a") end), thin),
    shape(c.box(-47, 45, 94, 4, 1), "#8a4a22", nil, thin),
  }
end

function drawings.barrel()
  return shape(twin("M0-42L26-42Q42 0 26 42L0 42"), "#b5702f",
    { both(line("M6-42Q9 0 6 42M17-42Q26 0 17 42", 1.2, "#5a2a10")), line("M-36-24Q0-18 36-24M-36 22Q0 28 36 22", 7, "#565c6e") }, { depth = 6 })
end

return drawings
