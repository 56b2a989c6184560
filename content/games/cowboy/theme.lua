return {
  mascot = "cowboy-hat-face",
  font = "Rye",
  palette = { primary = "#c9561c", secondary = "#8a2b1a", accent = "#ffcf5a", dark = "#331607", light = "#f9e3b8" },
}
