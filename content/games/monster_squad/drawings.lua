-- The monsters and their things.

local c = require "cartoon"
local shape, oval, line, flat, both = c.shape, c.oval, c.line, c.flat, c.both

local drawings = {}

function drawings.brute()
  return {
    shape("M-42 49Q-42 30-16 29H16Q42 30 42 49Z", "#4a3a7d", flat("M-12 28H12L0 50Z", "#ff8a1f")),
    both { shape("M18 17H33V23H18Z", c.STEEL), shape("M31 12H38V28H31Z", c.STEEL), shape(oval(28, -1, 5, 7), "#6fc93a") },
    shape("M-27-38H27L25 4Q30 14 27 24Q24 36 0 36Q-24 36-27 24Q-30 14-25 4Z", "#86de45"),
    shape("M-30-18V-42Q-30-46-25-46H25Q30-46 30-42V-18L24-31 18-25 12-33 5-26-2-33-9-26-15-33-22-26-25-30Z", "#372a5c"),
    line("M4-19 21-16M8-22 7-15M13-21 12-14M18-20 17-13", 1.2, "#2f5f14"),
    c.eye(-11, -1, 8.3, { iris = "#ff9a1f", look = 0.16 }), c.eye(11.5, 0, 6.7, { iris = "#ff9a1f", look = -0.16 }),
    shape("M-22-11Q0-9 21-10V-5Q0-3-22-6Z", "#372a5c"),
    shape("M-3 2H3L6 11Q0 14-6 11Z", "#6fc93a"),
    shape("M-18 15Q0 21 18 15Q16 30 0 30Q-16 30-18 15Z", "#5f1230", { flat(oval(2, 31, 9, 5), "#ff6a8a"),
      flat("M-12 15H-5V23H-12ZM-4 16H3V24H-4ZM8 15H14V21H8Z", "#fffbe6") }),
  }
end

function drawings.vampire()
  return {
    both { shape("M0 44 26 40Q32 14 48 2Q28 0 0 18Z", "#e0203f"), shape("M21-6 35-18Q35 4 21 10Z", "#dcd6fa") },
    shape("M-40 49Q-34 32-10 30H10Q34 32 40 49Z", "#2f2350", flat("M-12 29H12L0 54Z", "#fff")),
    shape("M-24-16Q-24-38 0-38Q24-38 24-16V4Q20 26 0 33Q-20 26-24 4Z", "#ece6ff"),
    shape("M-25-2Q-34-44 0-46Q34-44 25-2Q22-20 14-26Q6-24 0-12Q-6-24-14-26Q-22-20-25-2Z", "#2f2350", line("M-20-30Q-15-40-4-40", 2.2, "#9a8ae0")),
    both { flat(oval(10.5, 0, 8, 7.5), "#a88ad6", 0.6), c.eye(10, -1, 5.8, { iris = "#e0203f", white = "#fff9c9" }),
      flat("M2-3 18-13 20-7 16-8Z", c.INK) },
    line("M-2.5 8 0 10 2.5 8", 1.3, "#8a6fc2"),
    shape("M-15 12Q0 19 15 12Q10 26 0 26Q-10 26-15 12Z", "#7a1030"),
    both(flat("M0 16 11 14.2 8 25 5 18.5H0Z", "#fff")),
    art.stud { y = 40, r = 4.6, color = "#f0203f" },
  }
end

function drawings.werewolf()
  return {
    shape("M-40 49Q-38 30-12 28H12Q38 30 40 49Z", "#d6392f", line("M-28 30V50M-16 28V50M16 28V50M28 30V50M-40 41H40", 2.4, "#4a0f14", 0.5)),
    both { shape("M8-28Q20-44 35-48Q40-28 29-10Z", "#94592f"), flat("M17-26Q24-36 31-39Q33-28 27-18Z", "#ff9a9a") },
    shape("M0-33-3-42 5-36 10-41 11-32Q27-28 31-10L41-2 33 1 43 13 32 13 36 25 24 23Q14 39 0 40Q-14 39-24 23L-36 25-32 13-43 13-33 1-41-2-31-10Q-26-32 0-33Z", "#b06f3a"),
    both { c.eye(12, -8, 6.7, { iris = "#f08a0c", white = "#fff36a", look = -0.16 }), shape("M2-9 22-23 24-14 19-15Z", "#4f2a14") },
    shape("M-19 10Q-16 35 0 35Q16 35 19 10Z", "#6b1230", flat(oval(0, 33, 8, 8), "#ff6a8a")),
    both(flat("M7 15H16L11.5 27ZM0 15H7L4 21Z", "#fff")),
    shape("M0-5Q10-5 14 4Q22 6 21 12Q12 21 0 15Q-12 21-21 12Q-22 6-14 4Q-10-5 0-5Z", "#f5d3a0"),
    line("M0 8V15"), shape("M-8 1Q0-3 8 1Q7 8 0 10Q-7 8-8 1Z", "#372a4a"),
  }
end

