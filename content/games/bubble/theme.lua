local cartoon = require "cartoon"
local scenery = require "scenery"

local function soapBubble(color)
  return {
    art.circle { r = 47.5, stroke = "#fff", strokeWidth = 1.4, fill = art.radial { { 0, art.lighter(color, 0.55) }, { 0.55, color },
      { 0.82, art.darker(color, 0.2) }, { 1, art.lighter(color, 0.7) } } },
    art.rays { r = 45, count = 12, color = "#fff", opacity = 0.35 },
    cartoon.line("M-40-13A42 42 0 0 1-20-37", 4, "#fff", 0.85),
    cartoon.line("M41 11A42 42 0 0 1 26 33", 2, "#fff", 0.6),
  }
end

local function gumballs(t)
  local colors = { "#ff4a7a", "#ffd83d", "#3fd67a", "#38b0ff" }
  return art.each(20, function(i)
    local angle = 2 * math.pi * (i + 4 * t) / 20
    return art.stud { x = 41 * math.sin(angle), y = -41 * math.cos(angle), r = 6, color = colors[i % 4 + 1] }
  end)
end

return {
  mascot = "kitten",
  drawings = require "games.bubble.drawings",
  font = "Chango",
  palette = { primary = "#e8559f", secondary = "#2fa8f0", accent = "#fff27a", dark = "#3a1466", light = "#fdf0ff" },
  panel = "#6a2aa8",
  rim = { "#ffffff", "#ffd6f2", "#e08ad6", "#ffe6fa" },
  material = function(box) return scenery.stripes(box, "#ff5aa8", "#ffe0f2") end,
  reels = { "#2a1470", "#5630b5" },
  buttons = { plain = "#2fa8f0", maxBet = "#f0489f" },
  symbols = {
    plaque = soapBubble,
    halo = gumballs,
    wild = { picture = "kitten", color = "#17c9d6", scale = 1.14, y = 3 },
    scatter = { picture = "rainbow", color = "#38b0ff", ribbon = "#1f74e0", scale = 1.04, y = 3 },
    bonus = { picture = "bubble", color = "#ff4aa0", ribbon = "#1aa85f", scale = 1.08 },
    high = {
      { picture = "gumballs", color = "#ffb81f", scale = 1.1 },
      { picture = "cupcake", color = "#a85aff", scale = 1.04 },
      { picture = "doughnut", color = "#17c9b5", scale = 0.98 },
      { picture = "cone", color = "#ff5aa8", scale = 1.12 },
      { picture = "lollipop", color = "#2f9aff", scale = 1.1 },
    },
    low = { { picture = "heart" }, { picture = "star", scale = 1.08 }, { picture = "drop" }, { picture = "gum" } },
  },
}
