-- The manner of our own drawings: outlined shapes with a shaded underside, faces, and a few plants. Line widths suit a
-- drawing from -50 to 50 either way; `art.at` scales it for a scene.

local cartoon = { INK = "#2b150c", GOLD = "#ffc62e", STEEL = "#b9c6da", IVORY = "#fff3d6", WOOD = "#9a5a26" }

-- Outlines, as path data.

function cartoon.oval(x, y, rx, ry)
  ry = ry or rx
  return art.d("M", x - rx, y, "a", rx, ry, "0 1 1", 2 * rx, "0 a", rx, ry, "0 1 1", -2 * rx, "0Z")
end

function cartoon.box(x, y, w, h, r)
  return art.d("M", x + r, y, "h", w - 2 * r, "q", r, 0, r, r, "v", h - 2 * r, "q 0", r, -r, r, "h", 2 * r - w,
    "q", -r, 0, -r, -r, "v", 2 * r - h, "q 0", -r, r, -r, "Z")
end

--- An oval of `count` bumps, for wool, leaves and cream.
function cartoon.puff(x, y, rx, ry, count)
  local r = (rx + ry) * 1.75 / count
  return art.d("M", x + rx, y) .. art.each(count, function(i)
    local angle = 2 * math.pi * i / count
    return art.d("A", r, r, "0 0 1", x + rx * math.cos(angle), y + ry * math.sin(angle))
  end) .. "Z"
end

