return {
  mascot = "wolf",
  font = "Uncial Antiqua",
  palette = { primary = "#2c5d8f", secondary = "#5a6b7d", accent = "#9fe8ff", dark = "#0d1a2b", light = "#e6f3ff" },
}
