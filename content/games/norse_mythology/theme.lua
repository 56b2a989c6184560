local scenery = require "scenery"

return {
  mascot = "wolf",
  font = "Uncial Antiqua",
  palette = { primary = "#2c5d8f", secondary = "#5a6b7d", accent = "#9fe8ff", dark = "#0d1a2b", light = "#e6f3ff" },
  panel = "#1c3d63",
  ribbon = "#9a2a26",
  rim = art.SILVER,
  material = function(box) return scenery.stones(box, "#8494a6") end,
  reels = { "#12294a", "#2b5382" },
  buttons = { plain = "#3f7fb5" },
  symbols = {
    plaque = "shield",
    font = "Berkshire Swash",
    wild = { picture = "hammer", color = "#1f7fe0" },
    scatter = { picture = "high-voltage", color = "#4a2fb5", ribbon = "#1f74c9" },
    bonus = { picture = "postal-horn", color = "#168a6b", ribbon = "#7b35c9" },
    high = {
      { picture = "man-mage-light", color = "#d6921c" },
      { picture = "wolf", color = "#b52a2a" },
      { picture = "dragon-face", color = "#7a35b5" },
      { picture = "blackbird", color = "#35aed6" },
      { picture = "axe", color = "#2f8f4a" },
    },
    low = {
      { text = "A", color = "#ff6a4a" },
      { text = "K", color = "#ffc93d" },
      { text = "Q", color = "#6ae0ff" },
      { text = "J", color = "#8aeb6a" },
    },
  },
}
