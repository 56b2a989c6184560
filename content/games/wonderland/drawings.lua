-- Wonderland's people, its curious things and the four suits.

local c = require "cartoon"
local shape, oval, line, flat, both = c.shape, c.oval, c.line, c.flat, c.both

local drawings = {}

function drawings.rabbit(t)
  return {
    c.turned(-10, -8, -22 * c.swell(t, 3), { shape("M-17-6Q-34-34-22-49Q-4-44-3-8Z", "#fff"),
      flat("M-13-13Q-25-31-20-41Q-10-36-8-14Z", "#ff9ec2") }),
    c.turned(10, -8, 22 * c.swell(t, 2), { shape("M3-8Q2-42 18-47Q36-48 42-26Q30-26 23-33Q24-18 17-6Z", "#fff"),
      flat("M8-14Q8-35 17-40Q19-26 14-13Z", "#ff9ec2") }),
    shape("M0-16Q22-16 24 6L32 12 27 15 32 21Q20 37 0 36Q-20 37-32 21L-27 15-32 12-24 6Q-22-16 0-16Z", "#fff"),
    both { c.eye(10, 5, 5.8, { shut = t > 0.4 and t < 0.6, iris = "#e0409a", look = -0.08 }), flat(oval(19, 18, 4.6, 3), "#ff9ec2", 0.7),
      line("M17 21 39 17M17 24 38 27", 0.8, "#6b5a8a") },
    shape("M-4.5 22H4.5V31H-4.5Z", "#fff"), line("M-10 20Q-5 26 0 20Q5 26 10 20M0 17V30", 1.1),
    shape("M-4.5 14Q0 12 4.5 14Q3 19 0 19Q-3 19-4.5 14Z", "#ff6aa8"),
    art.circle { x = 10.5, y = 5, r = 9.4, fill = "#b0eaff40", stroke = "#e8a20f", strokeWidth = 2.2 },
    both(shape("M0 40 19 32Q23 41 19 50Z", "#e8304a")), shape(oval(0, 40, 4.6), c.GOLD),
  }
end

function drawings.queen()
  return {
    shape("M-36 49Q-32 32 0 30Q32 32 36 49Z", "#e0203f"),
    both { shape("M0 42Q30 40 45 12L35 13 34 5 0 16Z", "#fff", line("M8 38 35 13M14 39 38 24", 1, "#b5a3d6")),
      shape("M0-22Q14-34 28-24Q42-8 24 12L0 10Z", "#a3182f") },
    shape("M0-12Q10-22 19-12Q26 2 23 14Q18 33 0 34Q-18 33-23 14Q-26 2-19-12Q-10-22 0-12Z", "#ffe6d6"),
    both { flat(oval(10, 1, 7, 7), "#6ac2ff"), c.eye(10, 4, 5.2, { iris = "#6b3a1c" }), line("M4.5 2Q10-2 15 2L18 0", 1.8),
      line("M4-5Q10-13 18-9", 1.5, "#6b1020"), flat(oval(15, 16, 4.6, 3.6), "#ff6a8a", 0.6) },
    line("M-2 13Q0 16 2 13", 1.2, "#c9805a"),
    art.at(0, 24, drawings.heart(), { scale = 0.13 }),
    shape("M-17-22-24-44-11-35 0-48 11-35 24-44 17-22Q0-27-17-22Z", c.GOLD),
    both(art.stud { x = 24, y = -44, r = 2.8, color = "#fff" }), art.stud { y = -32, r = 4, color = "#f0203f" }, art.stud { y = 43, r = 3.6 },
  }
end

