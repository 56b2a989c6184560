local scenery = require "scenery"

return {
  drawings = require "games.pirates.drawings",
  mascot = "parrot",
  font = "Pirata One",
  palette = { primary = "#14789e", secondary = "#b3261e", accent = "#ffc933", dark = "#2a1408", light = "#f7e7bd" },
  material = function(box) return scenery.planks(box, "#8a4f22") end,
  reels = { "#d2ac6c", "#fbf0cf" },
  bonus = "hunt for the buried treasure",
  symbols = {
    plaque = "notched",
    stretch = 1.35,
    rim = art.GOLD,
    wild = { picture = "captain.svg", color = "#a3201c", ribbon = "#27304a", scale = 1.1 },
    scatter = { picture = "map.svg", color = "#1673c4" },
    bonus = { picture = "chest.svg", color = "#7b35c9", ribbon = "#1f8f3a" },
    high = {
      { picture = "ship.svg", color = "#f0762b", scale = 1.08 },
      { picture = "parrot", color = "#17a578", scale = 1.04 },
      { picture = "cannon.svg", color = "#c22f55", scale = 1.04 },
      { picture = "compass", color = "#6a45c2" },
      { picture = "anchor", color = "#1f66c9" },
    },
    low = {
      { text = "A", color = "#e8302a" }, { text = "K", color = "#1f7fe8" }, { text = "Q", color = "#a13be0" },
      { text = "J", color = "#35ad24" },
    },
  },
}
