-- The parrot and the ship's gear.

local c = require "cartoon"
local shape, oval, line, flat, both = c.shape, c.oval, c.line, c.flat, c.both

local drawings = {}

function drawings.parrot()
  return {
    shape("M-12 14Q-34 28-42 46Q-22 44-2 26Z", "#2f86f0"), shape("M-8 18Q-22 34-24 49Q-8 42 2 26Z", "#f0382f"),
    c.rod("M-12 38H34", 5, c.WOOD), c.rod("M5 28V37M1 39l4-3 4 3M16 26V37M12 39l4-3 4 3", 2.4, "#ffb81f"),
    shape("M8-38Q28-37 28-14Q24-6 26 6Q24 31 2 31Q-20 29-17 4Q-12-8-13-18Q-11-38 8-38Z", "#f0382f",
      { flat(oval(22, 12, 11, 17), "#ff8a5a"), flat(oval(15, -19, 12, 11), "#fff6e6") }),
    shape("M4-2Q14 14-2 24Q-14 32-32 30Q-26 22-24 10Q-16-10 4-2Z", "#2f86f0",
      { shape(c.puff(-6, 2, 18, 16, 9), "#35c24f"), shape(c.puff(-4, -3, 15, 11, 8), "#ffd23f") }),
    shape("M23-12H36Q34-1 23-4Z", "#54434f"), shape("M25-27Q45-29 43-3Q36-14 23-12Q21-20 25-27Z", "#ffc62e"),
    c.eye(13, -20, 6, { look = 0.2 }),
    shape("M-21-25Q-14-30-11-39Q4-55 21-42Q26-35 34-35Q30-28 20-31Q4-34-8-25Q-16-20-21-25Z", "#3a3450",
      line("M-21-25Q-16-20-8-25Q4-34 20-31Q30-28 34-35", 4, c.GOLD)),
    line("M0-43 9-38M8-44 1-37", 2, "#fff"),
  }
end

function drawings.compass()
  return {
    c.rod(oval(0, -40, 7), 3, c.GOLD), shape(c.box(-6, -38, 12, 10, 2), c.GOLD),
    art.at(0, 7, {
      shape(oval(0, 0, 39), c.GOLD), shape(oval(0, 0, 31), c.IVORY),
      c.around(16, line("M0-28V-25", 1.2, "#8a6230")), line(oval(0, 0, 19), 0.8, "#8a6230"),
      art.at(0, 0, c.around(4, flat("M0-21 5-4H-5Z", "#c9a05a")), { rotate = 45 }),
      c.around(4, { flat("M0-27 6-6 0 0Z", "#14507d"), flat("M0-27-6-6 0 0Z", "#3f9fd6") }),
      art.at(0, 0, { shape("M0-28 6 0H-6Z", "#f0302a"), shape("M0 28 6 0H-6Z", c.STEEL) }, { rotate = 32 }),
      art.stud { r = 4.4 }, c.gleam(-17, -19, 6),
    }),
  }
end

function drawings.anchor()
  local steel = "#d0dcee"
  return {
    c.rod(oval(0, -38, 8), 4.4, steel),
    shape(c.twin("M0-30L5-30L6 28Q24 27 30 13L21 12L41-5L45 21L38 17Q30 38 9 41L0 48"), steel),
    shape(c.box(-22, -24, 44, 8, 3), c.GOLD), both(c.ball(23, -20, 5.5, c.GOLD)),
    c.rod("M-8-8 8-12M-8-1 8-5M-8 6 8 2Q20 4 15 14", 3.6, "#d9a55a"),
  }
end

return drawings