function drawings.cat()
  return {
    both { shape("M12-28Q24-42 40-44Q46-26 38-8Z", "#c94fd6"), flat("M23-27Q29-35 36-37Q39-28 36-18Z", "#ffb5e6") },
    shape("M0-32Q34-32 41-4L49 2 44 6 49 14 41 16Q30 40 0 40Q-30 40-41 16L-49 14-44 6-49 2-41-4Q-34-32 0-32Z", "#e066e0",
      both(flat("M0-33H4L0-15ZM9-33H17L10-21ZM46-14 31-8 46-5Z", "#6b1f9e"))),
    both { flat("M6-6Q10-21 21-19Q30-16 29-6Q18 0 6-6Z", "#f5ff5a"), line("M6-6Q10-21 21-19Q30-16 29-6Q18 0 6-6Z", 1.6),
      flat(oval(17, -10.5, 2.6, 7), c.INK), flat(oval(15.5, -14, 1.4), "#fff") },
    shape("M-37 2Q0 20 37 2Q30 33 0 33Q-30 33-37 2Z", "#fff",
      { line("M-34 9Q0 36 34 9", 1, "#6b1f73"), both(line("M0 10V34M9 10 10 33M18 8 19 30M27 5V24", 1, "#6b1f73")) }),
    shape("M-5.5 0Q0-3 5.5 0Q3 7 0 7Q-3 7-5.5 0Z", "#ff5a9a"),
  }
end

function drawings.hat()
  return {
    art.at(0, 0, {
      shape("M-47 20Q-38 12-22 18H22Q38 12 47 20Q40 41 0 41Q-40 41-47 20Z", "#1f9a5f"),
      shape("M-34-34Q-20-6-22 24Q0 34 22 24Q20-6 34-34Z", "#2fbf75", { line("M-22-24Q-16-10-15 2", 3, "#fff", 0.4),
        shape("M-26 5Q0 15 26 5V36H-26Z", "#ff8a26") }),
      shape(oval(0, -34, 34, 9), "#52d68f"),
      art.at(15, -3, { shape("M-12-15H12V14H-12Z", "#fffaf0"), art.text { text = "10/6", w = 20, y = -3, fill = c.INK } }, { rotate = 14 }),
      shape("M0 11Q12 11 23 6L22 24Q12 29 0 29Z", "#ff8a26"), shape("M-6 9H5V30H-6Z", c.GOLD),
    }, { rotate = -8 }),
  }
end

function drawings.bottle()
  return {
    art.at(-8, 0, {
      shape("M-7-47H7L6-33H-6Z", "#c98a4a"),
      shape("M-8-34H8V-18Q27-12 27 8Q26 30 16 44H-16Q-26 30-27 8Q-27-12-8-18Z", "#e6f6ff", {
        shape("M-30-4Q-12-8 0-2Q14 4 30 2V48H-30Z", "#ff4fa3"), line("M-20 14Q-22-4-12-10", 3.4, "#fff", 0.85),
        flat(oval(-6, 30, 3) .. oval(-10, 18, 2) .. oval(-1, 10, 2.4), "#fff", 0.6) }),
      shape("M-11-37H11V-30H-11Z", c.GOLD),
    }, { rotate = -9 }),
    line("M-20-22Q0-30 14-8", 2, "#2560d0"),
    art.at(22, 10, { shape("M-20-9-8-18H8L20-9V19H-20Z", "#fff6dc"), art.text { text = "DRINK\nME", y = 3, w = 34, h = 24, fill = "#6b1f73" } }, { rotate = -18 }),
  }
end

function drawings.toadstool()
  return {
    shape("M-11 0H11Q11 22 20 38Q18 46 0 46Q-18 46-20 38Q-11 22-11 0Z", c.IVORY),
    shape("M-13 12H13L18 22Q9 19 6 24Q0 20-6 24Q-9 19-18 22Z", "#fff"),
    shape("M-44 0Q0 24 44 0Q0-12-44 0Z", "#e8c79b", both(line("M4 2 8 12M12 2 22 9M22 1 34 5", 0.9, "#a8784a"))),
    shape("M-47 0Q-42-44 0-44Q42-44 47 0Q44 6 34 4Q0-1-34 4Q-44 6-47 0Z", "#f0303f",
      flat(oval(-20, -24, 9, 7.5) .. oval(12, -32, 7, 5) .. oval(30, -12, 8, 7) .. oval(1, -11, 6.5, 5) .. oval(-38, -7, 5), "#fff6e6")),
  }
end

