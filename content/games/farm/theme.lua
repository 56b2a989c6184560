local scenery = require "scenery"

return {
  mascot = "cow-face",
  font = "Luckiest Guy",
  palette = { primary = "#5fb336", secondary = "#c8402e", accent = "#ffd23f", dark = "#3d2410", light = "#fff6d8" },
  panel = "#2f6b22",
  rim = { "#ffffff", "#fff3d0", "#d9bd85" },
  material = function(box) return scenery.planks(box, "#cf3f2b") end,
  reels = { "#a9dcf5", "#f6fcff" },
  buttons = { plain = "#e8941c" },
  symbols = {
    plaque = "square",
    wild = { picture = "cow-face", color = "#2f9fe8" },
    scatter = { picture = "sun-with-face", color = "#3f6fe0", ribbon = "#2f9a2a" },
    bonus = { picture = "tractor", color = "#58b52c", ribbon = "#8d3fd0" },
    high = {
      { picture = "pig-face", color = "#3fae4a" },
      { picture = "horse-face", color = "#f0a21c" },
      { picture = "ewe", color = "#8a52d6" },
      { picture = "rooster", color = "#1f8fd6" },
      { picture = "hatching-chick", color = "#e0483a" },
    },
    low = { { picture = "red-apple" }, { picture = "ear-of-corn" }, { picture = "carrot" }, { picture = "eggplant" } },
  },
}
