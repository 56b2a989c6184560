local scenery = require "scenery"

return {
  mascot = "cowboy-hat-face",
  font = "Rye",
  palette = { primary = "#c9561c", secondary = "#8a2b1a", accent = "#ffcf5a", dark = "#331607", light = "#f9e3b8" },
  panel = "#6e3314",
  material = function(box) return scenery.planks(box, "#b98a55") end,
  reels = { "#5a2a12", "#8f4a22" },
  buttons = { plain = "#1f9a94" },
  symbols = {
    plaque = "octagon",
    wild = { picture = "cowboy-hat-face", color = "#1f8fc9" },
    scatter = { picture = "firecracker", color = "#f0b01c", ribbon = "#1f74c9" },
    multiplier = { picture = "money-bag", color = "#2f9a44", ribbon = "#7b35c9" },
    high = {
      { picture = "horse-face", color = "#2585d6" },
      { picture = "bison", color = "#e8a21c" },
      { picture = "eagle", color = "#b52a2a" },
      { picture = "banjo", color = "#17998a" },
      { picture = "cactus", color = "#e0661c" },
    },
    low = {
      { text = "A", color = "#ff6a4a" },
      { text = "K", color = "#ffd24a" },
      { text = "Q", color = "#5fd6e8" },
      { text = "J", color = "#a5e05a" },
    },
  },
}
