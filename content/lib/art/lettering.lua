-- Words as outlines: measured, fitted, outlined, raised and bent.

local DEFAULT_FONT = "Lilita One"
local EM = 1000

local outlines = {}
local function outlineOf(text, s)
  local font, tracking = s.font or DEFAULT_FONT, (s.tracking or 0) * EM
  local key = font .. "\n" .. tracking .. "\n" .. text
  outlines[key] = outlines[key] or native.outline { font = font, text = text, tracking = tracking }
  return outlines[key]
end

--- The ink's `w`, the capitals' `h` and the pen's `advance` for one line: text, size, font, tracking.
function art.measure(s)
  local line, scale = outlineOf(tostring(s.text), s), s.size / EM
  return { w = (line.right - line.left) * scale, h = line.capHeight * scale, advance = line.advance * scale }
end

local function use(line, attributes)
  attributes.href = "#" .. line.id
  return art.element("use", attributes)
end

--- A line's letters along a circle whose radius, in ems, is `arc`; a negative one smiles.
local function bent(text, line, s)
  local radius, middle, letters, sofar = s.arc * EM, (line.left + line.right) / 2, {}, ""
  for _, code in utf8.codes(text) do
    local letter = outlineOf(utf8.char(code), s)
    sofar = sofar .. utf8.char(code)
    local angle = (outlineOf(sofar, s).advance - letter.advance / 2 - middle) / radius
    letters[#letters + 1] = { line = letter, transform = ("translate(%.1f %.1f) rotate(%.2f) translate(%.1f 0)")
      :format(middle + radius * math.sin(angle), radius * (1 - math.cos(angle)), math.deg(angle), -letter.advance / 2) }
  end
  return function(attributes)
    return art.each(letters, function(letter)
      return use(letter.line, art.with(attributes, { transform = letter.transform }))
    end)
  end
end

--- The widths of the outline and of the rim around it, and the depth, in ems.
local function edgesOf(s)
  local outline = s.outline and (s.outlineWidth or 0.09) or 0
  return outline, s.rim and (s.rimWidth or 0.045) or 0, s.depth or (s.outline and 0.045 or 0)
end

--- A line as its layers from back to front, so that no line's outline covers its neighbour's letters.
local function layersOf(text, line, s)
  local draw = s.arc and bent(text, line, s) or function(attributes) return use(line, attributes) end
  local outline, rim, depth = edgesOf(s)
  local function raised(paint, width)
    local steps = math.ceil(depth / 0.035)
    local stroked = draw { fill = art.paint(paint), stroke = art.paint(paint), stroke_width = 2 * width * EM,
      stroke_linejoin = "round" }
    return art.each(steps, function(i) return art.at(0, depth * EM * (steps + 1 - i) / steps, stroked) end) .. stroked
  end
  local back, shadow = s.rim and raised(s.rim, outline + rim), false
  local edge = s.outline and raised(s.outline, outline)
  local face = draw { fill = art.paint(s.fill or art.WHITE_LETTERS) }
  if s.shadow or s.glow then
    local ink = { x = line.left, y = line.top, w = line.right - line.left, h = line.bottom - line.top }
    local sag = s.arc and ink.w ^ 2 / (8 * math.abs(s.arc) * EM) + 0.3 * EM or 0
    ink = art.inset(ink, -(outline + rim + depth) * EM - sag)
    shadow = art.shadow(ink, back or edge or face, s.glow and { color = s.glow, blur = 0.16 * EM, dy = 0, opacity = 1 }
      or { blur = 0.05 * EM, dy = 0.06 * EM })
  end
  return { shadow, back or false, edge or false, { s.bevel and art.at(0, -0.018 * EM, draw { fill = "#fff" }), face } }
end

--- Lettering centred on x, y (on the middle of its capitals), shrunk to fit `w` and `h` where they are given. Either
--- of them may stand in for `size`, and `box` for all four.
---   text ("\n" breaks it), font, size, align ("left" or "right": x is then that edge), fill, opacity, rotate,
---   outline and rim (paints), shadow, bevel (true), glow (a colour), byInk (true: tails count towards the height);
---   in ems: outlineWidth, rimWidth, depth, tracking, leading, arc.
function art.text(s)
  if s.box then
    local share = ({ left = 0, right = 1 })[s.align] or 0.5
    s = art.with(s, { x = (s.box.x or 0) + s.box.w * share, y = (s.box.y or 0) + s.box.h / 2, w = s.box.w, h = s.box.h })
  end
  local texts, lines, widest = {}, {}, 0
  for text in (assert(s.text, "art.text needs a text") .. "\n"):gmatch("(.-)\n") do
    local line = outlineOf(text, s)
    texts[#texts + 1], lines[#lines + 1], widest = text, line, math.max(widest, line.right - line.left)
  end
  local outline, rim, depth = edgesOf(s)
  local edge, cap = (outline + rim) * EM, s.byInk and -lines[1].top or lines[1].capHeight
  local leading = s.leading and s.leading * EM or cap * 1.4 + edge
  local tall = cap + leading * (#lines - 1) + (s.byInk and lines[#lines].bottom or 0)
  local scale = math.min((s.size or math.huge) / EM, (s.w or math.huge) / (widest + 2 * edge),
    (s.h or math.huge) / (tall + 2 * edge + depth * EM))
  assert(scale < math.huge, "art.text needs a size, a w or an h")

  local layers = { {}, {}, {}, {} }
  for i, line in ipairs(lines) do
    local x = ({ left = edge - line.left, right = -edge - line.right, pen = 0 })[s.align] or -(line.left + line.right) / 2
    local y = cap - (tall + depth * EM) / 2 + leading * (i - 1)
    for level, layer in ipairs(line.right > line.left and layersOf(texts[i], line, s) or {}) do
      layers[level][i] = layer and art.at(x, y, layer)
    end
  end
  return art.at(s.x or 0, s.y or 0, layers, { scale = scale, rotate = s.rotate, opacity = s.opacity })
end

--- Gold display lettering; takes what `art.text` does.
function art.headline(s)
  return art.text(art.with({ fill = art.GOLD_LETTERS, outline = "#4a1503", depth = 0.08, bevel = true, shadow = true }, s))
end

local function wrapped(s, size, width)
  local lines, space = {}, art.measure { text = " ", font = s.font, size = size }.advance
  for paragraph in (s.text .. "\n"):gmatch("(.-)\n") do
    local words, used = {}, -space
    for word in paragraph:gmatch("%S+") do
      local wide = space + art.measure { text = word, font = s.font, size = size }.advance
      if #words > 0 and used + wide > width then
        lines[#lines + 1], words, used = table.concat(words, " "), {}, -space
      end
      words[#words + 1], used = word, used + wide
    end
    lines[#lines + 1] = table.concat(words, " ")
  end
  return lines
end

--- Running text wrapped into `box`, at `size` or as much smaller as it takes; otherwise as `art.text`.
function art.paragraph(s)
  s = art.with({ font = "Nunito ExtraBold", fill = "#fff", leading = 1.2 }, s)
  local lines = wrapped(s, s.size, s.box.w)
  while #lines * s.leading * s.size > s.box.h do
    s.size = s.size * 0.95
    lines = wrapped(s, s.size, s.box.w)
  end
  s.text = table.concat(lines, "\n")
  return art.text(s)
end