--- A symmetrical outline from its right half, which is written with M, L, Q and C and begins and ends at x = 0.
function cartoon.twin(half)
  local points, commands = {}, {}
  for command, numbers in half:gmatch("(%u)([^%u]+)") do
    local from = #points
    for x, y in numbers:gmatch("(%-?[%d.]+) ?(%-?[%d.]+)") do points[#points + 1] = art.d(-tonumber(x), y) end
    commands[#commands + 1] = { command, first = from, last = #points - 1 }
  end
  local back = {}
  for i = #commands, 2, -1 do
    back[#back + 1] = commands[i][1]
    for point = commands[i].last, commands[i].first, -1 do back[#back + 1] = points[point] end
  end
  return half .. table.concat(back, " ") .. "Z"
end

-- Paint.

--- An outlined shape, lit from above. `inside` is clipped to it. Options: depth (of the shade), edge (the outline's width).
function cartoon.shape(d, color, inside, o)
  local depth, edge = o and o.depth or 3, o and o.edge or 1.3
  local pale = art.lightness(color) > 0.85
  return bake.join {
    art.path { d = d, fill = color, stroke = art.mix(art.darker(color, 0.6), cartoon.INK, 0.6), strokeWidth = 2 * edge },
    art.clip(art.path { d = d }, {
      art.path { d = d, fill = pale and art.mix(color, "#8a6a9a", 0.3) or art.darker(color, 0.22) },
      art.at(-depth * 0.3, -depth, art.path { d = d, fill = { art.lighter(color, 0.3), color } }),
      inside,
      art.at(edge * 0.4, edge, art.path { d = d, stroke = "#fff", strokeWidth = edge, opacity = 0.4 }),
    }),
  }
end

function cartoon.ball(x, y, r, color, inside)
  return cartoon.shape(cartoon.oval(x, y, r), color, { inside, cartoon.gleam(x - r * 0.38, y - r * 0.48, r * 0.3) },
    { depth = r * 0.22, edge = math.min(1.3, r * 0.2) })
end

--- The same for drawings of twice the size, such as the mini-games': any outline, an oval and a box.
function cartoon.part(d, color) return cartoon.shape(d, color, nil, { depth = 5, edge = 2.2 }) end
function cartoon.egg(x, y, rx, ry, color) return cartoon.part(cartoon.oval(x, y, rx, ry), color) end
function cartoon.block(x, y, w, h, r, color) return cartoon.part(cartoon.box(x, y, w, h, r), color) end

function cartoon.flat(d, color, opacity) return art.path { d = d, fill = color, opacity = opacity } end

function cartoon.line(d, width, color, opacity)
  return art.path { d = d, stroke = color or cartoon.INK, strokeWidth = width or 1.5, opacity = opacity }
end

--- An outlined stroke, for limbs, stalks and rails.
function cartoon.rod(d, width, color)
  return cartoon.line(d, width + 2.4, art.mix(art.darker(color, 0.6), cartoon.INK, 0.6)) .. cartoon.line(d, width, color)
    .. art.at(-width * 0.15, -width * 0.15, cartoon.line(d, width * 0.3, art.lighter(color, 0.45)))
end

--- A line that gives light.
function cartoon.neon(d, width, color)
  return { cartoon.line(d, width * 4, color, 0.16), cartoon.line(d, width * 2.3, color, 0.35), cartoon.line(d, width, color),
    cartoon.line(d, width * 0.45, "#fff") }
end

function cartoon.gleam(x, y, r)
  return art.at(x, y, art.ellipse { rx = r, ry = r * 0.55, fill = "#fff", opacity = 0.8 }, { rotate = -35 })
end

--- The content and its mirror image.
function cartoon.both(content) return bake.join { content, art.at(0, 0, content, { flip = true }) } end

--- The content turned about x, y.
function cartoon.turned(x, y, degrees, content) return art.at(x, y, art.at(-x, -y, content), { rotate = degrees }) end

--- The content `count` times around the origin.
function cartoon.around(count, content)
  return art.each(count, function(i) return art.at(0, 0, content, { rotate = 360 * i / count }) end)
end

-- Faces.

--- Options: iris (a colour), look (sideways, in radii), shut (true: it laughs), white (a colour), lid (a colour: it is
--- half shut), slit and lashes (true).
function cartoon.eye(x, y, r, o)
  o = o or {}
  local look = 10 * (o.look or 0)
  return art.at(x, y, o.shut and cartoon.line("M-8 3Q0-8 8 3", 3.4) or {
    art.ellipse { rx = 9, ry = 11, fill = o.white or { "#d5dcee", "#fff", "#fff" }, stroke = cartoon.INK, strokeWidth = 1.7 },
    art.ellipse { x = look, y = 1, rx = 6.2, ry = 7.4, fill = { cartoon.INK, o.iris or "#a8621f" } },
    art.ellipse { x = look, y = 0.6, rx = o.slit and 1.8 or 3.7, ry = o.slit and 7 or 4.6, fill = "#140a08" },
    art.circle { x = look - 2.2, y = -2.6, r = 2.5, fill = "#fff" },
    art.circle { x = look + 2.4, y = 4, r = 1.1, fill = "#fff" },
    o.lid and art.path { d = "M-8.7-3A9 11 0 0 1 8.7-3Z", fill = o.lid, stroke = cartoon.INK, strokeWidth = 1.7 },
    o.lashes and art.at(0, 0, cartoon.line("M8-4l7-3M6-8l6-5M2-11l4-5", 2), { flip = look > 0 }),
  }, { scale = r / 10 })
end

--- Two eyes at x and -x, which look at the player.
function cartoon.eyes(x, y, r, o)
  return cartoon.eye(-x, y, r, art.with(o, { look = 0.14 })) .. cartoon.eye(x, y, r, art.with(o, { look = -0.14 }))
end

function cartoon.cheeks(x, y, r) return cartoon.both(art.glow { x = x, y = y, rx = r * 1.5, ry = r * 1.1, color = "#ff4a6a", opacity = 0.75 }) end

--- An open smile whose upper lip is centred on x, y.
function cartoon.grin(x, y, w, h)
  local d = art.d("M", x - w / 2, y, "q", w / 2, h * 0.3, w, "0 c", -w * 0.08, h * 1.3, -w * 0.92, h * 1.3, -w, "0Z")
  return art.path { d = d, fill = "#7a1424", stroke = cartoon.INK, strokeWidth = 2.4 } .. art.clip(art.path { d = d },
    { cartoon.flat(d, "#7a1424"), art.ellipse { x = x, y = y + h, rx = w * 0.32, ry = h * 0.45, fill = "#ff7088" } })
end

--- A smile with teeth that hangs from y: w, `lips` (a colour), and `teeth`: "fangs", "tusks", "buck" or "row".
function cartoon.smile(s)
  local outline = "M-20 0Q0 5 20 0Q17 19 0 19T-20 0Z"
  local teeth = { fangs = "M-14 2l4 11 4-10ZM14 2l-4 11-4-10Z", tusks = "M-16 12l-2-18 10 21ZM16 12l2-18-10 21Z",
    buck = "M-7 2v10h7V3v9h7V2Z", row = "M-18 1Q0 5 18 1L16 8Q0 11-16 8Z" }
  return art.at(0, s.y or 18, {
    cartoon.flat(outline, "#45091f"),
    art.clip(art.path { d = outline }, art.ellipse { y = 19, rx = 11, ry = 7, fill = "#ff6a85" }),
    cartoon.line(outline, s.lips and 3.6 or 2, s.lips or "#2a0a18"),
    art.path { d = teeth[s.teeth or "row"], fill = "#fff", stroke = "#2a0a18", strokeWidth = 1 },
  }, { scale = (s.w or 40) / 40 })
end

--- For a clip's t: rises from 0 to 1 and falls back, `times` over.
function cartoon.swell(t, times) return math.sin(math.pi * t * (times or 1)) ^ 2 end

--- For a clip's t: swings between 1 and -1, `times` over.
function cartoon.swing(t, times) return math.sin(2 * math.pi * t * times) end

-- Plants.

--- A leaf that grows from x, y towards `degrees` (0 is right).
function cartoon.leaf(x, y, length, degrees, color)
  color = color or "#54bd2e"
  return art.at(x, y, cartoon.shape("M0 0C6-12 22-12 32 0C22 11 6 11 0 0Z", color,
    cartoon.line("M1 0H25M9 0l5-5M15 0l5 4", 1, art.darker(color, 0.45)), { edge = 1.1 }), { scale = length / 32, rotate = degrees })
end

--- A blossom on x, y: r, color, heart (a colour), petals, rotate, and `stalk`, its length in radii.
function cartoon.flower(s)
  local petals, stalk = s.petals or 6, s.stalk and s.stalk * 20
  local w = math.min(11, 62 / petals)
  local petal = art.path { d = art.d("M 0 -3 C", -w, -9, -w, "-20 0 -20 C", w, -20, w, "-9 0 -3Z"), strokeWidth = 0.9,
    fill = art.linearBetween({ art.darker(s.color, 0.2), s.color, art.lighter(s.color, 0.45) }, 0, -4, 0, -20),
    stroke = art.darker(s.color, 0.55) }
  return art.at(s.x or 0, s.y or 0, {
    stalk and { cartoon.rod(art.d("M 0 0 q -5", stalk / 2, 0, stalk), 2.4, "#3f9e2a"),
      cartoon.leaf(-2, stalk * 0.7, 20, -30), cartoon.leaf(-2, stalk * 0.85, 18, -155) },
    art.at(0, 0, cartoon.around(petals, petal), { rotate = s.rotate }),
    cartoon.shape(cartoon.oval(0, 0, petals > 10 and 9 or 5.5), s.heart or "#ffc21f", nil, { depth = 1.6, edge = 0.7 }),
  }, { scale = s.r / 20 })
end

--- A round-headed tree of about 100 high that stands on x, y: scale, color, fruit (a colour).
function cartoon.tree(s)
  local color, soft = s.color or "#4fb52f", { edge = 0.7, depth = 6 }
  return art.at(s.x, s.y, {
    art.ellipse { rx = 30, ry = 5, fill = "#14400c", opacity = 0.3 },
    cartoon.shape("M-10 1Q-3-12-5-45H5Q3-12 10 1Z", "#8a5428", nil, { edge = 0.7 }),
    cartoon.shape(cartoon.puff(0, -56, 37, 22, 11), art.darker(color, 0.15), nil, soft),
    cartoon.shape(cartoon.puff(-2, -76, 26, 19, 9), color, nil, soft),
    s.fruit and art.each({ { -24, -52 }, { -3, -45 }, { 22, -54 }, { -12, -76 }, { 10, -82 }, { 8, -66 } }, function(at)
      return cartoon.ball(at[1], at[2], 3.4, s.fruit)
    end),
  }, { scale = s.scale })
end

--- Leaves in a round clump on x, y, lit from above: r, color, seed.
function cartoon.foliage(s)
  local random = art.random(s.seed or 1)
  return art.at(s.x, s.y, {
    art.each(9, function(i)
      return art.circle { x = 66 * math.cos(i * 0.7), y = 46 * math.sin(i * 0.7), r = random(32, 44),
        fill = { art.darker(s.color, 0.15), art.darker(s.color, 0.55) } }
    end),
    art.ellipse { y = -6, rx = 76, ry = 54, fill = art.darker(s.color, 0.25) },
    art.each(46, function()
      local angle, reach = random(0, 2 * math.pi), random(0, 1) ^ 0.5
      local y = 64 * reach * math.sin(angle)
      return art.at(88 * reach * math.cos(angle), y - 8, cartoon.flat("M-13 0Q0-11 13 0Q0 11-13 0Z",
        art.mix(art.lighter(s.color, 0.4), art.darker(s.color, 0.3), (y + 64) / 150 + random(0, 0.14))), { rotate = random(0, 180) })
    end),
  }, { scale = s.r / 100 })
end

--- `count` tufts of grass strewn over a box: color, size, seed.
function cartoon.grass(box, s)
  local random = art.random(s.seed or 1)
  return art.each(s.count, function()
    return art.at((box.x or 0) + random(0, box.w), (box.y or 0) + random(0, box.h),
      cartoon.flat("M-5 0Q-5-5-9-9Q-3-7-2-3Q-2-10 1-14Q3-8 2-3Q4-8 9-9Q5-5 5 0Z", s.color), { scale = s.size / 14 * random(0.6, 1) })
  end)
end

return cartoon
