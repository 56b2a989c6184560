-- The sweet shop's cast: a kitten with its gum, sweets with faces, and jellies.

local c = require "cartoon"
local scenery = require "scenery"
local shape, oval, twin, line, flat, both = c.shape, c.oval, c.twin, c.line, c.flat, c.both

local SWEET = { "#ff4a7a", "#ffd83d", "#3fd67a", "#38b0ff", "#b56aff", "#ff9430" }

local drawings = {}

local function face(y, size)
  return art.at(0, y, { c.cheeks(17, 8, 4.5), c.eyes(10, 0, 6.6, { iris = "#8d45e0" }), c.grin(0, 8, 12, 7) }, { scale = size })
end

local function sprinkles(places)
  return art.each(places, function(at, i)
    return art.at(at[1], at[2], line("M-2.2 0H2.2", 2.4, ({ "#fff", "#ffe23f", "#38c0ff", "#5fe88a" })[i % 4 + 1]), { rotate = i * 67 })
  end)
end

--- Its bubble swells, bursts, and is blown again.
function drawings.kitten(t)
  local burst = t >= 0.6 and t < 0.75
  local r = t < 0.6 and 13 + 24 * t or 13 * (t - 0.7) / 0.3
  return {
    both(shape("M10-28Q24-43 37-44Q43-28 35-10Z", "#ffa83a", flat("M20-27Q27-36 33-37Q36-28 33-19Z", "#ff8ab8"))),
    shape(twin("M0-32C22-32 36-22 38-4L45 2 39 6 43 13 36 15C30 28 14 31 0 31"), "#ffb04a",
      { flat(twin("M0-10Q5 4 20 6Q32 14 26 34L0 34"), "#fff6e6"),
        flat("M-11-34-8-22-4-34ZM-3-34 0-19 3-34ZM4-34 8-22 11-34Z", "#d9660c"), c.cheeks(26, 10, 6) }, { depth = 4 }),
    c.eyes(16, -6, 9.4, { iris = "#1fc9c9", shut = burst }), both(line("M29 7 46 4M29 12 45 16", 1, "#fff")),
    flat("M-4 2Q0 0 4 2Q3 6 0 7Q-3 6-4 2Z", "#e8487f"),
    burst and { art.star { y = 14, r = 20 + 90 * (t - 0.6), points = 9, inner = 0.55, fill = "#ff8ac9", stroke = "#a8206a", strokeWidth = 1.4 },
      art.text { text = "POP!", y = 14, w = 34, outline = "#a8206a" } } or c.ball(0, 11 + r * 0.7 - math.max(0, r - 13) * 0.6, r, "#ff6ab8"),
  }
end

function drawings.rainbow(t)
  local function cloud(x, lift)
    return art.at(x, 20 - lift, { shape(c.puff(0, 0, 19, 12, 8), "#ffffff"), face(-2, 0.58) })
  end
  return {
    line("M-31 16V-4A31 31 0 0 1 31-4V16", 27.5, "#3a1466"),
    art.each({ "#ff4a5a", "#ff9a30", "#ffe23f", "#4fdc6a", "#38b0ff" }, function(color, i)
      local r = 46 - 5 * i
      return line(art.d("M", -r, "16 V -4 A", r, r, "0 0 1", r, "-4 V 16"), 5.2, art.lighter(color, 0.6 * math.max(0, c.swing(t - i / 12, 2)) * c.swell(t)))
    end),
    line("M-37-15A39 39 0 0 1-14-40", 2, "#fff", 0.7),
    art.at(0, -3, art.star { r = 12 + 5 * c.swell(t, 2), stroke = "#8a4a05", strokeWidth = 1.3 }, { rotate = 144 * t }),
    cloud(-26, 5 * c.swell(t, 2)), cloud(26, 5 * c.swell(t, 3)),
  }
end

