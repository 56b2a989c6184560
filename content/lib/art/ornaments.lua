-- Rays, sparkles, stars, coins, studs and ribbons. All are centred on x, y.

--- Beams that fade outwards: r, count, color, opacity, rotate. Turned by 360 / count they look the same again.
function art.rays(s)
  local count, color, d = s.count or 16, s.color or "#fff3b0", {}
  for i = 1, count do
    local from, to = (i - 0.25) * 2 * math.pi / count, (i + 0.25) * 2 * math.pi / count
    d[i] = art.d("M 0 0 L", 100 * math.cos(from), 100 * math.sin(from), 100 * math.cos(to), 100 * math.sin(to), "Z")
  end
  local fade = art.radialAround({ { 0, color }, { 0.45, art.alpha(color, 0.6) }, { 1, art.alpha(color, 0) } }, 100)
  return art.at(s.x or 0, s.y or 0, art.path { d = table.concat(d), fill = fade, opacity = s.opacity or 0.6 },
    { scale = s.r / 100, rotate = s.rotate })
end

--- A four-pointed glint: r, color, rotate, opacity.
function art.sparkle(s)
  if s.r <= 0 then return "" end
  return art.at(s.x or 0, s.y or 0, {
    art.glow { r = 7, color = s.color or "#fff2a8" },
    art.path { d = "M0-10Q1.1-1.1 10 0Q1.1 1.1 0 10Q-1.1 1.1-10 0Q-1.1-1.1 0-10Z", fill = "#fff" },
  }, { scale = s.r / 10, rotate = s.rotate, opacity = s.opacity })
end

--- `count` glints of up to `r` strewn over a box, by `seed`. With `t` (0 to 1) they twinkle.
function art.sparkles(box, s)
  local random = art.random(s.seed or 1)
  return art.each(s.count, function()
    local x, y = (box.x or 0) + random(0, box.w), (box.y or 0) + random(0, box.h)
    local r, phase = s.r * random(0.4, 1), random(0, 1)
    return art.sparkle { x = x, y = y, color = s.color, r = s.t and r * math.sin(2 * math.pi * (s.t + phase)) or r }
  end)
end

--- A star or, with many points and a large `inner`, a burst: r, points, inner (a share of r), and any shape's style.
function art.star(s)
  local count, points = 2 * (s.points or 5), {}
  for i = 0, count - 1 do
    local r, angle = i % 2 == 0 and s.r or s.r * (s.inner or 0.5), 2 * math.pi * i / count
    points[2 * i + 1], points[2 * i + 2] = (s.x or 0) + r * math.sin(angle), (s.y or 0) - r * math.cos(angle)
  end
  return art.polygon(art.with(art.with({ fill = art.GOLD_LETTERS }, s), { points = points }))
end

local coinFace = bake.join {
  art.circle { r = 50, fill = { "#fff3a6", "#ffc72e", "#dd8c0a" }, stroke = "#8a4a05", strokeWidth = 2.5 },
  art.circle { r = 38, fill = { "#e89a0c", "#ffd23f" }, stroke = { "#b86e06", "#fff3a6" }, strokeWidth = 3.5 },
  art.star { y = 4.5, r = 26, fill = "#b86e06", stroke = "#b86e06", strokeWidth = 4 },
  art.star { y = 1.5, r = 26, fill = { "#fffbd6", "#ffd94a" }, stroke = { "#fffbd6", "#ffd94a" }, strokeWidth = 4 },
  art.path { d = "M-39-20A44 44 0 0 1-8-43", stroke = "#fff", strokeWidth = 4, opacity = 0.85 },
}

