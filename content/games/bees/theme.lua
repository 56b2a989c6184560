return {
  mascot = "honeybee",
  font = "Chewy",
  palette = { primary = "#f2a413", secondary = "#58a82b", accent = "#ffe45c", dark = "#40230a", light = "#fff4c7" },
}
