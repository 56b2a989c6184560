-- Colours, paints, plain shapes, placement, shadows and illustrations. A box is a table with x, y, w and h.

local join = bake.join

--- A copy of `base` with the fields of `changes`.
function art.with(base, changes)
  local result = {}
  for key, value in next, base or {} do result[key] = value end
  for key, value in next, changes or {} do result[key] = value end
  return result
end

function art.inset(box, dx, dy)
  dy = dy or dx
  return { x = (box.x or 0) + dx, y = (box.y or 0) + dy, w = box.w - 2 * dx, h = box.h - 2 * dy }
end

--- `draw(i)` for i from 1 to `count`, or `draw(item, i)` for each item of a list.
function art.each(count, draw)
  local pieces, items = {}, type(count) == "table" and count
  for i = 1, items and #items or count do pieces[i] = join(draw(items and items[i] or i, i)) end
  return table.concat(pieces)
end

--- A generator of its own: `random(low, high)` gives the same reals every time.
function art.random(seed)
  local state = seed * 7919 + 13
  return function(low, high)
    state = (state * 6364136223846793005 + 1442695040888963407)
    return low + (high - low) * (state >> 40) / (1 << 24)
  end
end

-- Colours are "#rgb", "#rrggbb", "#rrggbbaa" or, as in the layout tables, 0xRRGGBB.

local function channels(color)
  if type(color) == "number" then color = ("#%06x"):format(color) end
  if #color == 4 then color = color:gsub("%x", "%0%0") end
  local r, g, b, a = color:match("^#(%x%x)(%x%x)(%x%x)(%x?%x?)$")
  if not r then error("not a colour: " .. color, 3) end
  return tonumber(r, 16), tonumber(g, 16), tonumber(b, 16), (tonumber(a, 16) or 255) / 255
end

local function hex(r, g, b)
  local function byte(value) return math.floor(math.min(255, math.max(0, value)) + 0.5) end
  return ("#%02x%02x%02x"):format(byte(r), byte(g), byte(b))
end

function art.mix(from, to, t)
  local r, g, b = channels(from)
  local r2, g2, b2 = channels(to)
  return hex(r + (r2 - r) * t, g + (g2 - g) * t, b + (b2 - b) * t)
end

function art.lighter(color, t) return art.mix(color, "#fffff0", t or 0.35) end

--- Darkens the weak channels most, so that a shade is richer than its colour instead of muddier.
function art.darker(color, t)
  local r, g, b = channels(color)
  local top, keep = math.max(r, g, b, 1), 1 - (t or 0.35)
  local function shade(value) return value * keep * (value / top) ^ ((1 - keep) * 0.7) end
  return hex(shade(r), shade(g), shade(b))
end

--- From 0 for black to 1 for white.
function art.lightness(color)
  local r, g, b = channels(color)
  return (0.3 * r + 0.59 * g + 0.11 * b) / 255
end

function art.grey(color)
  local light = 50 + 127.5 * art.lightness(color)
  return hex(light, light, light + 8)
end

function art.alpha(color, opacity) return hex(channels(color)) .. ("%02x"):format(math.floor(opacity * 255 + 0.5)) end

--- A colour lit from above, as a paint.
function art.ramp(color) return { art.lighter(color, 0.4), color, art.darker(color, 0.3) } end

art.GOLD = { { 0, "#fff6c2" }, { 0.3, "#ffd84d" }, { 0.62, "#d9900f" }, { 1, "#f5bd3a" } }
art.GOLD_LETTERS = { { 0, "#fffce0" }, { 0.42, "#ffe55c" }, { 0.55, "#ffc21f" }, { 1, "#f58a0b" } }
art.SILVER = { { 0, "#ffffff" }, { 0.35, "#d5dde8" }, { 0.62, "#8592a8" }, { 1, "#c4cedd" } }
art.WHITE_LETTERS = { { 0, "#ffffff" }, { 0.55, "#ffffff" }, { 1, "#dde3f0" } }
art.GREEN, art.BLUE, art.RED, art.PURPLE, art.ORANGE = "#45b52a", "#2585e6", "#e0343a", "#8d45e0", "#ff9416"

