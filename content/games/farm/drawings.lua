-- The farm's animals, crops and buildings.

local c = require "cartoon"
local shape, oval, twin, line, flat, both = c.shape, c.oval, c.twin, c.line, c.flat, c.both

local drawings = {}

function drawings.cow(t)
  local moo = c.swell(t)
  return {
    both(shape("M12-29Q27-30 26-46Q38-30 22-19Z", "#ffd98a")),
    both(c.turned(20, -13, -16 * c.swell(t, 3), shape("M18-18Q34-28 48-16Q39-1 20-7Z", "#4a3b46",
      flat("M25-14Q34-21 42-15Q35-7 25-11Z", "#ff9db0")))),
    shape(twin("M0-34C17-34 26-24 26-8L28 14L0 24"), "#ffffff", flat("M4-36Q-1-14 6-3Q16 6 30-2V-36ZM-30-6Q-18-6-21 8H-30Z", "#54434f")),
    shape("M-11-31Q-10-43-3-38Q2-47 6-37Q14-40 11-29Q5-22 0-27Q-7-22-11-31Z", "#c9772b"),
    c.eyes(11.5, -11, 8.2, { iris = "#2f9be8" }),
    shape(oval(0, 27 + 5 * moo, 17, 10), "#ff9db0"), c.grin(0, 24, 24, 9 + 7 * moo),
    shape(twin("M0 0C16-1 31 3 31 15C31 26 16 28 0 27"), "#ffaebb", c.gleam(-17, 7, 5)),
    both(art.at(12, 13, flat(oval(0, 0, 3.2, 4.6 + moo), "#9c3550"), { rotate = 18 })),
    line("M14 28Q26 32 36 26", 2, "#2f8a24"), c.flower { x = 38, y = 23, r = 10, color = "#ffffff", petals = 8, rotate = 90 * t },
  }
end

function drawings.pig()
  return {
    shape("M-26 28 0 48 26 28Z", "#e8352c", art.each({ -12, 0, 12 }, function(x) return flat(oval(x, 43 - math.abs(x) / 2, 1.6), "#fff") end)),
    both(shape("M12-29Q26-47 43-40Q47-24 34-11Z", "#ff9fb4", flat("M22-27Q30-38 38-35Q39-26 32-19Z", "#e0587c"))),
    shape(twin("M0-33C22-33 35-19 39 2C43 26 22 36 0 36"), "#ffb0c0", { c.cheeks(27, 12, 8), c.gleam(-17, -24, 6) }, { depth = 4 }),
    c.eyes(15, -9, 8, { iris = "#3a8ee0" }), both(line("M10-22Q16-26 22-21", 1.8, "#a8405e")),
    c.grin(0, 20, 24, 11),
    shape(oval(0, 8, 16.5, 12), "#ff86a2", c.gleam(-8, 1, 3.5)), both(flat(oval(6, 8, 2.8, 4.6), "#8a2444")),
  }
end

function drawings.sheep()
  return {
    shape(c.puff(0, 2, 39, 39, 12), "#fffaf0", line("M-33 14q-2 8 6 8M33 14q2 8-6 8M-20 31q4 6 10 3M20 31q-4 6-10 3", 1.4, "#c9b5c4"), { depth = 5 }),
    both(shape("M17-13Q36-18 46-2Q30 6 18-3Z", "#d99a72", flat("M24-8Q34-11 40-3Q31 0 24-5Z", "#ff9db0"))),
    shape(twin("M0-24C16-24 22-14 22 0C22 18 14 31 0 31"), "#eab48c", c.cheeks(15, 13, 5)),
    c.eyes(9.5, -3, 7.4, { iris = "#4fa83a" }),
    shape(c.puff(0, -26, 19, 10, 8), "#fffaf0"),
    flat("M-5 11Q0 9 5 11Q4 16 0 17Q-4 16-5 11Z", "#b5405e"), line("M0 17V20M-8 20Q-4 25 0 20Q4 25 8 20"),
  }
end

function drawings.rooster()
  return {
    shape("M-15-20C-30-30-22-44-11-37C-13-52 6-53 6-39C14-50 29-39 19-29L14-18Z", "#f0302a", c.gleam(-4, -43, 3)),
    shape("M-24 8Q-34 26-37 40L-24 36-21 46-10 40 0 48 10 40 21 46 24 36 37 40Q34 26 24 8Z", "#1fa58a"),
    shape("M0-29C18-29 26-15 26 0Q27 16 31 28L19 25 16 36 7 30 0 38-7 30-16 36-19 25-31 28Q-27 16-26 0C-26-15-18-29 0-29Z", "#ff9a26"),
    c.eyes(10.5, -9, 8.4),
    both(shape("M1 12Q13 16 11 27Q7 35 1 28Z", "#f0302a")),
    shape("M-9 8Q0 28 9 8Z", "#f0a010", flat("M-6 9Q0 21 6 9Z", "#7a1424")),
    shape(twin("M0-3Q8-2 13 7Q5 9 0 14"), "#ffd92e", nil, { depth = 2 }),
  }
end

