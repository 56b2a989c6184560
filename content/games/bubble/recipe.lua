local machine = require "machine"
local popUps = require "machine.pop_ups"
local style = require "machine.style"
local symbols = require "machine.symbols"

-- The bonus round on the reels: its prizes, the sparkles around the bubbles to pick, and its score.
local L, u = machine.layout, machine.unit
bake.data("gameplay.json")
bake.data("sparkle-frame-particle-config.xml")
bake.texture("obj-sparkle-frame-particle", 24, 24, art.sparkle { x = 12, y = 12, r = 12 })

local total = popUps.middleOf(machine, "BG_SCORE_TOTAL_WIN")
local sumBottom = L.BG_SCORE_EXPLANATION_Y + L.BG_SCORE_EXPLANATION_HEIGHT
popUps.add(machine, {
  name = "bkg-bonus-end", x = L.BG_SCORE_BKG_X, y = L.BG_SCORE_BKG_Y, top = total - 70 * u,
  heading = "BONUS COMPLETE", symbol = symbols.BONUS, focus = total,
  button = { name = "btn-bonus-back", text = "BACK TO GAME", x = L.BG_SCORE_BACK_TO_GAME_X, y = L.BG_SCORE_BACK_TO_GAME_Y },
  content = {
    popUps.field(machine, "TOTAL WIN", total, 160, 42),
    style.plate(machine, { x = stage.w / 2 - 125 * u, y = L.BG_SCORE_MULTIPLIER_Y - 3 * u, w = 250 * u,
      h = sumBottom - L.BG_SCORE_MULTIPLIER_Y + 5 * u }),
  },
})
