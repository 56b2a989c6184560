-- The meadow's creatures, and the bees' hive and honey.

local c = require "cartoon"
local shape, oval, twin, line, flat, both = c.shape, c.oval, c.twin, c.line, c.flat, c.both

local HONEY, NIGHT = "#ffb814", "#3a2a30"

local drawings = {}

local function feeler(d, x, y, color) return { line(d, 2.2), c.ball(x, y, 3.8, color) } end

function drawings.bee(t)
  local wings = {
    shape("M14 8C28-2 48 2 46 13C44 24 24 22 14 12Z", "#c9f0ff", line("M18 10Q30 10 40 13", 0.9, "#5fa8d6")),
    shape("M14 4C18-18 40-32 47-20C53-7 36 6 14 8Z", "#dff7ff", line("M18 4Q30-6 41-18M30-6 41-7", 0.9, "#5fa8d6")),
  }
  return {
    both(c.turned(14, 8, 16 * c.swing(t, 4), wings)),
    shape("M-4 42 0 50 4 42Z", NIGHT),
    shape(oval(0, 23, 22, 22), "#ffd21f", flat("M-24 16Q0 28 24 16V24Q0 36-24 24ZM-24 31Q0 43 24 31V39Q0 51-24 39Z", NIGHT)),
    both({ c.turned(18, 18, -45 * c.swell(t, 2), { c.rod("M18 18Q28 24 32 30", 2.6, NIGHT), c.ball(33, 31, 4.6, "#ffffff") }),
      c.turned(8, -30, 10 * c.swing(t, 2), feeler("M8-30Q11-43 21-42", 22, -42, "#ff5a4a")) }),
    shape(oval(0, -9, 28, 25), "#ffdb2e", { flat("M-30-20Q-12-30 0-22Q12-30 30-20V-40H-30Z", NIGHT), c.cheeks(19, 2, 5.5) }, { depth = 4 }),
    c.eyes(11, -10, 8.6, { iris = "#2f9be8", shut = c.swell(t) > 0.85 }), c.grin(0, 2, 17, 9 + 2 * c.swell(t)),
  }
end

function drawings.honey(t)
  local drip = 7 * c.swell(t, 2)
  return {
    c.turned(0, -10, 26 + 14 * c.swing(t, 2), { c.rod("M0-10V-44", 4.5, "#d9954a"), c.ball(0, -45, 4.5, "#d9954a") }),
    shape(twin("M0-20L24-20C44-8 46 30 24 42L0 42"), "#2f7fe8", line("M-33 6Q-36 18-29 29", 3.5, "#fff", 0.45), { depth = 6 }),
    shape(c.box(-31, -27, 62, 12, 6), "#5fa8ff"),
    shape(art.d("M-27-26Q0-39 27-26Q32-22 29-12V", -4 + drip, "a 4.5 4.5 0 0 1 -9 0V-10Q15-16 11-10a 5 5 0 0 1 -10 0Q-3-17-9-11V",
      3 - drip, "a 5 5 0 0 1 -10 0V-11Q-34-12-27-26Z"), HONEY, line("M-20-25Q-10-30 2-29", 2.6, "#fff", 0.85)),
    shape(c.box(-26, 10, 52, 21, 6), "#fff6d8", nil, { depth = 2 }),
    art.text { text = "HONEY", font = "Chewy", y = 20, w = 44, h = 13, fill = "#8a3a0c" },
  }
end

function drawings.bear()
  return {
    both(shape(oval(28, -27, 14), "#b5662b", flat(oval(28, -26, 7.5), "#f5c08a"))),
    shape(twin("M0-35C24-35 36-20 39 2C43 28 22 39 0 39"), "#c2742f", c.cheeks(28, 12, 6), { depth = 5 }),
    c.eyes(15, -9, 7.8), both(line("M10-22Q16-26 22-21", 2)),
    shape(oval(0, 16, 21, 17), "#ffdfae"),
    c.grin(0, 18, 22, 10), line("M0 11V19"), shape(twin("M0 2Q9 2 9 6Q7 12 0 13"), NIGHT, c.gleam(-3, 5, 2.4)),
    shape("M-20-32Q0-44 18-33Q14-28 8-29V-23a3.5 3.5 0 0 1-7 0Q0-30-6-27Q-16-24-20-32Z", HONEY, c.gleam(-8, -34, 3), { depth = 2 }),
  }
end

