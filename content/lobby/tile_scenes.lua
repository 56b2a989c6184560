-- The little scene around each mascot on its tile, on a canvas of 200 by 200 whose lowest quarter the name covers.
-- `sky` runs from top to bottom and `ground` colours the hills; `behind` and `before` list illustrations as
-- name, x, y, size, degrees. A machine that is not listed here gets a plain scene in its own colours.

return {
  farm = {
    sky = { "#2f9bf0", "#a9e4ff", "#fff6c9" }, ground = "#63bf38",
    behind = { { "barn", 34, 92, 70 }, { "sun", 170, 32, 46 }, { "windmill", 172, 92, 64 } },
    before = { { "chick", 34, 132, 46, -10 }, { "corn", 168, 130, 52 } },
  },
  norse_mythology = {
    sky = { "#0b1c45", "#1f6d9c", "#7ff0d8" }, ground = "#cfe8f7",
    behind = { { "snow-capped-mountain", 34, 100, 96 }, { "snow-capped-mountain", 172, 106, 84 },
      { "high-voltage", 168, 38, 52, 8 }, { "snowflake", 30, 32, 30, 15 } },
    before = { { "shield", 34, 130, 50, -14 }, { "axe", 166, 128, 54, 6 } },
  },
  marine = {
    sky = { "#46dcf0", "#0b86c9", "#0a3f8f" }, ground = "#f2d38c",
    behind = { { "coral", 30, 116, 70 }, { "bubbles", 32, 40, 46 }, { "blowfish", 168, 36, 42, 10 } },
    before = { { "octopus", 166, 128, 54, 8 }, { "spiral-shell", 44, 142, 30, -20 } },
  },
  bees = {
    sky = { "#f5700b", "#ffb82f", "#fff6c2" }, ground = "#6cbd32",
    behind = { { "butterfly", 32, 36, 42, -18 }, { "hive", 170, 36, 48 } },
    before = { { "honey", 34, 126, 54, -8 }, { "daisy", 166, 130, 50, 10 } },
  },
  monster_squad = {
    sky = { "#170a3b", "#5b2a9d", "#c45be0" }, ground = "#2c6b2a",
    behind = { { "full-moon", 162, 40, 58 }, { "bat", 36, 36, 48, -14 }, { "castle", 28, 102, 66 } },
    before = { { "jack-o-lantern", 164, 128, 56, 8 }, { "alien-monster", 36, 136, 40, -10 } },
  },
  bubble = {
    sky = { "#7a3fe0", "#ee5fb0", "#ffd0ea" }, ground = "#58c6ff",
    behind = { { "star", 30, 32, 32, -12 }, { "heart", 172, 34, 30, 14 } },
    before = { { "lollipop", 28, 122, 60, -28 }, { "cupcake", 168, 128, 52, 10 } },
  },
  cowboy = {
    sky = { "#b8322a", "#f7862b", "#ffe08a" }, ground = "#d99a4a",
    behind = { { "cactus", 26, 102, 76 }, { "badge", 172, 28, 32, 12 } },
    before = { { "horse", 168, 124, 56, 6 }, { "cart", 38, 136, 48, -6 } },
  },
  wonderland = {
    sky = { "#127f8f", "#3fd0c0", "#ffd9f2" }, ground = "#b5339a",
    behind = { { "heart-suit", 30, 36, 36, -18 }, { "top-hat", 168, 36, 46, 18 }, { "rose", 178, 96, 46, 12 } },
    before = { { "mushroom", 34, 128, 54, -8 }, { "teapot", 164, 134, 50, 8 } },
  },
  pirates = {
    sky = { "#5a2a86", "#ec5f7a", "#ffd27a" }, ground = "#1595b8",
    behind = { { "palm-tree", 28, 94, 84, -4 }, { "pirate-flag", 166, 40, 54, 10 }, { "sailboat", 172, 104, 44 } },
    before = { { "anchor", 36, 134, 42, -16 }, { "crown", 164, 138, 42, 12 } },
  },
}