function drawings.dog()
  return {
    shape(c.box(-22, 27, 44, 11, 5), "#2f7fe8"),
    shape(twin("M0-37C20-37 29-24 30-6C34 18 20 31 0 31"), "#e89a44",
      flat(twin("M0-38L5-38Q3-10 12-1C30 6 28 34 0 34"), "#fff6e6")),
    both(shape("M17-34C34-40 49-18 46 6C44 17 33 15 31 4Q29-18 17-34Z", "#8a4a22")),
    c.eyes(13, -12, 7.8), both(line("M9-25Q14-28 19-24", 1.8)),
    c.grin(0, 14, 26, 12), shape("M-7 20H7V30C7 39-7 39-7 30Z", "#ff7088", line("M0 22V30", 1, "#c23552")),
    both(flat("M0 8V13Q8 21 16 11L12 6Z", "#fff6e6")), line("M0 8V13M-16 11Q-8 21 0 13Q8 21 16 11", 1.7),
    shape(twin("M0-2Q9-2 9 2Q7 9 0 10"), "#3a2a30", c.gleam(-3, 1, 2.4)),
  }
end

function drawings.chick()
  return {
    both(shape("M22 2Q34-10 44-8Q45 0 39 3Q40 12 24 16Z", "#ffcb1f")),
    shape("M-5-30Q-14-42-6-42L-1-37Q0-49 6-45L5-36Q15-42 13-35L6-29Z", "#ffcb1f"),
    shape(oval(0, -4, 28, 29), "#ffdd33", { c.cheeks(19, 2, 5), c.gleam(-13, -24, 5) }),
    c.eyes(11, -11, 7.6),
    shape("M-6 3Q0 14 6 3Z", "#e8600c"), shape(twin("M0-4Q6-3 9 2Q4 5 0 6"), "#ff8f1c", nil, { depth = 1.5 }),
    shape("M-33 8-22 19-12 12 0 22 12 12 22 19 33 8C36 34 20 46 0 46C-20 46-36 34-33 8Z", "#fff8ea",
      flat(oval(-17, 31, 2.4) .. oval(14, 34, 3) .. oval(22, 27, 1.6), "#e0bd94"), { depth = 5 }),
  }
end

function drawings.sun(t)
  local laugh = c.swell(t)
  return {
    art.at(0, 0, c.around(12, shape("M-9-29Q-7-40 0-48Q7-40 9-29Z", "#ff9416", nil, { depth = 0 })), { rotate = 60 * t }),
    shape(oval(0, 0, 33), "#ffd92e", { c.cheeks(21, 7, 6), c.gleam(-15, -22, 6) }, { depth = 4 }),
    c.eyes(11.5, -7, 7.8, { iris = "#2f9be8", shut = laugh > 0.6 }), c.grin(0, 8, 27, 14 + 4 * laugh),
  }
end

function drawings.tractor(t)
  local function wheel(x, y, r)
    return art.at(x, y, art.at(0, 0, {
      c.around(12, art.rect { x = -3, y = -22.5, w = 6, h = 6, r = 1.2, fill = "#241c24" }),
      shape(oval(0, 0, 19), "#453c48"), shape(oval(0, 0, 11), "#ffd23f", nil, { depth = 0 }),
      c.around(6, art.circle { y = -7, r = 1.4, fill = "#a8620c" }), art.stud { r = 3.4, color = "#e8352c" },
    }, { rotate = 240 * t }), { scale = r / 22 })
  end
  return {
    art.each(3, function(i)
      local age = (t * 2 + i / 3) % 1
      return art.circle { x = 26 + 12 * age, y = -27 - 16 * age, r = 3 + 4.5 * age, fill = "#fff", opacity = 1 - 0.7 * age }
    end),
    art.at(0, -2 * c.swell(t, 4), {
      c.rod("M24-2V-22", 4, "#aab4c4"),
      shape("M-36-32H0L7-5H36Q45-5 45 5V22H-38Z", "#ee3a2c", line("M27 3V15M32 3V15M37 3V15", 1.8, "#7a140c")),
      shape("M-29-27H-5L0-7H-29Z", "#9fe2ff", line("M-22-9-13-26M-15-9-9-20", 2.4, "#fff", 0.8)),
      shape(c.box(-42, -39, 48, 8, 4), "#fff6e0"), c.ball(44, 3, 4, "#ffe55c"),
      c.rod("M-44 10A26 26 0 0 1 4 14", 4, "#ffd23f"),
    }),
    wheel(-21, 19, 22), wheel(29, 27, 14),
  }
end

function drawings.tomato()
  return {
    shape(twin("M0-27C20-38 43-24 43 3C43 28 22 41 0 41"), "#f5352a",
      { line("M19-22Q33-4 27 22", 1.4, "#b5140f", 0.5), c.gleam(-24, -9, 9) }, { depth = 7, edge = 1.6 }),
    shape("M0-32-20-36-11-27-26-18-8-19-2-8 6-19 25-16 13-27 21-37Z", "#4fb52f"), c.rod("M0-27Q-1-38 6-43", 4.5, "#3f9e2a"),
  }
end

