return {
  mascot = "parrot",
  font = "Pirata One",
  palette = { primary = "#14789e", secondary = "#b3261e", accent = "#ffc933", dark = "#2a1408", light = "#f7e7bd" },
}