--- The game's coin: r, rotate, and `turn` about its upright axis (0 faces us, 0.25 is edge on, 1 is a whole turn).
function art.coin(s)
  local angle = 2 * math.pi * (s.turn or 0.04)
  local width, thickness = math.max(math.abs(math.cos(angle)), 0.04), 12 * math.sin(angle)
  if math.cos(angle) < 0 then thickness = -thickness end
  local edge = { fill = { "#e9a216", "#a85f06" }, stroke = "#8a4a05", strokeWidth = 2.5 }
  return art.at(s.x or 0, s.y or 0, {
    art.ellipse(art.with(edge, { x = thickness / 2, rx = 50 * width, ry = 50 })),
    art.rect { x = -math.abs(thickness) / 2, y = -50, w = math.abs(thickness), h = 100, fill = edge.fill },
    art.at(-thickness / 2, 0, coinFace, { scale = width, scaleY = 1 }),
  }, { scale = s.r / 52, rotate = s.rotate })
end

--- A heap of coins standing on x, y: w, h, r (of a coin), seed.
function art.coinHeap(s)
  local random, r = art.random(s.seed or 1), s.r or s.w / 12
  local rows = math.max(1, math.floor(s.h / (r * 0.62)))
  return art.each(rows, function(row)
    local width = (s.w - 2 * r) * ((row - 0.6) / rows) ^ 0.85
    local count = math.floor(width / (r * 1.25)) + 1
    return art.each(count, function(i)
      return art.coin { r = r, turn = random(0.12, 0.19), rotate = 90 + random(-28, 28),
        x = (s.x or 0) + width * ((i - 0.5) / count - 0.5) + random(-0.25, 0.25) * r,
        y = (s.y or 0) - (rows - row) * r * 0.62 - r * random(0.5, 0.8) }
    end)
  end)
end

--- A rivet or a jewel: r, color.
function art.stud(s)
  local color = s.color or "#f0b429"
  return art.circle { x = s.x, y = (s.y or 0) + s.r * 0.25, r = s.r * 1.12, fill = "#000", opacity = 0.45 }
    .. art.circle { x = s.x, y = s.y, r = s.r,
      fill = art.radial({ art.lighter(color, 0.85), color, art.darker(color, 0.5) }, 0.36, 0.3, 0.75) }
end

--- A banner with folded tails, all within w by h: color, trim (a paint), text, and `style` for the text.
function art.ribbon(s)
  local color, k = s.color or art.RED, s.h / 100
  local half, trim = s.w / k / 2, s.trim or art.GOLD
  local band = half - math.min(42, half * 0.16)
  local tail = {
    art.polygon { points = { band - 30, -24, half - 3, -24, half - 20, 11, half - 3, 46, band - 30, 46 },
      fill = { art.darker(color, 0.15), art.darker(color, 0.45) }, stroke = trim, strokeWidth = 4 },
    art.polygon { points = { band - 30, 46, band, 30, band - 30, 30 }, fill = art.darker(color, 0.7) },
  }
  local face = { x = -band, y = -47, w = 2 * band, h = 80, r = 7 }
  return art.at(s.x or 0, s.y or 0, {
    tail, art.at(0, 0, tail, { flip = true }),
    art.rect(face, { fill = { art.lighter(color, 0.22), color, art.darker(color, 0.3) }, stroke = trim, strokeWidth = 5 }),
    art.rect(art.inset(face, 5), { h = 30, r = 4, fill = { "#ffffff55", "#ffffff08" } }),
    s.text and art.text(art.with(art.with({ fill = art.GOLD_LETTERS, outline = art.darker(color, 0.75) }, s.style),
      { text = s.text, box = art.inset(face, 9, 6) })),
  }, { scale = k })
end

--- A band of light that crosses `content`, which lies within the box, as t runs from 0 to 1. Draw it over the content.
function art.shine(box, content, t)
  if t <= 0 or t >= 1 then return "" end
  local band = box.h * 0.5
  local light = art.rect { x = -band / 2, y = -box.h, w = band, h = 2 * box.h,
    fill = art.linearBetween({ "#ffffff00", "#ffffffc0", "#ffffff00" }, -band / 2, 0, band / 2, 0) }
  return art.mask(box, art.layer(box, content, { tint = "#fff" }),
    art.at((box.x or 0) - band + (box.w + 2 * band) * t, (box.y or 0) + box.h / 2, light, { rotate = 22 }))
end