function drawings.corn()
  local kernels = art.each(9, function(row)
    return art.each(5, function(i)
      return art.rect { x = i * 7.4 - 25.5, y = row * 7.6 - 56 - math.abs(i - 3), w = 6.6, h = 6.8, r = 2.6, fill = { "#fff7a8", "#ffc81f" } }
    end)
  end)
  return art.at(0, 0, {
    c.rod("M0 38V48", 6, "#3f9e2a"),
    shape(twin("M0-49C12-49 18-22 18 2C18 22 10 36 0 36"), "#e8960c", kernels, { edge = 1.6 }),
    shape("M2 42C26 38 22 10 35-10C12-6 2 12-4 32Z", "#3f9e2a", nil, { edge = 1.6 }),
    shape("M4 42C-26 42-22 8-35-14C-10-8 8 14 4 42Z", "#66cc38", line("M-1 36Q-10 12-25-5", 1.2, "#2f7d22"), { edge = 1.6 }),
  }, { rotate = 24 })
end

function drawings.carrot()
  return art.at(0, 0, {
    art.each({ -36, 36, 0 }, function(angle)
      return c.turned(0, -20, angle, shape("M0-18Q-11-28-7-34Q-11-42-4-44Q0-57 4-44Q11-42 7-34Q11-28 0-18Z", "#54bd2e"))
    end),
    shape(twin("M0-24C14-25 21-19 20-7C18 14 8 44 0 54"), "#ff8a14",
      { line("M-20-4h13M19 7h-12M-14 18h10M11 29h-8", 1.8, "#c2500a"), c.gleam(-9, -15, 5) }, { depth = 6, edge = 1.6 }),
  }, { rotate = 38 })
end

function drawings.aubergine()
  return {
    shape("M8-30C2-10-12-8-26 0C-48 14-38 46-10 43C20 40 38 8 35-20Z", "#8d3fe0",
      line("M-29 15Q-26 6-14 2", 4.5, "#fff", 0.7), { depth = 7, edge = 1.6 }),
    c.rod("M26-31Q27-40 35-43", 5, "#3f9e2a"),
    shape("M1-20Q8-38 25-35Q42-30 39-8L30-18 23-9 17-21Z", "#54bd2e", nil, { edge = 1.6 }),
  }
end

local BUILDING = { edge = 0.55, depth = 1.5 }

function drawings.barn()
  local boards = art.each(15, function(i) return line(art.d("M", i * 5 - 48, "-40 V 48"), 0.4, "#7a140c", 0.5) end)
  return {
    shape("M22 46V-22H47V46Z", "#c4d0dc", { line("M22-8H47M22 6H47M22 20H47M22 34H47", 0.6, "#6a7a8f"),
      flat("M40-22h8V46h-8Z", "#2f4560", 0.2) }, BUILDING),
    shape("M20-22C20-42 49-42 49-22Z", "#3f8fd6", c.gleam(29, -31, 3), BUILDING),
    shape("M-43 46V0L-32-22-8-35 16-22 27 0V46Z", "#dd3a2a", boards, BUILDING),
    shape("M-49 3-35-26-8-41 19-26 33 3 28 5 15-21-8-34-31-21-44 5Z", "#fff6e0", nil, BUILDING),
    art.path { d = "M-27 45V13H11V45ZM-8 13V45M-27 13-8 45 11 13M-27 45-8 13 11 45", fill = "#a8241a", stroke = "#fff6e0", strokeWidth = 2 },
    art.path { d = "M-16 3V-9Q-8-20 0-9V3Z", fill = "#4a2010", stroke = "#fff6e0", strokeWidth = 2 },
    flat("M-15 2-13-5-10-2-8-7-5-2-2-5-1 2Z", "#ffd23f"),
  }
end

function drawings.windmill()
  local sail = { shape("M1-9H12V-36H1Z", "#fffaf0", line("M1-16H12M1-23H12M1-30H12M6.5-9V-36", 0.5, "#a8733a"), BUILDING),
    line("M0 0V-37", 1.8, "#6b3f1a") }
  return {
    shape("M-17 49-10-8H10L17 49Z", "#f7e2b8", flat("M4-8H12L19 49H8Z", "#8a5428", 0.2), BUILDING),
    shape("M-13-7Q-11-22 0-25Q11-22 13-7Z", "#dd3a2a", nil, BUILDING),
    shape("M-5 49V39Q0 31 5 39V49ZM-3 22V16Q0 12 3 16V22Z", "#8a5428", nil, BUILDING),
    art.at(0, -11, c.around(4, sail), { rotate = 32 }), art.stud { y = -11, r = 2.6, color = "#8a5428" },
  }
end

function drawings.hay()
  return shape(c.box(-46, -26, 92, 56, 9), "#f7c63f", {
    art.each(22, function(i) return line(art.d("M", i * 37 % 80 - 46, i * 2.4 - 26, "h", 12 + i % 3 * 5), 1.3, i % 2 == 0 and "#c98a14" or "#fff0a0") end),
    line("M-22-28V32M22-28V32", 3.4, "#a8401c"),
  }, { depth = 7 })
end

return drawings
