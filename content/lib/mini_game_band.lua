-- The mini-games' music: a tune for every screen, played by the game's own band.

--- Gives `play(screen, tune)`, which bakes the loop "music-screen-SCREEN". `band` is a score without a melody, and a
--- tune is a score that begins with its melody; the tune's own settings and parts are added to the band's.
return function(band)
  return function(screen, tune)
    local score = art.with(art.with(band, tune), { loop = true })
    for i, part in ipairs(band) do score[#tune + i] = part end
    bake.sound("music-screen-" .. screen, score)
  end
end
