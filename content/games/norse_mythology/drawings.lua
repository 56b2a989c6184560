-- The heroes, arms and holy places of the north.

local c = require "cartoon"
local shape, oval, line, flat, both = c.shape, c.oval, c.line, c.flat, c.both

local drawings = {}

function drawings.viking()
  return {
    both {
      shape("M8 14Q36 12 46 30L41 31 47 40 39 39 41 47H0Z", "#7d6a5c"),
      shape("M19-24Q35-24 35-48Q51-30 41-16Q34-8 22-9Z", c.IVORY, line("M28-25Q33-17 30-9M34-30Q41-27 44-21", 1.3, "#b58f55")),
      shape("M20-8Q31 2 28 18L18 16Z", "#e0641c") },
    shape("M-22-12H22V12Q0 30-22 12Z", "#ffc49b"),
    shape("M-24 2Q-16 14 0 10Q16 14 24 2Q30 20 21 32L18 29Q16 40 8 43L7 39 0 50-7 39-8 43Q-16 40-18 29L-21 32Q-30 20-24 2Z", "#f0761f",
      both { line("M19 18Q19 25 16 29M10 28Q10 35 7 39", 1, "#a8400c") }),
    shape("M-9 17H9Q8 28 0 28Q-8 28-9 17Z", "#6b1420", flat("M-8 16H8V22H-8Z", "#fff")),
    both { shape("M0 11Q12 7 18 15Q21 19 25 18Q18 26 9 20Q4 18 0 17Z", "#ff9a33"), c.eye(10, -1, 4.8, { iris = "#2f7fe0", look = -0.12 }),
      shape("M3-4Q10-11 20-9L18-4Q11-6 4-1Z", "#f0761f") },
    shape(oval(0, 8, 6, 5), "#ff9f80"),
    shape("M-24-13Q-24-39 0-41Q24-39 24-13Z", c.STEEL, line("M-17-22Q-16-31-8-34", 2.6, "#fff", 0.8)),
    shape("M-4-41 0-46 4-41V-1L0 4-4-1Z", c.GOLD),
    shape("M-26-17Q0-23 26-17V-9Q0-15-26-9Z", c.GOLD),
    art.each({ -20, -10, 10, 20 }, function(x) return art.stud { x = x, y = -16.5 + x * x / 190, r = 1.6, color = "#dfe8f5" } end),
    art.stud { y = -16, r = 3.6, color = "#19b5ff" },
  }
end

function drawings.valkyrie()
  return {
    both {
      shape("M18-16Q22-38 44-49Q48-40 42-33Q47-33 48-31Q46-24 38-21Q42-20 43-18Q36-8 21-7Z", "#f5faff",
        line("M42-33Q33-29 26-19M38-21Q31-18 25-13", 1, "#8fa8d0")) },
    shape("M-23-14Q-30 10-22 24H22Q30 10 23-14Z", "#e8a21c"),
    shape("M-34 48Q-34 30-8 27H8Q34 30 34 48Z", "#2f6fd6"),
    shape("M-7 18H7V29Q0 37-7 29Z", "#f5b48c"),
    shape("M-19-12H19V4Q17 21 0 25Q-17 21-19 4Z", "#ffd3b0"),
    both {
      shape("M24 41 31 50H18Z", "#ffd23f"),
      art.each(4, function(i) return shape(oval(25 - i * 0.5, 44 - i * 8, 5 + i * 0.3, 5.5), "#ffd23f") end),
      c.eye(8.5, 3, 4.7, { iris = "#19a5d6" }), line("M3.5 2Q8-4 13 1L15.5-1", 1.7),
      flat(oval(12, 12, 3.6, 2.2), "#ff7a8a", 0.5),
      shape("M0-12Q8-2 18-4Q20 2 20 8Q26-2 22-14Z", "#ffd23f") },
    line("M-1.6 10.5Q0 12 1.6 10.5", 1.1, "#c9805a"),
    flat("M-6 15.5Q-2 14 0 15Q2 14 6 15.5Q0 23-6 15.5Z", "#d9304a"),
    shape("M-22-12Q-22-35 0-37Q22-35 22-12Z", c.STEEL, line("M-15-21Q-14-28-7-31", 2.4, "#fff", 0.8)),
    shape("M-24-16Q-9-16 0-27Q9-16 24-16V-9Q8-12 0-7Q-8-12-24-9Z", c.GOLD),
    art.stud { y = -16, r = 3.8, color = "#f0304f" }, art.stud { y = 40, r = 4.5 },
  }
