-- Landscape and materials for scenes and frames. Landscape spans the 1600 by 900 canvas of a scene; a material fills
-- a box, in units of which a reel's cell measures 100.

local scenery = {}
local WIDTH, HEIGHT = 1600, 900

function scenery.sky(stops, bottom) return art.rect { w = WIDTH, h = bottom or HEIGHT, fill = stops } end

--- Rolling ground or water from `y` down: height (of a swell), count (of swells), fill, crest (a colour), seed.
function scenery.hills(s)
  local random, step = art.random(s.seed or 1), WIDTH / s.count / 2
  local x, y = -step * random(1, 2), s.y
  local d, up = { art.d("M", x, y) }, 1
  while x < WIDTH do
    local toX, toY = x + step * random(0.75, 1.25), s.y - up * s.height * random(0.25, 0.5)
    d[#d + 1] = art.d("C", (x + toX) / 2, y, (x + toX) / 2, toY, toX, toY)
    x, y, up = toX, toY, -up
  end
  local line = table.concat(d)
  return art.path { d = line .. art.d("V", HEIGHT, "H", -2 * step, "Z"), fill = s.fill, opacity = s.opacity }
    .. (s.crest and art.path { d = line, stroke = s.crest, strokeWidth = 3, opacity = 0.55 } or "")
end

--- A peak standing on x, y, lit from the left: w, h, color, snow (a colour).
function scenery.peak(s)
  local w, h = s.w / 2, s.h
  local outline = { -w, 0, -w * 0.5, -h * 0.48, -w * 0.36, -h * 0.54, 0, -h, w * 0.3, -h * 0.66, w * 0.46, -h * 0.6, w, 0 }
  return art.at(s.x, s.y, art.clip(art.polygon { points = outline }, {
    art.rect { x = -w, y = -h, w = 2 * w, h = h, fill = { s.color, art.darker(s.color, 0.3) } },
    s.snow and art.polygon { fill = s.snow, points = { -w, -h, w, -h, w * 0.5, -h * 0.55, w * 0.22, -h * 0.62, w * 0.1,
      -h * 0.5, -w * 0.06, -h * 0.66, -w * 0.2, -h * 0.52, -w * 0.28, -h * 0.6, -w * 0.5, -h * 0.48 } },
    art.polygon { fill = "#0a1030", opacity = 0.3,
      points = { 0, -h, w, -h, w, 0, w * 0.2, 0, -w * 0.04, -h * 0.3, w * 0.1, -h * 0.5, -w * 0.05, -h * 0.72 } },
  }))
end

--- A row of rocky spikes from the line `y`: hanging for a positive `length`, standing for a negative one.
function scenery.spikes(y, length, fill, seed)
  local random, x, points = art.random(seed), -40, { -40, y - length }
  while x < 1640 do
    local width = random(50, 120)
    local reach = length * random(0.35, 1) * (0.45 + math.abs(x - 800) / 700)
    table.move({ x, y, x + width * 0.3, y + reach * 0.5, x + width * 0.5, y + reach, x + width * 0.7, y + reach * 0.4 },
      1, 8, #points + 1, points)
    x = x + width
  end
  table.move({ x, y, x, y - length }, 1, 4, #points + 1, points)
  return art.polygon { points = points, fill = fill }
end

--- A cloud whose flat underside is centred on x, y: w, fill, opacity, flip.
function scenery.cloud(s)
  local d = "M-50 0a11 11 0 0 1 10-13a14 14 0 0 1 20-9a19 19 0 0 1 35-1a13 13 0 0 1 19 9a12 12 0 0 1 16 14z"
  return art.at(s.x, s.y, art.path { d = d, fill = s.fill or { "#ffffff", "#d8ecff" }, opacity = s.opacity },
    { scale = s.w / 100, flip = s.flip })
end

--- A palm of about 400 high that stands on x, y and leans to the left: scale, flip.
function scenery.palm(s)
  local frond = art.path { d = "M0 0Q70-62 168 14L140 2 138 18 114-4 108 14 86-10 78 8 58-12 48 5 32-8Z",
    fill = { "#6fce45", "#17683a" }, stroke = "#0f4527", strokeWidth = 2 }
  local trunk = "M0 0Q8-190-62-330"
  return art.at(s.x, s.y, {
    art.path { d = trunk, stroke = "#4a2812", strokeWidth = 34 },
    art.path { d = trunk, stroke = art.linear({ "#c98a4a", "#7a4520" }, 0), strokeWidth = 28, dash = "2 29" },
    art.at(-62, -330, {
      art.each({ -58, -18, 26 }, function(angle)
        return { art.at(0, 0, frond, { rotate = angle }), art.at(0, 0, frond, { rotate = 8 - angle, flip = true }) }
      end),
      art.stud { x = -12, y = 16, r = 15, color = "#7a4520" }, art.stud { x = 15, y = 19, r = 14, color = "#7a4520" },
    }),
  }, { scale = s.scale, flip = s.flip })
end

--- `count` dots strewn over a box, for stars, snow or fireflies: r, color, seed, and `glow` (true).
function scenery.specks(box, s)
  local random = art.random(s.seed or 1)
  return art.each(s.count, function()
    local x, y, r = (box.x or 0) + random(0, box.w), (box.y or 0) + random(0, box.h), s.r * random(0.35, 1)
    return { s.glow and art.glow { x = x, y = y, r = 5 * r, color = s.color, opacity = 0.6 },
      art.circle { x = x, y = y, r = r, fill = s.color or "#fff", opacity = random(0.45, 1) } }
  end)
end

--- A soap bubble on x, y: r, color.
function scenery.bubble(s)
  local color = s.color or "#ffffff"
  return art.at(s.x, s.y, {
    art.circle { r = 50, stroke = "#ffffff", strokeWidth = 1.6, fill = art.radial({ { 0, art.alpha(color, 0.05) },
      { 0.7, art.alpha(color, 0.22) }, { 1, art.alpha(color, 0.8) } }), opacity = 0.85 },
    art.path { d = "M-37-14A40 40 0 0 1-14-37", stroke = "#fff", strokeWidth = 7, opacity = 0.85 },
    art.path { d = "M38 15A41 41 0 0 1 20 36", stroke = "#fff", strokeWidth = 3, opacity = 0.5 },
  }, { scale = s.r / 50 })
end

--- `count` bubbles of up to `r` strewn over a box: colors, seed.
function scenery.bubbles(box, s)
  local random, colors = art.random(s.seed or 1), s.colors or { "#ffffff" }
  return art.each(s.count, function(i)
    return scenery.bubble { x = (box.x or 0) + random(0, box.w), y = (box.y or 0) + random(0, box.h),
      r = s.r * random(0.45, 1) ^ 2, color = colors[i % #colors + 1] }
  end)
end

--- Illustrations set about a scene, each { name, x, y, size } with any other field of `art.picture`.
--- Given a theme, they may be its own drawings.
function scenery.props(list, theme)
  return art.each(list, function(prop)
    return require("themes").picture(theme, art.with(prop, { name = prop[1], x = prop[2], y = prop[3], size = prop[4] }))
  end)
end

--- Lays `draw(x, y, column, row)` over a box in cells of w by h, every other row shifted by `stagger` cells.
local function tiled(box, w, h, stagger, draw)
  return art.at(box.x or 0, box.y or 0, art.each(math.ceil(box.h / h) + 1, function(row)
    return art.each(math.ceil(box.w / w) + 1, function(column)
      return draw((column - 1 - row % 2 * stagger) * w, (row - 1) * h, column, row)
    end)
  end))
end

function scenery.planks(box, color)
  local random, w, h = art.random(2), 190, 25
  return art.rect(box, { fill = art.darker(color, 0.7) }) .. tiled(box, w, h, 0.42, function(x, y)
    local shade = art.darker(color, random(0, 0.22))
    return {
      art.rect { x = x + 0.6, y = y + 0.6, w = w - 1.2, h = h - 1.2, r = 1.5,
        fill = { { 0, art.lighter(shade, 0.25) }, { 0.12, shade }, { 1, art.darker(shade, 0.22) } } },
      art.each(4, function(i)
        return art.path { stroke = art.darker(shade, 0.5), strokeWidth = 0.6, opacity = 0.45,
          d = art.d("M", x + random(3, 60), y + i * 5, "q 30", random(-2.5, 2.5), "60 0 t", random(25, 65), 0) }
      end),
    }
  end)
end

function scenery.stones(box, color)
  local random, w, h = art.random(3), 44, 24
  return art.rect(box, { fill = art.darker(color, 0.7) }) .. tiled(box, w, h, 0.5, function(x, y)
    local shade = art.darker(color, random(0, 0.3))
    return {
      art.rect { x = x + 0.9, y = y + 0.9, w = w - 1.8, h = h - 1.8, r = random(2, 5),
        fill = { { 0, art.lighter(shade, 0.35) }, { 0.15, shade }, { 1, art.darker(shade, 0.3) } } },
      art.path { stroke = art.darker(shade, 0.55), strokeWidth = 0.7, opacity = 0.5,
        d = art.d("M", x + random(6, 34), y + 2, "l", random(-3, 3), 4, random(-3, 3), random(0, 6)) },
    }
  end)
end

function scenery.honeycomb(box, color)
  local random = art.random(4)
  return art.rect(box, { fill = art.lighter(color, 0.45) }) .. tiled(box, 19, 16.5, 0.5, function(x, y)
    local shade = art.darker(color, random(0, 0.3))
    return art.star { x = x, y = y, r = 9.4, points = 3, inner = 1, fill = { art.darker(shade, 0.35), shade } }
  end)
end

function scenery.chequers(box, color, other)
  return art.rect(box, { fill = color }) .. tiled(box, 26, 13, 0.5, function(x, y)
    return art.rect { x = x, y = y, w = 13, h = 13, fill = other }
  end)
end

function scenery.stripes(box, color, other)
  return art.rect(box, { fill = color }) .. art.each(math.ceil((box.w + box.h) / 30), function(i)
    return art.path { d = art.d("M", (box.x or 0) + 30 * (i - 1), box.y or 0, "h 13 l", -box.h, box.h, "h -13 z"), fill = other }
  end)
end

--- Rounded lumps in some colours, for coral and pebbles.
function scenery.lumps(box, colors)
  local random = art.random(6)
  return art.rect(box, { fill = art.darker(colors[1], 0.6) }) .. tiled(box, 17, 14, 0.5, function(x, y)
    local color = colors[math.floor(random(1, #colors + 1))]
    return art.circle { x = x + random(-3, 3), y = y + random(-3, 3), r = random(7, 11),
      fill = art.radial({ art.lighter(color, 0.4), color, art.darker(color, 0.4) }, 0.4, 0.3, 0.75) }
  end)
end

--- A twisted rope along a path: d, width.
function scenery.rope(s)
  local w = s.width
  return art.path { d = s.d, stroke = "#2e1a08", strokeWidth = w * 1.3 }
    .. art.path { d = s.d, stroke = "#8a6230", strokeWidth = w }
    .. art.path { d = s.d, stroke = "#d9b26f", strokeWidth = w * 0.85, dash = art.d(w * 0.15, w * 0.9) }
    .. art.at(-w * 0.1, -w * 0.12, art.path { d = s.d, stroke = "#f7e3b0", strokeWidth = w * 0.35, dash = art.d(w * 0.15, w * 0.9) })
end

return scenery
