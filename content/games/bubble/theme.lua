return {
  mascot = "bubbles",
  font = "Chango",
  palette = { primary = "#e8559f", secondary = "#2fa8f0", accent = "#fff27a", dark = "#3a1466", light = "#fdf0ff" },
}