--- Its middle is dark and plain, since the bonus round writes a prize there.
function drawings.bubble(t)
  local wobble = 0.07 * c.swing(t, 3)
  return {
    art.at(0, 8, {
      art.circle { r = 43, fill = art.radial { { 0, "#2a1a8f" }, { 0.55, "#3f3fd6" }, { 0.82, "#38c0ff" }, { 1, "#ffb5f0" } } },
      art.text { text = "?", y = -3, h = 46, fill = { "#d6f6ff", "#7ac9ff" }, opacity = 0.55 },
      scenery.bubble { x = 0, y = 0, r = 43, color = "#b5f0ff" },
    }, { scale = 1 + wobble, scaleY = 1 - wobble }),
    art.each({ { -39, 9 }, { 40, 7 }, { 30, 5 } }, function(b, i)
      local rise = (t + ({ 0.75, 0.45, 0.9 })[i]) % 1
      return scenery.bubble { x = b[1], y = 25 - 68 * rise, r = b[2], color = SWEET[i] }
    end),
  }
end

function drawings.gumballs()
  local balls = art.each({ -16, -4, 8 }, function(y, row)
    return art.each(5, function(i) return c.ball(i * 13 - 42 + row % 2 * 6, y - i % 2 * 3, 7, SWEET[(i + 2 * row) % 6 + 1]) end)
  end)
  return {
    shape("M-20 14H20L27 42H-27Z", "#f5304a"), shape(c.box(-31, 39, 62, 8, 4), "#f5304a"),
    shape(oval(0, -10, 31, 29), "#d6f4ff", { balls, line("M-24-17Q-21-29-9-33", 4, "#fff", 0.9) }),
    shape(c.box(-23, 13, 46, 7, 3), "#ffd83d"), c.ball(0, -44, 4, "#ffd83d"), shape("M-17-34Q0-50 17-34Z", "#f5304a"),
    shape(oval(0, 30, 7.5), "#dfe6f0"), c.rod("M-5 32 5 28", 2.4, "#ffd83d"),
  }
end

function drawings.cupcake()
  return {
    shape("M-33 6H33L25 42Q0 48-25 42Z", "#38c9f0", line("M-24 10-19 44M24 10 19 44M-9 10-7 46M9 10 7 46", 1.6, "#fff", 0.45)),
    shape("M-34 11C-46 6-40-10-28-10H28C40-10 46 6 34 11Q26 16 18 11Q9 18 0 12Q-9 18-18 11Q-26 16-34 11Z", "#ff8ac4"),
    shape("M-26-6C-36-12-28-24-16-24H16C30-24 36-10 24-5Q0 2-26-6Z", "#ffa8d4"),
    shape("M-15-20C-22-28-10-34 0-34C12-34 22-26 14-20Q0-15-15-20Z", "#ffc9e4"),
    sprinkles { { -28, 2 }, { -12, 6 }, { 8, 6 }, { 27, 2 }, { -18, -13 }, { 0, -9 }, { 19, -13 }, { -6, -24 } },
    line("M2-42Q4-48 10-48", 1.8, "#2f8a24"), c.ball(1, -37, 7.5, "#f5203a"), face(26, 0.95),
  }
end

function drawings.doughnut()
  return {
    shape(oval(0, 2, 44, 42), "#f5b55f", nil, { depth = 5 }),
    shape("M-40-2C-42-52 42-52 40-2Q41 12 33 16Q32 30 21 28Q14 39 4 33Q-8 40-15 30Q-30 32-30 19Q-42 14-40-2Z", "#ff6ab0",
      line("M-32-12Q-28-27-14-32", 3.5, "#fff", 0.7)),
    shape(oval(0, -14, 12, 9), "#e09a44", flat(oval(0, -10, 9, 6), "#6a2a10"), { depth = 0 }),
    sprinkles { { -21, -18 }, { -3, -31 }, { 14, -29 }, { 24, -17 }, { 32, -4 }, { -31, -1 }, { 27, 11 }, { -25, 17 } }, face(9, 1.05),
  }
end

