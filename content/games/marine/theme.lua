local scenery = require "scenery"

return {
  mascot = "tropical-fish",
  font = "Lemon",
  palette = { primary = "#0b86c9", secondary = "#ff6b6b", accent = "#7ff5e4", dark = "#06264a", light = "#e0fbff" },
  panel = "#0a4f8f",
  rim = { "#ffffff", "#ffe9dc", "#d9a8b5", "#fff0e6" },
  material = function(box) return scenery.lumps(box, { "#ff6b6b", "#ff8f6b", "#f0588f" }) end,
  reels = { "#0a3f7d", "#1478b8" },
  buttons = { plain = "#12a8c2", maxBet = "#f5585f" },
  symbols = {
    plaque = "round",
    wild = { picture = "dolphin", color = "#f0a81c" },
    xWild = { picture = "trident-emblem", color = "#7b35d6", ribbon = "#d6248f" },
    scatter = { picture = "oyster", color = "#14b59a", ribbon = "#1f66c9" },
    high = {
      { picture = "octopus", color = "#f0c02c" },
      { picture = "turtle", color = "#e8588f" },
      { picture = "tropical-fish", color = "#8a45e0" },
      { picture = "crab", color = "#2fc2a0" },
    },
    low = {
      { text = "A", color = "#ff7a6b" },
      { text = "K", color = "#ffd24a" },
      { text = "Q", color = "#e08aff" },
      { text = "J", color = "#7af0a8" },
    },
  },
}
