local scenery = require "scenery"

local function lasso(t)
  return art.at(0, 0, scenery.rope { d = "M0-43A43 43 0 0 1 0 43A43 43 0 0 1 0-43", width = 6.43 }, { rotate = 72 * t })
end

return {
  mascot = "sheriff",
  drawings = require "games.cowboy.drawings",
  font = "Rye",
  palette = { primary = "#c9561c", secondary = "#8a2b1a", accent = "#ffcf5a", dark = "#331607", light = "#f9e3b8" },
  panel = "#6e3314",
  material = function(box) return scenery.planks(box, "#b98a55") end,
  reels = { "#3d170a", "#7a3418" },
  buttons = { plain = "#1f9a94" },
  symbols = {
    plaque = "octagon",
    halo = lasso,
    stretch = 1.05,
    wild = { picture = "sheriff", color = "#2fb0f0", scale = 1.12, y = 4 },
    scatter = { picture = "dynamite", color = "#2f55c9", ribbon = "#128a94", scale = 1.04 },
    multiplier = { picture = "cart", color = "#7a3fe0", ribbon = "#1f8f3a", scale = 1.02, y = 2 },
    high = {
      { picture = "horse", color = "#2f95f0" },
      { picture = "revolvers", color = "#e0342f", scale = 1.04 },
      { picture = "longhorn", color = "#8a45d6" },
      { picture = "boot", color = "#1fc4b0", scale = 0.96 },
      { picture = "horseshoe", color = "#35a83a", scale = 0.9 },
    },
    low = {
      { text = "A", color = "#ff6a4a" },
      { text = "K", color = "#ffd24a" },
      { text = "Q", color = "#5fd6e8" },
      { text = "J", color = "#a5e05a" },
    },
  },
}
