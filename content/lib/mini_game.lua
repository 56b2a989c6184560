-- What all mini-games have: the "layout" document, the board, the intro and score screens, counters and tiles.
--
-- Everything is drawn on the document's canvas of 1024 by 768, which is the area that a machine gives its mini-game.
-- A scene reaches beyond it, over `mini.WIDE`, to fill a wide stage too. The header covers the canvas down to y = 76.
-- A recipe calls `intro`, a `screen` for each of its own, `score`, and last `finish`.

local themes = require "themes"

local theme = themes.of(bake.module:match("[^/]+$"))
local palette, host = theme.palette, bake.layout(theme.name)

local mini = { theme = theme, gameplay = bake.json("gameplay.json") }
mini.WIDE = { x = -180, y = -30, w = 1384, h = 800 }

local CANVAS = { w = 1024, h = 768 }
local SCALE = host.BONUS_GAME_WIDTH / CANVAS.w
local STAGE = { x = -host.BONUS_GAME_X / SCALE, y = -host.BONUS_GAME_Y / SCALE, w = stage.w / SCALE, h = stage.h / SCALE }
local ROW_Y = 132 -- Of the title and the counters.

local layout = { version = "1.0.0", designWidth = CANVAS.w, designHeight = CANVAS.h }

--- A texture of w by h on the canvas. Gives its name.
function mini.texture(name, w, h, content, options)
  bake.texture(name, w * SCALE, h * SCALE, art.at(0, 0, content, { scale = SCALE }), options)
  return name
end

--- The same, for content that is drawn around the origin.
function mini.sprite(name, w, h, content) return mini.texture(name, w, h, art.at(w / 2, h / 2, content)) end

--- The machine's own scene, for a screen that has no other.
function mini.machineScene() return themes.scene(theme, mini.WIDE) end

--- Content drawn on the 1600 by 900 of lib/scenery.lua, as a scene. The canvas is its part from x = 224 to 1376.
function mini.landscape(content) return art.cover(mini.WIDE, 1600, 900, content) end

--- How much of a landscape a narrow stage loses on each side. Move a landmark in by a share of it to keep it in view.
mini.CROPPED = math.max(0, (CANVAS.h * 16 / 9 - STAGE.w) / 2) * 900 / mini.WIDE.h

--- Whether the stage shows the canvas from x = left to right whole. What stands at a scene's ends is left out where not.
function mini.shows(left, right) return left >= STAGE.x and right <= STAGE.x + STAGE.w end

--- The shadow on the ground under something that stands on x, y.
function mini.footing(x, y, r) return art.glow { x = x, y = y, rx = r * 1.3, ry = r * 0.36, color = "#000", opacity = 0.75 } end

-- Nodes. All but a screen's ground are centred on x, y.

function mini.image(name, source, x, y, more)
  return art.with({ classname = "image", name = name, source = source, x = x, y = y, pivot = "center" }, more)
end

function mini.button(name, texture, x, y, more)
  return art.with({ classname = "button", name = name, upState = texture, x = x, y = y, pivot = "center",
    scaleWhenDown = 0.94, embedFonts = true }, more)
end

local function inked(size, color)
  return { fontSize = size, color = color, stroke = { color = "0x" .. palette.dark:sub(2), size = size * 0.26 } }
end

function mini.textField(name, box, size, color, text)
  return art.with(inked(size, color), { classname = "textField", name = name, x = box.x, y = box.y, width = box.w,
    height = box.h, pivot = "center", embedFonts = true, fontName = "NeuronExtraBold", text = text or "", touchable = false })
end

--- What lies over a tile until it is revealed.
mini.HIDDEN = { alpha = 0, touchable = false }

