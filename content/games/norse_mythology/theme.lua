local scenery = require "scenery"

return {
  drawings = require "games.norse_mythology.drawings",
  mascot = "viking",
  font = "Skranji Bold",
  palette = { primary = "#2c5d8f", secondary = "#5a6b7d", accent = "#9fe8ff", dark = "#0d1a2b", light = "#e6f3ff" },
  panel = "#1c3d63",
  ribbon = "#9a2a26",
  rim = art.SILVER,
  material = function(box) return scenery.stones(box, "#8494a6") end,
  reels = { "#0e2140", "#264c7a" },
  buttons = { plain = "#2f86d0" },
  bonus = "explore the worlds of the great tree",
  symbols = {
    plaque = "shield",
    rim = art.SILVER,
    wild = { picture = "hammer", color = "#1f5fe0", scale = 1.08, y = 2 },
    scatter = { picture = "runestone", color = "#6a2fc9", ribbon = "#1f74c9" },
    bonus = { picture = "tree", color = "#19b0d6", ribbon = "#7b35c9", scale = 0.98 },
    high = {
      { picture = "viking", color = "#1f9fe0", scale = 1.12, y = -2 },
      { picture = "valkyrie", color = "#c22a45", scale = 1.05, y = -3 },
      { picture = "longship", color = "#7a45d0", y = -3 },
      { picture = "horn", color = "#3f9a1f", scale = 0.88, y = -3, x = 1 },
      { picture = "axes", color = "#14a0a0", scale = 0.94, y = -3 },
    },
    low = {
      { text = "A", color = "#ff5a3c" },
      { text = "K", color = "#ffc02e" },
      { text = "Q", color = "#45d0ff" },
      { text = "J", color = "#74e04f" },
    },
  },
}
