-- What the pirates dig up and open. Each is drawn around the origin: a chest within 230 by 220, the rest 180 by 170.

local footing, scenery = require("mini_game").footing, require "scenery"

local finds = {}

--- A heap of sand marked with a cross, and an illustration that lies beside it.
function finds.mound(prop)
  local random = art.random(#prop)
  local cross = "M-22-8 22 30M22-8-22 30"
  return {
    footing(0, 52, 68),
    art.path { d = "M-80 50Q-62 34-50 4Q-32-42 0-44Q34-42 50 4Q62 34 80 50Q0 76-80 50Z", stroke = "#9c6424", strokeWidth = 3.5,
      fill = art.radial({ "#fff3c4", "#f0c46e", "#c4862f" }, 0.4, 0.2, 0.85) },
    art.each(22, function()
      local y = random(-20, 52)
      return art.circle { x = random(-1, 1) * (36 + y * 0.5), y = y, r = random(1, 2.4), fill = "#a86f28", opacity = 0.6 }
    end),
    art.path { d = cross, stroke = "#6b0f0a", strokeWidth = 17 },
    art.path { d = cross, stroke = "#e8302a", strokeWidth = 11 },
    art.picture { name = prop, x = 54, y = 36, size = 56, shadow = true },
  }
end

finds.island = {
  art.path { d = "M-72 70Q-40 30 0 30Q40 30 72 70Z", fill = { "#fff0b8", "#d99a4a" }, stroke = "#9c6424", strokeWidth = 2.5 },
  scenery.palm { x = -10, y = 46, scale = 0.3, flip = true }, scenery.palm { x = -22, y = 48, scale = 0.2 },
}

--- One crystal standing on the origin, 100 high.
function finds.shard(color)
  return {
    art.polygon { points = { -14, 0, -22, -72, 0, -100, 22, -72, 14, 0 }, fill = art.ramp(color),
      stroke = art.darker(color, 0.7), strokeWidth = 2.5 },
    art.polygon { points = { -14, 0, -22, -72, 0, -100, -7, -68, -4, 0 }, fill = "#fff", opacity = 0.45 },
    art.polygon { points = { 14, 0, 22, -72, 0, -100, 8, -68, 5, 0 }, fill = art.darker(color, 0.6), opacity = 0.45 },
    art.polygon { points = { 0, -100, 8, -68, -7, -68 }, fill = "#fff", opacity = 0.7 },
  }
end

function finds.crystal(color)
  return {
    art.glow { y = 4, r = 84, color = color, opacity = 0.8 },
    art.each({ { -30, -52, 0.62 }, { 30, 50, 0.66 }, { -16, -24, 0.98 }, { 18, 26, 0.9 }, { 0, 2, 1.28 } }, function(shard)
      return art.at(shard[1], 54, finds.shard(color), { rotate = shard[2], scale = shard[3] })
    end),
    art.path { d = "M-62 70-48 48-22 52-4 44 24 52 46 46 64 70Z", fill = { "#6a5a9c", "#261c4a" }, stroke = "#140c2c", strokeWidth = 3 },
    art.sparkle { x = 10, y = -50, r = 20 }, art.sparkle { x = -44, y = -8, r = 12 },
  }
end

--- A golden mask in a crown of feathers, with jewels of the colour.
function finds.idol(color)
  local ink = "#5c3305"
  local half = {
    art.circle { x = 52, y = 18, r = 15, fill = art.GOLD, stroke = ink, strokeWidth = 3 },
    art.stud { x = 52, y = 18, r = 7, color = color },
    art.rect { x = 9, y = -2, w = 28, h = 20, r = 7, fill = "#3a1e04" },
    art.stud { x = 23, y = 7, r = 7, color = color },
    art.path { d = "M30 28h10v12", stroke = ink, strokeWidth = 3 },
  }
  return {
    footing(0, 68, 56),
    art.each({ -66, 66, -44, 44, -22, 22, 0 }, function(angle, i)
      return art.at(0, -4, art.path { d = "M0 0Q-24-52 0-78Q24-52 0 0V-66", stroke = "#14301c", strokeWidth = 2.5,
        fill = art.ramp((i + 1) // 2 % 2 == 0 and color or "#1fb57a") }, { rotate = angle })
    end),
    art.path { d = "M-46-26H46V42L26 70H-26L-46 42Z", fill = art.GOLD, stroke = ink, strokeWidth = 3.5 },
    art.rect { x = -52, y = -34, w = 104, h = 22, r = 5, fill = art.ramp("#e8a21c"), stroke = ink, strokeWidth = 3 },
    art.each({ -32, 0, 32 }, function(x) return art.stud { x = x, y = -24, r = 6.5, color = color } end),
    half, art.at(0, 0, half, { flip = true }),
    art.path { d = "M-4 4H4L11 34H-11Z", fill = "#fff0a8", stroke = ink, strokeWidth = 2.5 },
    art.rect { x = -22, y = 42, w = 44, h = 17, r = 5, fill = "#fffbe6", stroke = ink, strokeWidth = 3 },
    art.path { d = "M-11 43V58M0 43V58M11 43V58", stroke = ink, strokeWidth = 2 },
  }
end

--- A locked chest of a wood's colour.
function finds.chest(color)
  local ink = "#2a1408"
  local function gilded(d) return art.path { d = d, fill = art.GOLD, stroke = "#6b3a05", strokeWidth = 2.5 } end
  local strap = { gilded("M54 80V-16Q54-56 44-72H66Q78-56 78-16V80Z"),
    art.each({ -40, 22, 58 }, function(y) return art.stud { x = y < 0 and 63 or 66, y = y, r = 4.5 } end) }
  return {
    footing(0, 80, 86),
    art.path { d = "M-94-6H94L88 80H-88Z", fill = { color, art.darker(color, 0.55) }, stroke = ink, strokeWidth = 4 },
    art.path { d = "M-96-6Q-98-70-62-70H62Q98-70 96-6Z", fill = art.ramp(color), stroke = ink, strokeWidth = 4 },
    art.path { d = "M-88-50H88M-94-29H94M-92 24H92M-90 50H90", stroke = art.darker(color, 0.65), strokeWidth = 2.5 },
    art.path { d = "M-40-61H36", stroke = "#fff", strokeWidth = 4, opacity = 0.4 },
    strap, art.at(0, 0, strap, { flip = true }),
    gilded("M-99-13H99V3H-99Z"), gilded("M-92 70H92V84H-92Z"), gilded("M-26-24H26V22L0 42-26 22Z"),
    art.picture { name = "skull", y = 3, size = 40, shadow = true },
    art.sparkle { x = -66, y = -62, r = 17 },
  }
end

return finds