function drawings.watch(t)
  return {
    c.rod("M8-43Q34-52 42-28Q46-14 42-2", 2, c.GOLD), c.rod(oval(0, -42, 8, 6), 2.6, c.GOLD), shape("M-6-39H6V-28H-6Z", c.GOLD),
    shape(oval(0, 7, 38), c.GOLD), shape(oval(0, 7, 30.5), "#fffaf0"),
    art.each(12, function(i) return art.at(0, 7, line("M0-26V-22", i % 3 == 0 and 3.2 or 1.5, i % 3 == 0 and "#d6204a" or "#6b5a8a"), { rotate = 30 * i }) end),
    art.at(0, 7, flat("M-2.6 4-2-12-5-12 0-19 5-12 2-12 2.6 4Z", c.INK), { rotate = -55 - 360 * t }),
    art.at(0, 7, flat("M-2 5 0-25 2 5Z", c.INK), { rotate = 50 - 720 * t }), art.stud { y = 7, r = 3.6, color = "#f0304f" },
  }
end

function drawings.teapot(t)
  return {
    c.rod("M26-6Q46-16 45 4Q44 20 26 26", 5, c.GOLD),
    shape("M-26 26Q-42 22-42 2Q-42-8-50-14Q-36-20-33-4Q-32 4-24 4Z", "#f5fbff"),
    shape("M-18 34H18L21 42H-21Z", c.GOLD),
    shape("M-17-18H17Q34-8 33 12Q31 36 0 37Q-31 36-33 12Q-34-8-17-18Z", "#f5fbff", { line("M-33-5Q0 3 33-5M-33 24Q0 38 33 24", 4, "#1fb5b0") }),
    art.at(0, -7 * c.swell(t, 4), { shape("M-20-17Q-16-32 0-32Q16-32 20-17Q0-12-20-17Z", "#1fc2bd"),
      shape(oval(0, -36, 5.5), c.GOLD) }, { rotate = 9 * c.swing(t, 2) }),
    t > 0 and art.at(-38, -22 - 16 * t, shape(c.puff(0, 0, 9, 7, 6), "#fff"), { scale = math.sin(math.pi * t) }),
    art.at(0, 15, drawings.heart(), { scale = 0.26 }),
  }
end

function drawings.rose()
  return {
    both(shape("M14 18Q44 12 49 42Q20 48 14 18Z", "#2fa84a")),
    art.each(5, function(i) return art.at(0, 0, shape(oval(0, -20, 21, 19), "#d91a3f"), { rotate = 72 * i }) end),
    art.each(3, function(i) return art.at(0, 0, shape(oval(0, -10, 19, 15), "#f5385a"), { rotate = 120 * i + 40 }) end),
    shape(oval(0, 0, 12), "#ff5f7a"), line("M0 1Q4-3-1-5Q-8-3-5 4Q2 9 8 2", 2, "#8a0c24"),
  }
end

function drawings.heart()
  return {
    shape("M0-22C10-50 46-42 44-12C42 12 14 28 0 45C-14 28-42 12-44-12C-46-42-10-50 0-22Z", "#f0284a", line("M-34-14Q-33-28-21-29", 5, "#fff", 0.65)),
  }
end

function drawings.spade()
  return {
    shape("M0-46C14-28 43-14 43 10C42 32 14 34 5 20Q6 36 17 45H-17Q-6 36-5 20C-14 34-42 32-43 10C-43-14-14-28 0-46Z", "#5a3ad0", line("M-33 8Q-31-6-16-16", 5, "#fff", 0.65)),
  }
end

function drawings.diamond()
  return {
    shape("M0-47Q16-20 38 0Q16 20 0 47Q-16 20-38 0Q-16-20 0-47Z", "#ff8a14", line("M-23-2Q-12-13-4-26", 5, "#fff", 0.65)),
  }
end

function drawings.club()
  return {
    shape("M-14-9A21 21 0 1 1 14-9A21 21 0 1 1 5 20Q6 36 17 45H-17Q-6 36-5 20A21 21 0 1 1-14-9Z", "#14a86b", line("M-12-26Q-11-36-2-38", 5, "#fff", 0.65)),
  }
end

return drawings
