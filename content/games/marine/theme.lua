return {
  mascot = "tropical-fish",
  font = "Lemon",
  palette = { primary = "#0b86c9", secondary = "#ff6b6b", accent = "#7ff5e4", dark = "#06264a", light = "#e0fbff" },
}
