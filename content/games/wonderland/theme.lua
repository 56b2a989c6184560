return {
  mascot = "rabbit-face",
  font = "Berkshire Swash",
  palette = { primary = "#c2379b", secondary = "#1fa9a0", accent = "#ffe066", dark = "#33103f", light = "#fff0fa" },
}