--- The tile of an index, counted from 0: x, y, `texture`, and its `face` (a node) or else a label of `size`, at `dx`, `dy`.
function mini.tile(index, tile)
  local size = tile.size or 56
  local face = tile.face
    or mini.textField("label" .. index, { x = tile.dx or 0, y = tile.dy or 0, w = size * 3.4, h = size * 2 }, size, "0xFFFFFF")
  return { classname = "sprite", name = "object" .. index, x = tile.x, y = tile.y, pivot = tile.pivot,
    children = { mini.button("item" .. index, tile.texture, 0, 0), art.with(face, mini.HIDDEN) } }
end

--- The centres of places in rows, each centred on `x`: rows = { 4, 4, 4 }, x, y (of the first row), dx, dy.
function mini.rows(s)
  local places = {}
  for row, count in ipairs(s.rows) do
    for i = 1, count do
      places[#places + 1] = { x = (s.x or 512) + (i - (count + 1) / 2) * s.dx, y = s.y + (row - 1) * s.dy, row = row }
    end
  end
  return places
end

-- The counters that a screen can have, by the name of their text field.
local COUNTERS = {
  currentPicksValue = { caption = "PICKS", x = 122, color = "0xFFFFFF" },
  winAmountValue = { caption = "WIN", x = 902, color = "0xFFE14D" },
  winningsLabel = { caption = "WIN", x = 902, color = "0xFFE14D" },
}

local function counterPlate(counter)
  return art.at(counter.x, ROW_Y, {
    art.panel { x = -106, y = -52, w = 212, h = 112, r = 22, rimWidth = 5, color = palette.secondary },
    art.plate { x = -90, y = -10, w = 180, h = 52, color = palette.dark },
    art.text { text = counter.caption, y = -27, size = 30, outline = palette.dark },
  })
end

local function ribbon(text, x, y, w, h)
  return art.ribbon { x = x, y = y, w = w, h = h, text = text, color = theme.ribbon or palette.secondary }
end

local function covering(texture, content, options)
  mini.texture(texture, STAGE.w, STAGE.h, art.at(-STAGE.x, -STAGE.y, content), options)
  return { classname = "image", name = "scenery", source = texture, x = STAGE.x, y = STAGE.y }
end

--- The section `key` of the layout.
---   texture, scene: the picture that fills the stage. With `veil` it lets the screen beneath show through.
---   front: what is painted over the scene. With `frontNode` it is an image of its own of that name, in the canvas's
---     corner, and the scene behind it gets the texture's name with "-wide".
---   title, counters (names in COUNTERS), tiles (as `mini.tile` takes them), nodes, addOns.
function mini.screen(key, s)
  local counters, children = s.counters or {}, {}
  local front = { s.front, s.title and ribbon(s.title, 512, ROW_Y + 4, 540, 84),
    art.each(counters, function(name) return counterPlate(COUNTERS[name]) end) }
  if s.frontNode then
    children[1] = covering(s.texture .. "-wide", s.scene, { opaque = true })
    children[2] = { classname = "image", name = s.frontNode, x = 0, y = 0,
      source = mini.texture(s.texture, CANVAS.w, CANVAS.h, front, { atlas = false }) }
  else
    children[1] = covering(s.texture, { s.scene, front }, { atlas = false, opaque = not s.veil })
  end

  for _, name in ipairs(counters) do
    local counter = COUNTERS[name]
    table.insert(children, mini.textField(name, { x = counter.x, y = ROW_Y + 16, w = 168, h = 56 }, 44, counter.color, "0"))
  end
  for i, tile in ipairs(s.tiles or {}) do table.insert(children, mini.tile(i - 1, tile)) end
  for _, node in ipairs(s.nodes or {}) do table.insert(children, node) end

  local size = s.tiles and s.tiles[1].size or 56
  local stylings = { winLabelStyling = inked(size * 1.35, "0xFFE14D"), gameOverLabelStyling = inked(size * 0.72, "0xFF6A55") }
  layout[key] = { children = children, addOnConfigs = s.tiles and art.with(stylings, s.addOns) }
end

local function actionButton(name, texture, text, x, y)
  mini.texture(texture, 300, 100, art.button { w = 300, h = 100, text = text, color = art.GREEN })
  return mini.button(name, texture, x, y)
end

--- The step with which most intros end.
mini.PAYING_STEP = { icon = art.coinHeap { y = 50, w = 150, h = 90, r = 20 }, text = "Win the total\ntimes your line bet" }

--- The first screen: scene, frontNode, title, and three `steps`, each a `text` under an `icon` of about 120 by 120 that
--- is drawn around the origin.
function mini.intro(s)
  local steps = art.each(s.steps, function(step, i)
    return art.at(512 + (i - 2) * 268, 300, {
      art.glow { r = 100, color = palette.light, opacity = 0.5 },
      step.icon,
      art.paragraph { text = step.text, box = { x = -126, y = 68, w = 252, h = 76 }, size = 30, font = "Lilita One",
        leading = 1.1, outline = palette.dark },
    })
  end)
  mini.screen("introView", {
    texture = "bkg-screen-start", scene = s.scene, frontNode = s.frontNode,
    front = {
      art.panel { x = 82, y = 168, w = 860, h = 354, r = 40, rimWidth = 9, color = theme.panel or palette.primary },
      steps,
      themes.headline(theme, { text = s.title, x = 512, y = 158, w = 780, h = 116, rim = palette.light }),
    },
    nodes = { actionButton("btnStart", "btn-start", "START", 512, 516.5) },
  })
end

--- The last screen: title, `factors` (what the numbers of the sum are called), `winText`, `guests` (two illustrations,
--- or lists of content from -50 to 50 either way), and a `scene`; without one it lies over the screen before it.
function mini.score(s)
  local sum = {}
  for i, factor in ipairs(s.factors or { "WIN", "BET" }) do sum[i] = ("{%d} %s"):format(i - 1, factor) end
  local formula = ("%s  =  {%d}"):format(table.concat(sum, "  x  "), #sum)
  mini.screen("scoreView", {
    texture = "bkg-screen-end", veil = not s.scene,
    scene = { s.scene, art.rect(mini.WIDE, { fill = palette.dark, opacity = s.scene and 0.4 or 0.88 }) },
    front = {
      art.rays { x = 512, y = 400, r = 640, count = 20, opacity = 0.6 },
      art.panel { x = 152, y = 190, w = 720, h = 430, r = 44, rimWidth = 10, color = theme.panel or palette.primary,
        content = { art.rays { x = 512, y = 390, r = 420, count = 20, opacity = 0.3 },
          art.sparkles({ x = 180, y = 250, w = 664, h = 220 }, { count = 14, r = 16, seed = 4 }) } },
      ribbon(s.title, 512, 200, 680, 112),
      art.text { text = "YOU WON", x = 512, y = 296, size = 46, outline = palette.dark },
      art.plate { x = 242, y = 334, w = 540, h = 128, r = 36, color = palette.dark, rimWidth = 5 },
      art.each({ 134, 890 }, function(x, side)
        local guest = s.guests[side]
        return { type(guest) == "table" and art.at(x, 522, guest, { scale = 2 })
          or art.picture { name = guest, x = x, y = 555, size = 200, flip = side == 1, shadow = true },
          art.coinHeap { x = x, y = 712, w = 256, h = 110, r = 26, seed = side } }
      end),
    },
    nodes = {
      mini.textField("winText", { x = 512, y = 398, w = 500, h = 120 }, 100, "0xFFE14D", s.winText),
      mini.textField("winFormulaText", { x = 512, y = 506, w = 540, h = 50 }, 36, "0xFFFFFF", formula),
      actionButton("btnEnd", "btn-end", "COLLECT", 512, 612),
    },
  })
end

--- Ships the board that lies beneath the screens, the layout and the rules.
function mini.finish()
  covering("bkg-board", mini.machineScene(), { opaque = true })
  bake.data("layout.json", layout)
  bake.data("gameplay.json")
end

return mini
