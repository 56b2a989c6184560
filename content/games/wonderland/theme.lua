local scenery = require "scenery"

return {
  mascot = "rabbit-face",
  font = "Berkshire Swash",
  palette = { primary = "#c2379b", secondary = "#1fa9a0", accent = "#ffe066", dark = "#33103f", light = "#fff0fa" },
  panel = "#6b1f73",
  material = function(box) return scenery.chequers(box, "#fff0f5", "#b5246e") end,
  reels = { "#dcb5ee", "#fff8fd" },
  buttons = { plain = "#1aa39a", maxBet = "#d9308f" },
  symbols = {
    plaque = "cushion",
    wild = { picture = "rabbit-face", color = "#2f7fe0" },
    scatter = { picture = "mantelpiece-clock", color = "#17a398", ribbon = "#8d3fd0" },
    bonus = { picture = "teapot", color = "#e0409a", ribbon = "#1a9a5a" },
    high = {
      { picture = "princess-light", color = "#d62a4a" },
      { picture = "top-hat", color = "#35b55a" },
      { picture = "grinning-cat-with-smiling-eyes", color = "#8a3fd6" },
      { picture = "flamingo", color = "#1f9fd6" },
      { picture = "mushroom", color = "#f0a81c" },
    },
    low = {
      { picture = "heart-suit" }, { picture = "spade-suit" }, { picture = "large-orange-diamond" }, { picture = "shamrock" },
    },
  },
}
