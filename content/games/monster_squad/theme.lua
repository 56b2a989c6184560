return {
  mascot = "noto:ghost",
  font = "Creepster",
  palette = { primary = "#5b2a9d", secondary = "#4fbf2f", accent = "#b6ff3c", dark = "#170a2b", light = "#e9dcff" },
}