end

function drawings.longship()
  return {
    c.rod("M-2 22V-45", 2.6, c.WOOD),
    shape("M-1-48 15-44-1-40Z", c.GOLD),
    shape("M-25-37H21Q30-16 23 6Q0 0-23 6Q-17-16-25-37Z", "#fff6e6",
      flat("M-26-38H-16Q-8-16-14 7H-26ZM-7-38H2Q11-16 4 7H-5Q1-16-7-38ZM11-38H32V7H14Q21-16 11-38Z", "#e0302a")),
    c.rod("M-28-37H24", 2.4, c.WOOD),
    shape("M30-13 25-20 32-19 31-27 37-20Z", "#e0302a"),
    shape("M-36-8Q-48-10-47 8Q-44 38-14 39H14Q42 37 41 6Q41-3 39-7L48-5 45-10 50-12Q48-19 38-21Q28-20 30-8Q35 8 29 16Q24 20 0 20Q-34 21-39 10Q-42 0-36 0Q-31-4-36-8Z",
      "#b06a2c", line("M-44 14Q-36 29 0 28Q32 29 38 14M-36 28Q0 41 34 28", 1, "#5f3210")),
    c.eye(39, -15, 2.3, { iris = "#e0302a" }),
    art.each(5, function(i) return { shape(oval(i * 11.5 - 37, 22, 5.8), i % 2 == 0 and "#2f8fe8" or c.GOLD),
      art.stud { x = i * 11.5 - 37, y = 22, r = 1.8, color = c.STEEL } } end),
    shape("M-43 39Q-36 29-26 36Q-17 29-8 36Q1 29 10 36Q19 29 27 36Q36 29 43 39Q0 54-43 39Z", "#7fe0ff"),
  }
end

function drawings.horn()
  return {
    shape("M-36-20Q-40 26-4 38Q32 46 46 6Q28 25 12 14Q0 4 4-22Z", c.IVORY, {
      flat("M22 10 50-4V44L30 40Z", "#8a5a2c"),
      shape("M-40 12 4-1 8 7-35 21Z", c.GOLD), shape("M18 14 25 13 32 38 24 42Z", c.GOLD) }),
    shape("M-39-23 7-25 6-11-39-8Z", c.GOLD),
    art.each(3, function(i) return art.stud { x = i * 13 - 42, y = -13 - i, r = 2.8, color = i == 2 and "#f0304f" or "#19b5ff" } end),
    shape("M-40-22Q-48-32-36-36Q-34-46-22-42Q-14-50-5-41Q6-43 7-34Q16-28 8-21Q10-8 4-8Q-1-8-1-20Q-8-16-14-22Q-22-16-28-22Q-35-17-40-22Z", "#fffdf0"),
    line("M-11 15-6 28M-10 18-3 17M-8 22-1 21", 1.5, "#a8782f"),
    shape(oval(17, -39, 3.4), "#fffdf0"), shape(oval(46, 5, 3.6), c.GOLD),
  }
end