function drawings.mummy()
  return {
    shape("M20-26Q38-36 46-20Q38-22 38-12Q46-4 40 6Q38-6 26-12Z", "#e8dab0"),
    shape("M-38 49Q-36 28-10 27H10Q36 28 38 49Z", "#e8dab0", line("M-34 34 20 50M-20 28 36 44M30 31 4 36M-8 42-34 47", 1.3, "#8a7448")),
    shape("M-28-12Q-30-44 0-44Q30-44 28-12Q30 32 0 34Q-30 32-28-12Z", "#f7edcc", {
      flat("M-30-17 30-11V3L-30 7Z", "#2a1c38"),
      line("M-28-34 30-22M-20-42 26-33M-30-21-2-28M-30 12 30 6M-28 22 0 31M14 27 30 18M-30-17 30-11M-30 7 30 3", 1.3, "#8a7448"),
      flat("M-30-17 30-11V-14L-30-20ZM-28-34 30-22V-25L-28-37ZM-30 12 30 6V9L-30 15Z", "#8a7448", 0.25) }),
    c.eye(-11, -5, 9.4, { iris = "#2fc24a", white = "#f5ffb0", look = 0.12 }), c.eye(12, -4, 5.8, { iris = "#2fc24a", white = "#f5ffb0" }),
    shape("M-12 16Q0 18 14 13Q11 26 0 26Q-9 25-12 16Z", "#3a1c38", flat("M-5 15H0V21H-5ZM3 14H8V19.5H3Z", "#fff")),
  }
end

function drawings.ghost()
  return {
    shape("M-27-8Q-30-44 0-45Q30-44 28-8Q36-10 41-19Q52-12 41 2Q36 9 29 11Q30 28 40 38Q28 46 19 36Q13 49 2 39Q-7 50-14 37Q-26 45-33 37Q-27 26-28 11Q-38 8-43 0Q-51-14-40-18Q-36-9-27-8Z", "#f2f8ff"),
    both { flat(oval(10.5, -19, 6, 8.5), c.INK), flat(oval(19, -7, 4.4, 2.8), "#ff8ab5", 0.6) },
    flat(oval(-12, -22, 2.2) .. oval(9, -22, 2.2), "#fff"),
    shape("M-13-6Q0-1 13-6Q12 14 0 14Q-12 14-13-6Z", "#3a1450"),
    shape("M-6 6Q1 2 8 6Q10 21 2 21Q-6 21-6 6Z", "#ff6a9a", line("M1 6V14", 1, "#b52a5f")),
  }
end

function drawings.pumpkin(t)
  local carved = { fill = { "#fffbc2", art.mix("#ffd21f", "#9dff2a", c.swell(t)) }, stroke = "#6b2204", strokeWidth = 2.2 }
  return {
    art.at(0, 0, shape("M-6-26Q-6-40 4-48L13-42Q5-38 6-26Z", "#4fae2a"), { rotate = 12 * c.swing(t, 3) }),
    both(shape(oval(24, 6, 24, 33), "#f5700f")), both(shape(oval(13, 6, 22, 36), "#ff841a")), shape(oval(0, 6, 16, 37), "#ff9626"),
    both(art.path(art.with(carved, { d = "M6-1 26-17Q32-4 24 2Z" }))),
    art.at(0, 6, art.at(0, -6, art.path(art.with(carved, { d = "M0 1 4 9H-4ZM-33 8-20 15-16 21-10 16H10L16 21 20 15 33 8Q28 31 11 33L7 27 2 34H-2L-7 27-11 33Q-28 31-33 8Z" }))), { scaleY = 1 + 0.22 * c.swell(t, 4) }),
  }
end

function drawings.bat(t)
  return {
    both {
      c.turned(10, 6, 34 * c.swing(t, 3), shape("M10-4Q24-10 30-30Q48-18 50 12Q42 2 36 16Q28 6 22 22Q16 14 8 20Z", "#7a45d0", line("M30-29 36 15M30-29 22 21", 1.1, "#35176b"))),
      shape("M3-20Q8-34 19-39Q23-24 17-10Z", "#503a8f"), flat("M9-20Q12-28 17-31Q18-24 15-16Z", "#ff8ab5"), c.rod("M6 26 8 34", 2.6, "#ffb81f") },
    shape("M0-23Q21-23 21 0Q19 29 0 29Q-19 29-21 0Q-21-23 0-23Z", "#5c43a3"),
    both { c.eye(8.5, -5, 7.3, { iris = "#f08a0c", white = "#fff9b0", look = -0.16 }), flat("M3 11.5 10 9 7 19Z", "#fff") },
    line("M-12 8Q0 16 12 8", 1.8),
  }
end

function drawings.potion(t)
  return {
    art.at(0, -9 * c.swell(t, 2), shape("M-8-46H8L7-30H-7Z", "#c98a4a")),
    shape("M-10-32H10V-18Q35-8 35 15Q34 44 0 44Q-34 44-35 15Q-35-8-10-18Z", "#dcf2ff", {
      c.turned(0, 10, 16 * c.swing(t, 2), shape("M-38 2Q-18-8 0 0Q18 8 38-2V48H-38Z", "#7fe81f")), line("M-28 8Q-26-6-14-11", 3.6, "#fff") }),
    shape("M-14-36H14V-28H-14Z", "#dcf2ff"),
    c.eye(2, 19, 12.5, { iris = "#a335e0", look = 0.26 * c.swing(t, 2) }),
    art.each({ { -21, 22, 3.4 }, { 23, 14, 2.6 }, { 6, -9, 3 }, { 24, -32, 5 }, { 33, -43, 3 }, { -25, -34, 3.6 } }, function(b)
      return shape(oval(b[1], b[2] - 5 * c.swell(t, 2), b[3] * (1 + 0.5 * c.swell(t, 2))), "#c6ff5a")
    end),
  }
end

return drawings