function drawings.butterfly()
  local function spots(list, color) return art.each(list, function(s) return flat(oval(s[1], s[2], s[3]), color) end) end
  return {
    both {
      shape("M3 4C22-2 42 10 38 28C33 46 8 42 3 14Z", "#ff9a1f", spots({ { 24, 23, 8 } }, "#fff27a") .. spots({ { 24, 23, 4 } }, "#e8358f")),
      shape("M3-2C8-26 34-44 45-32C54-16 38 8 3 8Z", "#ff5aa8", { flat("M10 0C16-18 32-31 38-25C42-14 30 1 10 0Z", "#ffd0ea"),
        spots({ { 30, -16, 5.5 } }, "#8d3fe0"), spots({ { 43, -16, 1.8 }, { 37, -4, 1.8 }, { 41, -30, 1.8 } }, "#fff") }),
      feeler("M4-24Q6-37 13-39", 14, -40, "#ffd21f"),
    },
    shape(twin("M0-6C10-6 8 26 0 36"), "#8d52e6", line("M-7 8Q0 12 7 8M-6 16Q0 20 6 16M-5 24Q0 27 5 24", 1.2, "#4a1f8f")),
    shape(oval(0, -13, 15, 14), "#ffe0a8", c.cheeks(10, -7, 3)), c.eyes(6, -15, 5.2, { iris = "#8d3fe0" }), c.grin(0, -7, 8, 4),
  }
end

function drawings.ladybird()
  return {
    both(c.rod("M28 20 38 28 42 27M20 28 26 40 32 41", 2.6, NIGHT)),
    shape(twin("M0-40C28-40 43-18 43 6C43 24 22 30 0 30"), "#f5302a", {
      line("M0-42V0", 2), both(flat(oval(15, -25, 6.5) .. oval(32, -8, 6) .. oval(34, 13, 5), NIGHT)),
      line("M-34-16Q-30-28-22-32", 3, "#fff", 0.7) }, { depth = 5 }),
    both(feeler("M8-6Q8-16 17-13", 18, -12, "#ffd21f")),
    shape(oval(0, 15, 26, 23), NIGHT, { flat(twin("M0 4Q8-5 17 1Q25 10 22 22Q16 37 0 37"), "#ffdfb8"), c.cheeks(16, 22, 4) }),
    c.eyes(9.5, 12, 7.2, { iris = "#3fae4a" }), c.grin(0, 23, 15, 8),
  }
end

function drawings.snail()
  return {
    c.rod("M-33-4-37-22M-22-4-19-24", 4, "#b5e04a"),
    shape("M-41 2C-41-14-14-14-14 2Q-14 22 10 22L46 31Q42 38 26 38H-18C-38 38-42 18-41 2Z", "#c2e84f", art.glow { x = -19, y = 8, r = 6, color = "#ff5a7a" }),
    c.eye(-37, -26, 8, { look = 0.15 }), c.eye(-19, -28, 8, { look = -0.1 }), c.grin(-29, 3, 14, 8),
    shape(oval(15, 2, 29, 29), "#ff9426", {
      line("M15 4a4 4 0 0 1 5-7a9 9 0 0 1 0 17a15 15 0 0 1-15-21a21 21 0 0 1 35 2a27 27 0 0 1-6 30", 3, "#a8400c"),
      line("M-7-8Q-3-19 7-22", 3, "#fff", 0.7) }, { depth = 5 }),
  }
end

function drawings.daisy()
  return {
    c.flower { r = 47, petals = 12, color = "#ffffff" },
    shape(oval(0, 0, 25), "#ffcb1f", { c.cheeks(16, 7, 4.5), c.gleam(-11, -17, 4) }),
    c.eyes(9, -5, 6.8, { iris = "#3fae4a" }), c.grin(0, 7, 18, 10),
  }
end

function drawings.hive()
  return {
    art.each({ { 36, 20 }, { -34, 17 }, { 24, 33 }, { -22, 29 }, { 10, 40 }, { -6, 38 } }, function(ring)
      return shape(c.box(-ring[2], ring[1] - 9.5, 2 * ring[2], 19, 9.5), "#ffc02e", nil, { edge = 0.8, depth = 4 })
    end),
    shape("M-10 22V12C-10-1 10-1 10 12V22Z", "#4a2408", nil, { edge = 0.8 }),
    shape("M-12 20H12Q12 26 7 26V38a3 3 0 0 1-6 0V28Q-1 25-3 28a3 3 0 0 1-6 0Z", "#ff9a0c", nil, { edge = 0.6, depth = 1 }),
  }
end

function drawings.toadstool()
  return {
    shape("M-12-4Q-12 24-17 38Q0 46 17 38Q12 24 12-4Z", "#fff0d0"),
    shape(twin("M0-40C26-40 44-16 44-2C44 8 16 8 0 8"), "#f5352a",
      flat(oval(-20, -18, 8, 7) .. oval(8, -28, 6, 5) .. oval(26, -10, 7, 6) .. oval(0, -6, 5, 4), "#fff6e0"), { depth = 5 }),
  }
end

return drawings
