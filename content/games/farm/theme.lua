return {
  mascot = "cow-face",
  font = "Luckiest Guy",
  palette = { primary = "#5fb336", secondary = "#c8402e", accent = "#ffd23f", dark = "#3d2410", light = "#fff6d8" },
}
