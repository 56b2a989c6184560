local scenery = require "scenery"

return {
  drawings = require "games.monster_squad.drawings",
  mascot = "brute",
  font = "Creepster",
  palette = { primary = "#5b2a9d", secondary = "#4fbf2f", accent = "#b6ff3c", dark = "#170a2b", light = "#e9dcff" },
  panel = "#3a1a70",
  ribbon = "#2f8a1c",
  rim = { "#eaffb0", "#9be02c", "#3f8a14", "#7cc926" },
  material = function(box) return scenery.stones(box, "#7a6fa0") end,
  reels = { "#1d0e3d", "#3d2170" },
  buttons = { plain = "#7b3fd6", maxBet = "#f07416" },
  bonus = "meet the guests of the bar",
  symbols = {
    plaque = "arch",
    stretch = 1.15,
    wild = { picture = "pumpkin", color = "#6b2fc2", scale = 0.94 },
    scatter = { picture = "bat", color = "#ffe36a", ribbon = "#2560d0", scale = 1.12 },
    bonus = { picture = "potion", color = "#d6248f", ribbon = "#2f8a1c" },
    high = {
      { picture = "brute", color = "#f07416", y = 3 },
      { picture = "vampire", color = "#12a89a", y = 3 },
      { picture = "werewolf", color = "#2f6fe0", y = 3 },
      { picture = "mummy", color = "#c21f3a", y = 3 },
      { picture = "ghost", color = "#8a35d6", y = 2 },
    },
    low = {
      { text = "A", color = "#ff5a3c" },
      { text = "K", color = "#ffb81f" },
      { text = "Q", color = "#7be02c" },
      { text = "J", color = "#35c4ff" },
      { text = "10", color = "#ff6ad5" },
    },
  },
}
