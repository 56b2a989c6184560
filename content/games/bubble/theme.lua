local scenery = require "scenery"

return {
  mascot = "bubbles",
  font = "Chango",
  palette = { primary = "#e8559f", secondary = "#2fa8f0", accent = "#fff27a", dark = "#3a1466", light = "#fdf0ff" },
  panel = "#6a2aa8",
  rim = { "#ffffff", "#ffd6f2", "#e08ad6", "#ffe6fa" },
  material = function(box) return scenery.stripes(box, "#ff6ab5", "#ffe0f2") end,
  reels = { "#9fd9fa", "#f2fbff" },
  buttons = { plain = "#2fa8f0", maxBet = "#f0489f" },
  symbols = {
    plaque = "round",
    wild = { picture = "unicorn", color = "#8a45e0" },
    scatter = { picture = "rainbow", color = "#2f8ae8", ribbon = "#8d3fd0" },
    bonus = { picture = "bubbles", color = "#e8358f", ribbon = "#1a9a5a" },
    high = {
      { picture = "cupcake", color = "#8a45e0" },
      { picture = "lollipop", color = "#17b5a8" },
      { picture = "doughnut", color = "#f0b01c" },
      { picture = "soft-ice-cream", color = "#f0489f" },
      { picture = "candy", color = "#2f7fe8" },
    },
    low = { { picture = "cherries" }, { picture = "grapes" }, { picture = "tangerine" }, { picture = "green-apple" } },
  },
}
