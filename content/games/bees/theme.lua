local scenery = require "scenery"

return {
  mascot = "honeybee",
  font = "Chewy",
  palette = { primary = "#f2a413", secondary = "#58a82b", accent = "#ffe45c", dark = "#40230a", light = "#fff4c7" },
  panel = "#7a430c",
  material = function(box) return scenery.honeycomb(box, "#ffb41f") end,
  reels = { "#ffdf85", "#fffbe6" },
  buttons = { plain = "#f09a14" },
  symbols = {
    plaque = "hexagon",
    stretch = 1.15,
    wild = { picture = "noto:honeybee", color = "#2fa3e8" },
    scatter = { picture = "honey-pot", color = "#8a3fd6", ribbon = "#2f9a2a" },
    high = {
      { picture = "bear", color = "#2f9e44" },
      { picture = "butterfly", color = "#e8488f" },
      { picture = "lady-beetle", color = "#2585e6" },
      { picture = "sunflower", color = "#7a45d6" },
      { picture = "snail", color = "#17aaa0" },
    },
    low = {
      { text = "A", color = "#e8402f" },
      { text = "K", color = "#2f8ae8" },
      { text = "Q", color = "#b545e0" },
      { text = "J", color = "#45b52a" },
    },
  },
}
