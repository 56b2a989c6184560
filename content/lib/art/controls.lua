-- Buttons, panels, plates and plaques. Each fills the box it is given (x and y default to 0), shadow included.

local signs = {
  plus = "M-30 0H30M0-30V30", minus = "M-30 0H30", close = "M-24-24 24 24M24-24-24 24", check = "M-29 2-9 23 29-22",
  left = "M13-29-17 0 13 29", right = "M-13-29 17 0-13 29", down = "M0-30V26M-25 3 0 28 25 3",
}

--- One of the signs above, centred on x, y: name, size, fill, outline.
function art.sign(s)
  local d = assert(signs[s.name], "no such sign")
  local edge = s.outline and art.path { d = d, stroke = s.outline, strokeWidth = 38 }
  return art.at(s.x or 0, s.y or 0, { edge and art.at(0, 4, edge), edge,
    art.path { d = d, stroke = s.fill or "#fff", strokeWidth = 21 } }, { scale = s.size / 100 })
end

--- A shape's dark edge and metal rim; gives the box and the corner radius that are left inside.
local function rimmed(box, r, width, rim)
  local inner = art.inset(box, width)
  return {
    art.rect(box, { r = r, fill = "#231003", opacity = 0.85 }),
    art.rect(art.inset(box, width * 0.22), { r = r - width * 0.22, fill = rim }),
  }, inner, math.max(0, r - width)
end

local function shadowed(s, margin, r)
  local box = art.inset(s, margin)
  box.y = box.y - margin * 0.4
  return box, art.shadow(box, art.rect(box, { r = r }), { blur = margin * 0.4, dy = margin * 0.5, opacity = 0.6 })
end

--- A glossy button: color, state ("up", "down" or "disabled"), r, rim (a paint), and on its face any of `text` (with
--- `style`), `sign`, `picture`, or `face`, a function of the free box and the dark colour.
function art.button(s)
  local unit, down, disabled = math.min(s.w, s.h), s.state == "down", s.state == "disabled"
  local color = s.color or art.GREEN
  color = disabled and art.grey(color) or down and art.darker(color, 0.16) or color
  local dark, r = art.darker(color, 0.68), s.r or unit * 0.28
  local box, shadow = shadowed(s, unit * 0.035, r)
  local rim, well, radius = rimmed(box, r, math.min(unit * 0.07, 1.2 + unit * 0.03),
    disabled and { "#c9ccd3", "#74777f" } or s.rim or art.GOLD)

  local lip = well.h * 0.08
  local face = { x = well.x, y = well.y + (down and lip * 0.7 or 0), w = well.w, h = well.h - (down and lip * 0.7 or lip) }
  local gloss = art.with(art.inset(face, unit * 0.045, unit * 0.035), { h = face.h * 0.44 })
  local free = art.inset(face, math.min(unit * 0.17, face.w * 0.1), face.h * 0.17)
  local x, y = free.x + free.w / 2, free.y + free.h / 2
  local ink = disabled and "#d5d7dc" or nil
  local pictured = s.picture and s.text and free.h * 1.3 or 0
  return bake.join {
    shadow, rim,
    art.rect(well, { r = radius, fill = art.darker(color, 0.5) }),
    art.rect(face, { r = radius, fill = { { 0, art.lighter(color, 0.38) }, { 0.5, color }, { 0.85, art.darker(color, 0.16) },
      { 1, color } } }),
    art.rect(gloss, { r = radius * 0.85, fill = { "#ffffff99", "#ffffff14" }, opacity = (down or disabled) and 0.4 or nil }),
    s.picture and art.picture { name = s.picture, x = s.text and free.x + pictured * 0.42 or x, y = y, size = free.h * 1.2,
      shadow = true, opacity = disabled and 0.5 or nil },
    s.text and art.text(art.with(art.with({ outline = dark }, s.style), { text = s.text, fill = ink,
      box = { x = free.x + pictured, y = free.y, w = free.w - pictured, h = free.h } })),
    s.sign and art.sign { name = s.sign, x = x, y = y, size = math.min(face.w, face.h) * 0.72, fill = ink, outline = dark },
    s.face and s.face(free, dark),
  }
end

--- Declares the textures NAME-up, NAME-down and NAME-disabled of a button, or those of `states`.
function bake.buttons(name, s, states)
  for _, state in ipairs(states or { "up", "down", "disabled" }) do
    bake.texture(name .. "-" .. state, s.w, s.h, art.button(art.with(s, { state = state })))
  end
end

--- A pop-up's or a page's ground: color, r, rim (a paint), rimWidth, and `content`, which is clipped to its inside.
function art.panel(s)
  local unit, color = math.min(s.w, s.h), s.color or "#43208c"
  local r, width = s.r or unit * 0.07, s.rimWidth or unit * 0.022
  local box, shadow = shadowed(s, width * 0.8, r)
  local rim, inner, radius = rimmed(box, r, width, s.rim or art.GOLD)
  local ground = art.radial({ art.lighter(color, 0.14), color, art.darker(color, 0.5) }, 0.5, 0.3, 0.85)
  return bake.join {
    shadow, rim,
    art.rect(inner, { r = radius, fill = ground }),
    s.content and art.clip(art.rect(inner, { r = radius }), s.content),
    art.rect(inner, { r = radius, stroke = art.darker(color, 0.75), strokeWidth = width * 0.3 }),
    art.rect(art.inset(inner, width * 0.6), { r = radius - width * 0.6, stroke = { "#ffffff50", "#ffffff0a" },
      strokeWidth = width * 0.16 }),
  }
end

--- A sunken field for a number or a line of text: color, r, rim (a paint), rimWidth, opacity.
function art.plate(s)
  local unit, color = math.min(s.w, s.h), s.color or "#1c1030"
  local width = s.rimWidth or unit * 0.045
  return art.rect(art.inset(s, width / 2), { r = s.r or unit * 0.28, opacity = s.opacity, strokeWidth = width,
    fill = { { 0, art.darker(color, 0.7) }, { 0.35, art.darker(color, 0.2) }, { 1, color } },
    stroke = s.rim or { "#9a6a1c", "#f3cd6b" } })
end

--- A jewel-like tile in a metal rim: color, round (true) or r, rim (a paint), and `picture` or `content` on it.
function art.plaque(s)
  local unit, color = math.min(s.w, s.h), s.color or art.BLUE
  local r = s.round and unit or s.r or unit * 0.17
  local box, shadow = shadowed(s, unit * 0.03, r)
  local rim, inner, radius = rimmed(box, r, unit * 0.055, s.rim or art.GOLD)
  local x, y = inner.x + inner.w / 2, inner.y + inner.h / 2
  return bake.join {
    shadow, rim,
    art.rect(inner, { r = radius, fill = art.radial({ art.lighter(color, 0.45), color, art.darker(color, 0.55) }, 0.5, 0.45, 0.72) }),
    art.clip(art.rect(inner, { r = radius }), {
      art.rays { x = x, y = y, r = unit * 0.62, count = 12, color = "#fff", opacity = 0.24 },
      s.content,
      art.ellipse { x = x - unit * 0.12, y = inner.y - unit * 0.02, rx = inner.w * 0.75, ry = inner.h * 0.36,
        fill = { "#ffffff70", "#ffffff0c" } },
    }),
    art.rect(inner, { r = radius, stroke = art.darker(color, 0.75), strokeWidth = unit * 0.012 }),
    s.picture and art.picture { name = s.picture, x = x, y = y, size = unit * 0.74, shadow = true },
  }
end
