-- The look that the shell's pop-ups and buttons share, and the sizes that go with the layout tables.

local brand = require "brand"

local dialog = {}

--- One unit of the 480 by 320 phone layout, on this stage.
dialog.unit = stage.isPad and 2.05 or stage.virtual.scale
local u = dialog.unit

dialog.BUTTON = stage.isPad and { w = 300, h = 88 } or { w = 148 * u, h = 42 * u }
dialog.CLOSE = stage.isPad and 72 or 34 * u
dialog.SOCIAL_BLUE, dialog.SLATE = "#2f6fe0", "#6f63a8"

--- The size of a box whose top-left corner is at x, y and which is centred on the stage.
function dialog.centredFrom(x, y) return stage.w - 2 * x, stage.h - 2 * y end

--- A button with a single picture; `s` is as for `art.button`, and the size defaults to a pop-up's answer.
function dialog.button(name, s)
  s = art.with(dialog.BUTTON, s)
  bake.texture(name, s.w, s.h, art.button(s))
end

--- A purple panel with rays, and a ribbon over its top edge if there is a title.
function dialog.panel(w, h, title, content, color)
  local top = title and 9 * u or 0
  return {
    art.panel { y = top, w = w, h = h - top, color = brand.PURPLE, r = 18 * u, rimWidth = 5 * u, content = {
      art.rays { x = w / 2, y = top, r = w * 0.7, count = 22, color = "#f3c4ff", opacity = 0.16 },
    } },
    content,
    title and art.ribbon { x = w / 2, y = 25 * u, w = math.min(w * 0.72, 300 * u), h = 50 * u, text = title,
      color = color },
  }
end

--- A darker strip on a panel, for one row of it.
function dialog.row(box)
  return art.rect(box, { r = 10 * u, fill = { "#12052eb8", "#1e0b4890" }, stroke = { "#00000060", "#ffffff38" },
    strokeWidth = 1.1 * u })
end

--- Running text in a box; `size` is in phone units.
function dialog.words(box, text, size, style)
  return art.paragraph(art.with({ box = box, text = text, size = size * u, outline = "#1a0838", outlineWidth = 0.06 }, style))
end

--- An illustration in a pool of light.
function dialog.emblem(name, x, y, size)
  return {
    art.glow { x = x, y = y, r = size * 0.85, color = "#ffb8f0", opacity = 0.6 },
    art.picture { name = name, x = x, y = y, size = size, shadow = true },
  }
end

return dialog
