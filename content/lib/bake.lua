-- Runs before every recipe. It gives it `bake`, `stage`, `art` and `require`; docs/content.md describes them.

-- Lua's own order of keys changes from run to run, and so would the baked bytes.
function pairs(t)
  local keys, i = {}, 0
  for key in next, t do keys[#keys + 1] = key end
  table.sort(keys, function(a, b)
    if type(a) ~= type(b) then return type(a) < type(b) end
    return a < b
  end)
  return function()
    i = i + 1
    return keys[i], t[keys[i]]
  end
end

bake = { module = native.module() }
stage = native.stage()
stage.x, stage.y, stage.isPad = 0, 0, stage.design == "iPad"

--- The text and the path of a file in the module's folder, in lib/, or named from content/.
local function find(file)
  for _, folder in ipairs { bake.module .. "/", "lib/", "" } do
    local text = native.read(folder .. file)
    if text then return text, folder .. file end
  end
  error("there is no file " .. file, 3)
end

local loaded = {}
function require(name)
  local file = name:gsub("%.", "/") .. ".lua"
  if loaded[file] == nil then
    local text, path = find(file)
    loaded[file] = assert(load(text, "@" .. path, "t"))() or true
  end
  return loaded[file]
end

function bake.exists(path) return native.read(path) ~= nil end
function bake.json(file) return native.json((select(2, find(file)))) end
function bake.coinPackages() return native.fact("coin-packages") end
function bake.machines() return native.fact("machines") end

function bake.layout(name)
  return setmetatable(native.fact("layout/" .. name), {
    __index = function(_, key) error(("the %s layout has no %s on %s"):format(name, key, stage.design), 2) end,
  })
end

--- Content is SVG text or a list of content; `false` and `nil` stand for nothing.
function bake.join(content)
  if type(content) ~= "table" then return content or "" end
  local pieces, last = {}, 0
  for index in next, content do
    if math.type(index) ~= "integer" then error("a list of content has the field " .. index, 2) end
    last = math.max(last, index)
  end
  for i = 1, last do pieces[i] = bake.join(content[i]) end
  return table.concat(pieces)
end

local templates = {}

--- A template as a chunk that writes through `_put`, with every line where it was, for the sake of error messages.
local function compile(text)
  local code = {}
  local function literal(piece) code[#code + 1] = ("_put(%q);"):format(piece) end
  for plain, statement in (text .. "<?lua ?>"):gmatch("(.-)<%?lua(.-)%?>") do
    local at = 1
    for from, expression, to in plain:gmatch("()%$(%b{})()") do
      literal(plain:sub(at, from - 1))
      code[#code + 1] = ("_put(%s);"):format(expression:sub(2, -2))
      at = to
    end
    literal(plain:sub(at))
    code[#code + 1] = statement .. " "
  end
  return table.concat(code)
end

--- Fills in an SVG file: `${expression}` is replaced and `<?lua statements ?>` are run, with `values` in scope.
function bake.template(file, values)
  if not templates[file] then
    local text, path = find(file)
    templates[file] = { code = compile(text), path = path }
  end
  local pieces, scope = {}, {}
  function scope._put(piece)
    if piece == nil then error("the expression has no value", 2) end
    pieces[#pieces + 1] = piece
  end
  setmetatable(scope, {
    __index = function(_, key)
      if values and values[key] ~= nil then return values[key] end
      return _G[key]
    end,
  })
  assert(load(templates[file].code, "@" .. templates[file].path, "t", scope))()
  local svg = bake.join(pieces)
  return svg:match("^%s*<svg[^>]*>(.*)</svg>%s*$") or svg
end

function bake.texture(name, w, h, content, options)
  options = options or {}
  local alone = options.opaque or options.atlas == false
  native.texture { name = name, width = w, height = h, svg = bake.join(content), jpeg = options.opaque or false,
    atlas = alone and "" or options.atlas or "main" }
end

--- A texture that its view draws at twice its size. `w` and `h` are its size on the screen, where it stays sharp.
function bake.doubled(name, w, h, content, options)
  bake.texture(name .. "@2x", w, h, content, art.with(options, { atlas = false }))
end

--- `draw(t, index)` gives each frame; t runs from 0 to just under 1, so that a clip loops.
function bake.clip(prefix, w, h, frames, draw, options)
  for index = 1, frames do
    bake.texture(("%s%03d"):format(prefix, index), w, h, draw((index - 1) / frames, index), options)
  end
end

--- `style` is that of `art.text`. The game finds the font under `name`.
function bake.font(name, characters, style)
  local size, glyphs = style.size, {}
  local margin, lineHeight = size * 0.5, size * 1.2
  for _, code in utf8.codes(characters) do
    local letter = art.with(style, { text = utf8.char(code), align = "pen", x = margin, y = margin + lineHeight / 2 })
    local advance = art.measure(letter).advance
    glyphs[#glyphs + 1] = { character = code, left = -margin, top = -margin, svg = art.text(letter),
      advance = advance + size * (style.spacing or 0.06), width = advance + 2 * margin, height = lineHeight + 2 * margin }
  end
  native.font { name = name, size = size, lineHeight = lineHeight, baseline = lineHeight / 2 + size * 0.35,
    glyphs = glyphs }
end

function bake.sound(name, score)
  local read, result = pcall(require("score").read, score)
  if not read then error(('the score of "%s": %s'):format(name, result), 2) end
  native.sound { name = name, score = result }
end

--- Ships a file of the module's folder, or, given a table, makes a JSON file of it.
function bake.data(file, value) native.data { name = file, value = value } end

art = {}
require "art.shapes"
require "art.lettering"
require "art.ornaments"
require "art.controls"