function drawings.cone()
  return {
    shape("M-23 6H23L3 48H-3Z", "#f5b55f", line("M-20 10 8 38M-8 8 14 28M6 8 18 19M20 10-8 38M8 8-14 28M-6 8-18 19", 1.2, "#a8621f")),
    shape("M-29 0C-38-50 38-50 29 0C38 6 30 17 21 12Q14 21 6 14Q-2 24-9 14Q-16 19-21 12C-30 17-38 6-29 0Z", "#8af0c4",
      flat("M-32-20Q-24-14-19-22Q-13-14-7-23Q0-16 6-23Q14-13 19-22Q25-14 32-20V-44H-32Z", "#7a3a1a")),
    sprinkles { { -14, -29 }, { 13, -29 }, { -1, -27 } }, c.ball(0, -40, 6.5, "#f5203a"), face(-7, 1.05),
  }
end

function drawings.lollipop()
  return art.at(0, 0, {
    c.rod("M0 20V49", 5, "#ffffff"),
    art.at(0, -13, shape(oval(0, 0, 33), "#ffffff", {
      art.each(SWEET, function(color, i) return art.at(0, 0, flat("M0 0C4-18 22-26 38-14L40 10C30-14 12-14 0 0Z", color), { rotate = 60 * i }) end),
      line("M-26-10Q-22-22-10-26", 4, "#fff", 0.85) })),
    art.at(0, 26, { both(shape("M0 0 15-8Q19 1 15 9Z", "#ff4a9a")), c.ball(0, 0, 4.5, "#ff4a9a") }),
  }, { rotate = 16 })
end

local function jelly(d, color, gleam)
  return function()
    return shape(d, color, {
      art.glow { y = 18, rx = 34, ry = 22, color = art.lighter(color, 0.75), opacity = 0.9 },
      art.at(0, -3, flat(d, { "#ffffff80", "#ffffff00", "#ffffff00" }), { scale = 0.78 }), c.gleam(gleam[1], gleam[2], 7),
    }, { depth = 5, edge = 1.8 })
  end
end

drawings.heart = jelly(twin("M0-22C10-46 44-40 44-12C44 12 14 32 0 42"), "#ff3a5f", { -26, -22 })
drawings.star = jelly(twin("M0-44Q4-44 7-38L16-20 38-16Q47-13 41-6L26 10 29 34Q29 43 20 39L0 29"), "#ffc814", { -8, -18 })
drawings.drop = jelly(twin("M0-45C10-28 34-10 34 11C34 32 16 43 0 43"), "#22b8ff", { -16, -3 })
drawings.gum = jelly(twin("M0-38C26-38 32-8 37 24Q39 38 24 38L0 38"), "#3fd648", { -14, -22 })

function drawings.castle()
  local thin = { edge = 0.5, depth = 1.5 }
  local function tower(x, y, w, roof)
    return art.at(x, y, {
      shape(c.box(-w, 0, 2 * w, 60, 1), "#fff0f8", art.each(6, function(i) return line(art.d("M", -w, i * 11, "l", 2 * w, -7), 3, "#ffa8d4") end), thin),
      shape(art.d("M", -w, "1 C", -2.2 * w, -w, -0.4 * w, -1.7 * w, 0, -2.8 * w, "C", 0.4 * w, -1.7 * w, 2.2 * w, -w, w, "1Z"), roof,
        c.gleam(-w / 2, -w, w / 3), thin),
      c.ball(0, -2.8 * w, 2, "#ffd83d"), shape("M-2.5 15V9Q0 4 2.5 9V15Z", "#7a45d6", nil, thin),
    })
  end
  return { tower(0, -18, 10, "#ff5aa8"), tower(-26, 0, 8, "#38c9f0"), tower(26, 4, 8, "#b56aff"),
    shape(c.box(-19, 22, 38, 38, 1), "#ffd9a0", flat("M-20 20H20V27Q15 33 10 27Q5 34 0 27Q-5 33-10 27Q-15 34-20 27Z", "#fff"), thin),
    shape("M-7 60V41Q0 29 7 41V60Z", "#8a4520", nil, thin) }
end

return drawings
