-- The monsters' bar, drawn on the canvas itself, since the guests lean on its counter and tables.

local mini, scenery, c, guests = require "mini_game", require "scenery", require "cartoon", require "guests"
local part, egg, block, line, flat, rod, both = c.part, c.egg, c.block, c.line, c.flat, c.rod, c.both

local scenes = { COUNTER_Y = 440, TABLE_Y = 684, TABLES = { 178, 512, 846 } }
local FLOOR_Y = 560
local POTIONS = { "#9bf02c", "#ff4a8d", "#35c4ff", "#ffb81f", "#c27aff", "#35f0d0" }
local BOTTLES = { "M-9 0V-28Q-4-33-4-38V-48H4V-38Q4-33 9-28V0Z", "M-4-40H4V-28A14.5 14.5 0 1 1-4-28Z", "M-15 0L-4-28V-42H4V-28L15 0Z",
  "M-13 0V-24L-5-28V-34H5V-28L13-24V0Z" }

local function shelf(x, y, w, seed)
  local random, count = art.random(seed), w // 38
  return {
    art.each(count, function(i)
      local color = POTIONS[(i + seed) % #POTIONS + 1]
      return art.at(x + (i - 0.5) * w / count, y, { art.glow { y = -18, r = 36, color = color, opacity = 0.5 },
        part(BOTTLES[math.floor(random(1, #BOTTLES + 1))], color), line("M-5-7V-18", 2.5, "#fff", 0.7) }, { scale = random(0.8, 1.05) })
    end),
    block(x - 6, y, w + 12, 10, 3, "#7a4528"),
  }
end

local function candle(x, y, h)
  return art.at(x, y, { art.glow { y = -h - 10, r = 62, color = "#ffc25a", opacity = 0.65 }, block(-7, -h, 14, h, 3, "#fff0cf"),
    art.at(0, -h, flat("M0-24Q13-5 0-2Q-13-5 0-24Z", { "#ff9416", "#fff6b0" })), egg(0, 0, 14, 4, "#e0a526") })
end

local function window(x)
  local arch = "M-62 110V-30Q-62-92 0-124Q62-92 62-30V110Z"
  return art.at(x, 290, {
    art.glow { r = 190, color = "#7ab5ff", opacity = 0.4 },
    art.clip(art.path { d = arch }, {
      flat(arch, { "#14185a", "#5a6ae0" }), scenery.specks({ x = -60, y = -120, w = 120, h = 170 }, { count = 22, r = 1.8 }),
      x > 512 and { art.glow { x = -8, y = -34, r = 80, color = "#f4ffc2" }, art.circle { x = -8, y = -34, r = 36, fill = "#f8ffd6" } },
      art.picture { name = "bat", x = 12, y = -28, size = 58, tint = "#140a2b", rotate = -14 },
      flat("M-62 110V76L-40 70V30L-30 6-20 30V52H-6V14L8-2 20 14V62L62 80V110Z", "#140a2b"),
    }),
    line("M0-124V110M-62 14H62", 5, "#1c1030"), rod(arch, 13, "#7a6fa3"), block(-78, 108, 156, 16, 4, "#7a6fa3"),
  })
end

local function cobweb(x, flip)
  return art.at(x, 60, line("M0 0L190 10M0 0L160 92M0 0L92 160M0 0L8 190M170 9Q136 40 143 82Q98 98 82 143Q40 136 7 170"
    .. "M118 6Q94 28 99 57Q68 68 57 99Q28 94 5 118M66 3Q53 16 55 32Q38 38 32 55Q16 53 3 66", 1.8, "#e9dcff", 0.55), { flip = flip })
end

local function danceFloor()
  local function corner(column, row) return 512 + column * (84 + row * 15), FLOOR_Y + row ^ 1.3 * 27 end
  return art.each(5, function(row)
    return art.each(18, function(i)
      local column, lit = i - 10, (i + row) % 2 == 0
      local x1, y1 = corner(column, row - 1)
      local x2, y2 = corner(column, row)
      local color = lit and art.darker(POTIONS[(i * 2 + row) % #POTIONS + 1], 0.3) or "#241247"
      return art.polygon { points = { x1, y1, corner(column + 1, row - 1), y1, corner(column + 1, row), y2, x2, y2 },
        fill = art.radial({ art.lighter(color, lit and 0.25 or 0.05), art.darker(color, 0.4) }, 0.5, 0.5, 0.7), stroke = "#120822", strokeWidth = 3 }
    end)
  end) .. art.rect { x = -180, y = FLOOR_Y, w = 1384, h = 210, fill = { "#120822b0", "#12082200" } }
end

local function counter()
  local y = scenes.COUNTER_Y
  return {
    art.rect { x = -180, y = y, w = 1384, h = FLOOR_Y - y, fill = { "#2a1020", "#5a2a2f", "#2f1422" } },
    art.each(12, function(i)
      return art.at(i * 120 - 268, y + 80, { block(-50, -30, 100, 60, 10, "#6b1f4a"), art.each({ -26, 0, 26 }, function(x)
        return art.stud { x = x, r = 3.5 }
      end) })
    end),
    c.neon(art.d("M -190", y + 42, "H 1214"), 4, "#7bf02c"),
    art.rect { x = -180, y = y, w = 1384, h = 24, fill = { "#8a4a28", "#d68f4f" } }, block(-190, y + 22, 1404, 14, 4, "#8a4a28"),
  }
end

--- A coffin on trestles, whose lid's far edge is at `TABLE_Y`.
local function coffin(x)
  return art.at(x, scenes.TABLE_Y, {
    mini.footing(0, 66, 140), both(block(104, 40, 20, 40, 3, "#3a1c14")),
    part("M-160 18V44L-100 58 160 48V22Z", "#5a2a1c"), part("M-160 18L-148 0H148L160 24-100 34Z", "#b56a35"),
    art.each({ -60, 20, 100 }, function(at, i) return line(art.d("M", at - 14, 43 - i * 3, "q 14 14 28 -1"), 3.5, "#ffd84d") end),
    candle(0, 20, 30),
  })
end

local function cauldron(x, y)
  return art.at(x, y, {
    mini.footing(0, 66, 70), art.glow { y = -60, r = 150, color = "#8bf02c", opacity = 0.6 }, both(rod("M40 44l12 22", 12, "#3a3450")),
    egg(0, 4, 70, 58, "#3a3450"), egg(0, -40, 66, 17, "#5a5478"), egg(0, -42, 54, 11, "#9bf02c"), rod("M-26-34v24M18-33v12", 8, "#9bf02c"),
    scenery.bubbles({ x = -44, y = -170, w = 88, h = 120 }, { count = 9, r = 17, colors = { "#9bf02c" } }),
  })
end

local function barrel(x, y)
  return art.at(x, y, { egg(0, 0, 48, 48, "#6a6480"), egg(0, 0, 40, 40, "#a8642c"), line("M-20-34V34M0-39V39M20-34V34", 2, "#4a2410"),
    art.picture { name = "skull-and-crossbones", y = -4, size = 46 } })
end

-- What stands at the room's ends is left out where the stage would cut it in two.
local function whole(left, right, content) return mini.shows(left, right) and content or {} end

local room = {
  art.at(-180, -30, scenery.stones({ w = 700, h = 240 }, "#4a3585"), { scale = 2 }),
  art.rect(mini.WIDE, { fill = { "#120822d0", "#1c0c3a70", "#12082290" } }),
  art.each({ 178, 512, 846 }, function(x, i)
    local arch = "M-150 230V10Q-150-70 0-84Q150-70 150 10V230Z"
    return { art.at(x, 210, { flat(arch, { "#120826", "#3a1670" }), art.glow { y = 170, rx = 190, ry = 170, color = POTIONS[({ 2, 6, 5 })[i]], opacity = 0.75 },
      rod(arch, 16, "#5f5290") }), shelf(x - 134, 248, 268, i), block(x - 140, 330, 280, 9, 3, "#5a3020") }
  end),
  window(-76), window(1100), cobweb(-180), cobweb(1204, true),
  line("M-40 60V168", 1.5, "#e9dcff"), art.picture { name = "spider", x = -40, y = 184, size = 52, outline = "#b59aff" },
  art.each({ 345, 679 }, function(x) return { rod(art.d("M", x, "268 v 22"), 5, "#e0a526"), candle(x, 268, 30) } end),
  counter(), danceFloor(),
  whole(-162, 0, scenery.props { { "black-cat", -110, 408, 104, shadow = true, outline = "#8a70d0" } }), candle(-30, 454, 40),
  whole(0, 1173, { scenery.props { { "skull", 1146, 432, 54, shadow = true } }, candle(1146, 414, 26) }),
  whole(0, 1108, scenery.props { { "crystal-ball", 1070, 420, 76, shadow = true } }),
  whole(-162, 0, cauldron(-82, 660)), whole(0, 1189, { mini.footing(1090, 724, 80), barrel(1042, 680), barrel(1138, 680), barrel(1090, 598) }),
}

scenes.bar = { room, art.each(scenes.TABLES, coffin), art.vignette(mini.WIDE, 0.35) }

-- Before the doors open: the early guests wait at the tables, clear of the intro's panel.
scenes.opening = {
  room, art.rect(mini.WIDE, { fill = "#120822", opacity = 0.25 }),
  art.at(0, 14, { coffin(178), coffin(846), art.each({ { "witch", 100 }, { "brute", 256 }, { "count", 768 }, { "ghost", 924 } }, function(guest)
    return art.at(guest[2], scenes.TABLE_Y - guests.ELBOWS * 0.92, guests[guest[1]], { scale = 0.92 })
  end) }),
  art.glow { x = 512, y = 690, r = 150, color = "#ff9416", opacity = 0.6 },
  scenery.props { { "jack-o-lantern", 450, 690, 84, shadow = true }, { "jack-o-lantern", 548, 674, 124, shadow = true } },
}

return scenes
