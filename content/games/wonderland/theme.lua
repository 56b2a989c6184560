local scenery = require "scenery"

return {
  drawings = require "games.wonderland.drawings",
  mascot = "rabbit",
  font = "Berkshire Swash",
  palette = { primary = "#c2379b", secondary = "#1fa9a0", accent = "#ffe066", dark = "#33103f", light = "#fff0fa" },
  panel = "#6b1f73",
  material = function(box) return scenery.chequers(box, "#fff0f5", "#b5246e") end,
  reels = { "#d5a8ec", "#fff6fc" },
  buttons = { plain = "#1aa39a", maxBet = "#d9308f" },
  bonus = "join the mad tea party",
  symbols = {
    plaque = "cushion",
    wild = { picture = "rabbit", color = "#2f7fe0", scale = 1.02 },
    scatter = { picture = "watch", color = "#17a398", ribbon = "#8d3fd0", y = -2 },
    bonus = { picture = "teapot", color = "#e0409a", ribbon = "#1a9a5a", scale = 1.06 },
    high = {
      { picture = "queen", color = "#1fa89a", scale = 1.08 },
      { picture = "hat", color = "#8a3fd6", scale = 1.02 },
      { picture = "cat", color = "#2545b5", scale = 1.04, y = 1 },
      { picture = "bottle", color = "#ff8f1c" },
      { picture = "toadstool", color = "#45b03a", scale = 0.94 },
    },
    low = {
      { picture = "heart", scale = 0.92 }, { picture = "spade", scale = 0.92 }, { picture = "diamond", scale = 0.96 },
      { picture = "club", scale = 0.92 },
    },
  },
}
