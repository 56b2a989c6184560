local scenery = require "scenery"

return {
  mascot = "noto:ghost",
  font = "Creepster",
  palette = { primary = "#5b2a9d", secondary = "#4fbf2f", accent = "#b6ff3c", dark = "#170a2b", light = "#e9dcff" },
  panel = "#3a1a70",
  ribbon = "#2f8a1c",
  rim = { "#eaffb0", "#9be02c", "#3f8a14", "#7cc926" },
  material = function(box) return scenery.stones(box, "#6a5f8c") end,
  reels = { "#241247", "#46287d" },
  buttons = { plain = "#7b3fd6", maxBet = "#f07416" },
  symbols = {
    plaque = "arch",
    stretch = 1.15,
    wild = { picture = "jack-o-lantern", color = "#6b2fc2" },
    scatter = { picture = "crystal-ball", color = "#149a8a", ribbon = "#2560d0" },
    bonus = { picture = "coffin", color = "#e89a1c", ribbon = "#2f8a1c" },
    high = {
      { picture = "man-vampire-light", color = "#c21f3a" },
      { picture = "man-zombie", color = "#e0801c" },
      { picture = "noto:ghost", color = "#2557c9" },
      { picture = "troll", color = "#a335b8" },
      { picture = "bat", color = "#4fae2a" },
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
