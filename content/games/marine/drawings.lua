-- The reef's creatures and treasures.

local c = require "cartoon"
local shape, oval, line, flat, both = c.shape, c.oval, c.line, c.flat, c.both

local drawings = {}

function drawings.clownfish()
  local fin = "#ff7a14"
  return {
    shape("M-24 0Q-36-20-47-17Q-52 2-46 21Q-34 22-24 6Z", fin, line("M-47-17Q-52 2-46 21", 6, c.INK)),
    shape("M-20-14Q-22-34-6-32Q6-46 22-26Z", fin, line("M-21-20Q-20-34-6-32Q6-46 22-26", 5, c.INK)),
    shape("M-12 22Q-14 40 0 39Q8 36 12 26Z", fin, line("M-13 30Q-8 44 6 37", 5, c.INK)),
    shape("M-30 2Q-16-28 14-28Q44-26 48 4Q44 30 12 31Q-16 30-30 2Z", "#ff8a1c", art.each({ "M-22-18Q-17 2-23 22", "M-2-32Q-7-14 0 0Q-8 16-3 34", "M22-32Q8 0 20 34" },
      function(d, i) return line(d, 6 + 2 * i, c.INK) .. line(d, 3 + 2 * i, "#fff") end)),
    shape("M12 9Q0 4-8 12Q-4 25 6 21Q11 17 12 9Z", fin),
    c.eye(31, -6, 8.3, { iris = "#1f8fd6", look = 0.16 }),
    shape("M28 11Q37 15 46 10Q42 22 35 21Q30 19 28 11Z", "#8a1430"),
  }
end

function drawings.octopus()
  local skin = "#b55af0"
  return {
    both {
      shape("M16 0Q32 12 37 0Q39-8 33-10Q44-18 48-4Q50 22 14 18Z", art.darker(skin, 0.12)),
      shape("M10 14 22 8Q28 30 37 28Q42 26 40 20Q52 24 46 35Q36 47 22 36Q14 28 10 14Z", skin, flat(oval(26, 36, 2) .. oval(33, 39, 2) .. oval(40, 37, 2), "#ffd0f0")),
      shape("M0 14H13Q10 34 20 42Q16 52 6 44Q-1 34 0 14Z", skin) },
    shape("M0-46Q31-46 31-16Q30-2 23 6Q22 22 0 22Q-22 22-23 6Q-30-2-31-16Q-31-46 0-46Z", skin,
      { flat(oval(14, -34, 4) .. oval(22, -25, 2.6) .. oval(5, -38, 2.2), "#e6b5ff"), line("M-23-22Q-21-35-10-38", 3.4, "#fff", 0.7) }),
    both { c.eye(10.5, -8, 8.3, { iris = "#14b5a8", look = -0.12 }), flat(oval(17, 6, 4, 2.6), "#ff8ad0", 0.8) },
    shape("M-9 7Q0 10 9 7Q7 17 0 17Q-7 17-9 7Z", "#5f1240", flat(oval(0, 17, 5, 4), "#ff7a9a")),
  }
end

function drawings.turtle()
  return {
    art.at(0, 0, {
      shape("M-26 10Q-44 12-48 26Q-32 30-18 16ZM14 12Q28 14 30 32Q16 30 8 16Z", "#62c24a"),
      shape("M12 0Q18-8 20-18Q26-32 38-28Q52-22 49-8Q45 2 32 4Q26 12 16 13Z", "#8fe05a"),
      shape("M-36 8H22Q16 24-8 24Q-28 22-36 8Z", "#ffe9a3"),
      shape("M-39 7Q-36-30-7-30Q20-28 23 5Q-8 16-39 7Z", "#1f9a62", { flat("M-15-20H0L6-8-1 3H-15L-21-8Z", "#6fd66a"),
        line("M-15-20H0L6-8-1 3H-15L-21-8ZM-15-20-20-28M0-20 5-28M6-8 21-10M-21-8-36-10M-1 3 3 12M-15 3-19 12", 1.5, "#0a5238") }),
      c.rod("M-39 8Q-8 18 23 6", 3.6, "#f0c04a"),
      shape("M10 14Q12 34-14 44Q-14 28-4 16Z", "#8fe05a", flat(oval(0, 26, 2.4) .. oval(-6, 34, 2), "#4fae3a")),
      c.eye(35, -17, 6.2, { iris = "#7a4520", look = 0.16 }), line("M34-6Q41-2 48-8", 1.4),
    }, { rotate = -12 }),
  }
end

