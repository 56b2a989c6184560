local scenery = require "scenery"

return {
  drawings = require "games.marine.drawings",
  mascot = "clownfish",
  font = "Lemon",
  palette = { primary = "#0b86c9", secondary = "#ff6b6b", accent = "#7ff5e4", dark = "#06264a", light = "#e0fbff" },
  panel = "#0a4f8f",
  ribbon = "#e8455a",
  rim = { "#ffffff", "#ffe9dc", "#d9a8b5", "#fff0e6" },
  material = function(box) return scenery.lumps(box, { "#ff6b6b", "#ff8f6b", "#f0588f" }) end,
  reels = { "#07326b", "#116aad" },
  buttons = { plain = "#12a8c2", maxBet = "#f5585f" },
  symbols = {
    plaque = "round",
    rim = { "#ffffff", "#bff5ff" },
    wild = { picture = "dolphin", color = "#ff8a1c", y = 2 },
    xWild = { picture = "trident", color = "#6a25d0", ribbon = "#d6248f", scale = 1.1, y = 2 },
    scatter = { picture = "clam", color = "#14b59a", ribbon = "#1f66c9" },
    high = {
      { picture = "clownfish", color = "#14c2d6", scale = 1.08 },
      { picture = "octopus", color = "#ffb01f", scale = 1.02 },
      { picture = "turtle", color = "#e8508a", scale = 1.06 },
      { picture = "seahorse", color = "#7a3fe0", scale = 1.06, x = -2 },
    },
    low = {
      { text = "A", color = "#ff6a5a" },
      { text = "K", color = "#ffc93a" },
      { text = "Q", color = "#d070ff" },
      { text = "J", color = "#4fe08a" },
    },
  },
}