function drawings.axes()
  return {
    both(art.at(0, 4, {
      c.rod("M0 52V-50", 4.4, c.WOOD),
      shape("M-5-47H4Q12-47 17-53Q28-37 17-20Q13-33 4-35H-5Z", c.STEEL, line("M16-52Q26-37 16-21", 5, "#fff", 0.85)) }, { rotate = 32 })),
    shape(oval(0, 12, 29), c.STEEL),
    shape(oval(0, 12, 24.5), "#e8392f", { flat("M0 12V-14H26V12ZM0 12V38H-26V12Z", "#fff1d6"),
      line("M-16-14V38M-8-14V38M8-14V38M16-14V38", 0.6, "#4a1408", 0.4) }),
    art.each(10, function(i) return art.stud { x = 26.8 * math.cos(i * 0.628), y = 12 + 26.8 * math.sin(i * 0.628), r = 1.3 } end),
    shape(oval(0, 12, 9.5), c.GOLD), art.stud { y = 11.5, r = 5 },
  }
end

function drawings.hammer(t)
  return {
    art.at(0, 0, both(shape("M20-8 42-2 36 5 50 20 26 12 31 5 14 2Z", "#fff36a")), { scale = 1 - 0.35 * c.swell(t, 4) }),
    art.at(0, 0, {
      shape("M-6-6H6V42H-6Z", "#8a4a22", line("M-6 6 6 1M-6 13 6 8M-6 20 6 15M-6 27 6 22M-6 34 6 29", 1.3, "#3f1c08")),
      shape("M-8 37H8L10 46H-10Z", c.GOLD),
      shape("M-37-39Q-16-35 0-45Q16-35 37-39L41-34V-6L37-1Q0-8-37-1L-41-6V-34Z", "#d0dcee"),
      both { shape("M27-38 34-39V-1L27-2Z", c.GOLD), line("M12-21Q18-33 22-21Q18-9 12-21", 1.5, "#4a6f9e") },
      shape("M0-36 12-21 0-7-12-21Z", c.GOLD), art.stud { y = -21.5, r = 5, color = "#19c8ff" },
    }, { rotate = 14 - 40 * c.swell(t, 2) }),
  }
end

function drawings.runestone(t)
  return {
    shape("M-30 46-34 0-26-32-6-47 18-42 31-20 35 16 30 46Z", "#97a5bd", {
      flat("M18-42 22-16 26 18 22 46H40V-42Z", "#2b3560", 0.3), line("M-26-32-18-26-19-18M35 16 27 20 24 28", 1.1, "#39456b"),
      art.glow { x = -2, y = -3, r = 36 + 40 * c.swell(t, 2), color = "#35e6ff" } }),
    line("M-12 25V-30L12-17-12-4 13 25", 9, "#0d3f7d"), line("M-12 25V-30L12-17-12-4 13 25", 4.6 + 3 * c.swell(t, 2), "#e0ffff"),
    shape("M-40 47Q-40 34-28 37Q-22 30-14 39Q0 36 12 40Q22 31 28 38Q40 35 40 47Z", "#4fae4a"),
  }
end

function drawings.tree(t)
  return {
    shape("M-30 46Q-8 38-8 18Q-10 4-26-6L-18-12-4 0-3-16H5L6 0 20-12 27-6Q9 6 9 18Q9 38 30 46Z", "#a8642c", line("M-2 14Q-1 32-10 44M4 22Q5 36 11 44", 1, "#5f3210")),
    art.each({ { -30, -6, 17 }, { 30, -6, 17 }, { -21, -26, 18 }, { 21, -26, 18 }, { 0, -33, 19 }, { 0, -14, 16 } }, function(b, i)
      return shape(oval(b[1], b[2], b[3] + 1.5 * c.swing(t + i / 3, 2), b[3] * 0.8), art.mix("#2fa83a", "#8fe03f", i / 6))
    end),
    art.each({ { -33, -4 }, { -20, -26 }, { 2, -36 }, { 24, -25 }, { 32, -3 }, { -2, -13 } }, function(a) return art.stud { x = a[1], y = a[2], r = 4.2 + 3 * c.swell(t, 2), color = "#ffcf26" } end),
  }
end

return drawings