--- An element; an attribute's underscores become hyphens, and one that is `false` is left out.
function art.element(name, attributes, content)
  local parts = {}
  for key, value in next, attributes do
    if value then
      local text = type(value) == "number" and ("%.6g"):format(value) or value
      parts[#parts + 1] = (' %s="%s"'):format(key:gsub("_", "-"), text)
    end
  end
  table.sort(parts)
  return "<" .. name .. table.concat(parts) .. (content and ">" .. join(content) .. "</" .. name .. ">" or "/>")
end
local element = art.element

--- Registers an element that others refer to, and gives the "url(#...)" to do it with.
function art.define(name, attributes, content) return "url(#" .. native.define(element(name, attributes, content)) .. ")" end

local function stopsOf(stops)
  return art.each(stops, function(stop, i)
    local offset, color = (i - 1) / math.max(1, #stops - 1), stop
    if type(stop) == "table" then offset, color = stop[1], stop[2] end
    local r, g, b, a = channels(color)
    return element("stop", { offset = offset, stop_color = hex(r, g, b), stop_opacity = a < 1 and a })
  end)
end

--- Stops are colours or {offset, colour}. `angle` is the way it runs, in degrees: 90 (the default) down, 0 right.
function art.linear(stops, angle)
  local dx, dy = math.cos(math.rad(angle or 90)) / 2, math.sin(math.rad(angle or 90)) / 2
  return art.define("linearGradient", { x1 = 0.5 - dx, y1 = 0.5 - dy, x2 = 0.5 + dx, y2 = 0.5 + dy }, stopsOf(stops))
end

--- A gradient between two points. Use it on what is rotated, where librsvg takes a shape's box for larger than it is.
function art.linearBetween(stops, x1, y1, x2, y2)
  return art.define("linearGradient", { gradientUnits = "userSpaceOnUse", x1 = x1, y1 = y1, x2 = x2, y2 = y2 }, stopsOf(stops))
end

--- The centre and the radius are shares of the shape's box.
function art.radial(stops, x, y, r)
  return art.define("radialGradient", { cx = x or 0.5, cy = y or 0.5, r = r or 0.5 }, stopsOf(stops))
end

--- The same around the origin, with its radius in units. It keeps its size on a shape that is turned.
function art.radialAround(stops, r)
  return art.define("radialGradient", { gradientUnits = "userSpaceOnUse", cx = 0, cy = 0, r = r }, stopsOf(stops))
end

local verticals = setmetatable({}, { __mode = "k" })

--- Wherever a paint is asked for, a list of stops stands for a gradient from top to bottom.
function art.paint(paint)
  if type(paint) == "table" then
    verticals[paint] = verticals[paint] or art.linear(paint)
    return verticals[paint]
  end
  return type(paint) == "number" and hex(channels(paint)) or paint
end

local function shape(name, s, attributes)
  attributes.fill = art.paint(s.fill) or s.stroke and "none"
  attributes.fill_rule = s.evenOdd and "evenodd"
  if s.stroke then
    attributes.stroke, attributes.stroke_width = art.paint(s.stroke), s.strokeWidth
    attributes.stroke_linejoin, attributes.stroke_linecap, attributes.stroke_dasharray = "round", "round", s.dash
  end
  -- True opacity costs a buffer, and is needed only where a stroke lies over a fill.
  attributes[s.fill and s.stroke and "opacity" or s.stroke and "stroke_opacity" or "fill_opacity"] = s.opacity
  return element(name, attributes)
end

-- Every shape takes fill, stroke, strokeWidth, dash and opacity.

function art.rect(s, style)
  s = style and art.with(s, style) or s
  local r = s.r and math.max(0, math.min(s.r, s.w / 2, s.h / 2))
  return shape("rect", s, { x = s.x, y = s.y, width = s.w, height = s.h, rx = r })
end

function art.circle(s) return shape("circle", s, { cx = s.x, cy = s.y, r = s.r }) end
function art.ellipse(s) return shape("ellipse", s, { cx = s.x, cy = s.y, rx = s.rx, ry = s.ry }) end
function art.path(s) return shape("path", s, { d = s.d }) end

--- Path data from commands and numbers: art.d("M", 0, 0, "L", w, h).
function art.d(...)
  local parts = { ... }
  for i, part in ipairs(parts) do parts[i] = type(part) == "number" and ("%.6g"):format(part) or part end
  return table.concat(parts, " ")
end

--- `points` is x1, y1, x2, y2 and so on; `open` leaves the figure unclosed.
function art.polygon(s)
  return shape(s.open and "polyline" or "polygon", s, { points = art.d(table.unpack(s.points)) })
end

--- Puts the content's origin at x, y. Options: scale, scaleY, rotate (degrees), flip, opacity.
function art.at(x, y, content, o)
  o = o or {}
  local transform, scale = ("translate(%.6g %.6g)"):format(x, y), o.scale or 1
  if o.rotate then transform = transform .. (" rotate(%.6g)"):format(o.rotate) end
  if o.scale or o.scaleY or o.flip then
    transform = transform .. (" scale(%.6g %.6g)"):format(o.flip and -scale or scale, o.scaleY or scale)
  end
  return element("g", { transform = transform, opacity = o.opacity }, content)
end

local function placed(choose, box, w, h, content)
  local scale = choose(box.w / w, box.h / h)
  return art.at((box.x or 0) + (box.w - w * scale) / 2, (box.y or 0) + (box.h - h * scale) / 2, content, { scale = scale })
end

--- Content drawn on a w by h canvas of its own, centred in the box: whole (`fit`) or leaving no gap (`cover`).
function art.fit(box, w, h, content) return placed(math.min, box, w, h, content) end
function art.cover(box, w, h, content) return placed(math.max, box, w, h, content) end

function art.clip(outline, content) return element("g", { clip_path = art.define("clipPath", {}, outline) }, content) end

--- Shows the content where the mask is white.
function art.mask(box, mask, content)
  local area = { maskUnits = "userSpaceOnUse", x = box.x or 0, y = box.y or 0, width = box.w, height = box.h }
  return element("g", { mask = art.define("mask", area, mask) }, content)
end

--- Content within a box, rasterised once for all textures that use it. Options: blur, tint, opacity.
function art.layer(box, content, o)
  o = o or {}
  return element("layer", { x = box.x, y = box.y, width = box.w, height = box.h, blur = o.blur, tint = art.paint(o.tint),
    opacity = o.opacity }, content)
end

--- The soft shadow of content that lies within the box, to be drawn before it. Options: blur, dx, dy, color, opacity.
function art.shadow(box, content, o)
  o = o or {}
  local blur = o.blur or math.min(box.w, box.h) * 0.03
  return art.at(o.dx or 0, o.dy or blur, art.layer(box, content, { blur = blur, tint = o.color or "#000",
    opacity = o.opacity or 0.5 }))
end

--- A round light that fades to nothing: x, y, r (or rx and ry), color, opacity.
function art.glow(s)
  local color = s.color or "#fff"
  local fade = art.radial { { 0, color }, { 0.35, art.alpha(color, 0.55) }, { 0.7, art.alpha(color, 0.14) },
    { 1, art.alpha(color, 0) } }
  return art.ellipse { x = s.x, y = s.y, rx = s.rx or s.r, ry = s.ry or s.r, fill = fade, opacity = s.opacity }
end

--- Darkens a box towards its corners.
function art.vignette(box, opacity)
  return art.rect(box, { fill = art.radial({ { 0.5, "#00000000" }, { 1, art.alpha("#000", opacity or 0.55) } }, 0.5, 0.5, 0.75) })
end

--- An illustration centred on x, y: name, size, rotate, flip, opacity, shadow (true), outline (a colour), tint (a
--- colour, for a silhouette) and haze (a colour with alpha, laid over it to set it back in a scene). `drawing`,
--- content from -50 to 50 either way, may stand in for the name.
function art.picture(s)
  local size = s.size
  local box = { x = -size / 2, y = -size / 2, w = size, h = size }
  local picture = s.drawing and art.at(0, 0, s.drawing, { scale = size / 100 })
    or element("picture", { name = s.name, x = box.x, y = box.y, width = size, height = size })
  if s.tint then picture = art.layer(box, picture, { tint = s.tint }) end
  if s.haze then picture = picture .. art.layer(box, picture, { tint = s.haze }) end
  if s.outline then
    local silhouette, reach = art.layer(box, picture, { tint = s.outline }), size * (s.outlineWidth or 0.022)
    box = art.inset(box, -reach)
    picture = art.layer(box, art.each(12, function(i)
      return art.at(reach * math.cos(i * math.pi / 6), reach * math.sin(i * math.pi / 6), silhouette)
    end)) .. picture
  end
  if s.shadow then picture = art.shadow(box, picture, { blur = size * 0.025, dy = size * 0.035 }) .. picture end
  return art.at(s.x or 0, s.y or 0, picture, { rotate = s.rotate, flip = s.flip, opacity = s.opacity })
end

--- 1234567 as "1,234,567".
function art.grouped(number)
  return (("%d"):format(number):reverse():gsub("%d%d%d", "%0,"):reverse():gsub("^,", ""))
end