function drawings.seahorse()
  return {
    shape("M-10-2Q-26-12-32-2Q-34 12-24 18L-8 12Z", "#ff6a9a", line("M-12 4-31-2M-12 6-31 8M-12 9-25 16", 0.9, "#a8204f")),
    shape("M-12-14-24-18-17-25-24-34-13-35-14-46-4-41 2-50 7-38Z", "#ff6a9a"),
    shape("M-2-41Q14-42 18-28Q24-24 34-26Q38-20 34-14Q20-18 8-13Q24 0 17 16Q12 24 2 28Q-4 36 2 40Q8 42 9 37Q5 37 5 33Q14 28 17 37Q17 50 2 49Q-15 46-13 24Q-18 8-12-8Q-24-36-2-41Z", "#ffcf2e",
      { flat("M8-13Q-4 6 2 28L26 24V-10Z", "#fff3b5"), line("M5-5 16-6M2 2H19M1 9 19 11M1 16 15 20", 1.1, "#d9900f") }),
    c.eye(5, -28, 6.7, { iris = "#1f8fd6", look = 0.16 }), flat(oval(-3, -19, 3.6, 2.4), "#ff7a6b", 0.7),
  }
end

function drawings.dolphin(t)
  return {
    shape("M-10-28Q-14-42-28-44Q-8-52 8-32Z", "#2f8fe8"),
    c.turned(-30, 27, 28 * c.swing(t, 3), shape("M-33 26Q-46 28-49 42Q-38 42-31 36Q-26 45-14 46Q-15 32-27 25Z", "#2f8fe8")),
    shape("M-35 30Q-44-26 4-35Q32-38 39-16Q50-14 50-8Q46 2 26 2Q-12 0-26 30Z", "#3fa8f5",
      { flat("M50-9Q34-6 22-11Q-18-12-31 30L0 30 50 6Z", "#eaf8ff"), line("M-22-14Q-12-27 6-29", 3, "#fff", 0.6) }),
    c.turned(4, -4, 35 * c.swing(t, 2), shape("M10-5Q10 14-6 20Q-7 6-3-3Z", "#2f8fe8")),
    line("M49-8Q34-3 24-10", 1.4), c.eye(25, -20, 5.6, { iris = "#14508f", look = 0.16 }),
    c.ball(26, 20, 5 + 3 * c.swell(t, 2), "#d6f6ff"), c.ball(37, 11, 3, "#d6f6ff"),
  }
end

function drawings.trident(t)
  return {
    both(art.sparkle { x = 29, y = -36, r = 14 * c.swell(t, 2) }),
    shape("M-4 8H4V50H-4Z", c.GOLD),
    shape("M0-50 11-30 4-32V2Q22 2 23-20L16-19 29-42 38-18 31-20Q32 13 0 14Q-32 13-31-20L-38-18-29-42-16-19-23-20Q-22 2-4 2V-32L-11-30Z", c.GOLD),
    shape("M-9 22H9V28H-9Z", c.GOLD), shape("M0-3 11 9 0 21-11 9Z", c.GOLD), art.stud { y = 8.5, r = 5.2 + 3 * c.swell(t, 3), color = "#19e0d0" },
  }
end

function drawings.clam(t)
  return {
    art.at(0, 18, art.at(0, -18, shape("M-16 18-44-6Q-50-20-37-25Q-36-40-21-38Q-12-50 0-44Q12-50 21-38Q36-40 37-25Q50-20 44-6L16 18Z", "#ff9ec9",
      { both(line("M0 14V-44M4 14 21-38M8 14 37-25", 1.3, "#c2407d")), art.glow { y = 2, r = 40 } })), { scaleY = 1 - 0.45 * c.swell(t, 2) }),
    shape("M-45 16Q0 2 45 16Q40 43 0 44Q-40 43-45 16Z", "#f06aa8", both(line("M0 30V44M16 28 12 43M31 24 24 40", 1.3, "#a82a6b"))),
    shape(oval(0, 17, 42, 11), "#ffd0e6"),
    art.circle { y = 4, r = 18, fill = art.radial({ "#fff", "#fff", "#b5c2f5" }, 0.4, 0.35, 0.7), stroke = "#8a2a66", strokeWidth = 1.2 },
    art.sparkle { x = -7, y = -4, r = 12 + 14 * c.swell(t), rotate = 90 * t },
  }
end

function drawings.starfish()
  return {
    shape("M0-46Q6-46 14-17Q44-20 46-13Q46-7 22 10Q34 38 28 42Q22 45 0 25Q-22 45-28 42Q-34 38-22 10Q-46-7-46-13Q-44-20-14-17Q-6-46 0-46Z", "#ffa81f",
      art.each(5, function(i) return art.at(0, 1, flat(oval(0, -10, 3.2) .. oval(0, -21, 2.6) .. oval(0, -31, 2), "#fff3c2"), { rotate = 72 * i }) end)),
  }
end

return drawings
