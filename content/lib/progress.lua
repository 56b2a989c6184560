--- Declares a progress bar's track and fill. The game lays one over the other and uncovers the fill from the left.
return function(track, fill, w, h)
  local inner = art.inset({ w = w, h = h }, h * 0.17)
  bake.texture(track, w, h, art.plate { w = w, h = h, r = h, rimWidth = h * 0.1 })
  bake.texture(fill, w, h, {
    art.rect(inner, { r = h, fill = { "#d9ff8a", "#5fd12e", "#2f9418" } }),
    art.rect(art.inset(inner, h * 0.2, h * 0.07), { h = inner.h * 0.35, r = h, fill = "#fff", opacity = 0.5 }),
  })
end
