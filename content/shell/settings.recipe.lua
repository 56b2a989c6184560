-- The settings, and the three pages on downloading and removing machines.

local dialog, themes = require "dialog", require "themes"
local L, u = bake.layout("shell"), dialog.unit

local x, y = L.SETTINGS_BKG_X, L.SETTINGS_BKG_Y
local w, h = dialog.centredFrom(x, y)
local button = { w = stage.w - L.SETTINGS_LOGIN_CONTAINER_X - L.SETTINGS_INFO_BTN_X, h = dialog.BUTTON.h }
local labelWidth = L.SETTINGS_LOGIN_BTN_X - 8 * u

local function label(picture, title, text)
  local words = { x = 56 * u, w = labelWidth - 56 * u }
  return {
    art.picture { name = picture, x = 23 * u, y = button.h / 2, size = 38 * u, shadow = true },
    art.headline { text = title, box = art.with(words, { y = 2 * u, h = 20 * u }), align = "left" },
    dialog.words(art.with(words, { y = 24 * u, h = 17 * u }), text, 12.5, { align = "left" }),
  }
end

local function setting(top, content)
  local box = { x = L.SETTINGS_LOGIN_CONTAINER_X - x, y = top - y, w = stage.w - 2 * L.SETTINGS_LOGIN_CONTAINER_X, h = button.h }
  return { dialog.row(art.inset(box, -10 * u, -8 * u)), content and art.at(box.x, box.y, content) }
end

bake.doubled("bkg-settings", w, h, dialog.panel(w, h, "SETTINGS", {
  setting(L.SETTINGS_ENABLE_SOUND_BTN_Y, label("trumpet", "SOUND", "Music and effects")),
  setting(L.SETTINGS_INFO_BTN_Y, label("slot-machine", "MACHINES", "Downloading and removing")),
  setting(L.SETTINGS_LOGIN_CONTAINER_Y),
}))

bake.texture("lbl-settings-fblogin-text", labelWidth, button.h,
  label("globe-showing-americas", "FACEBOOK", "Keep your coins on every device"))
dialog.button("btn-fb", art.with(button, { text = "CONNECT", color = dialog.SOCIAL_BLUE }))
dialog.button("btn-settings-signout", art.with(button, { text = "SIGN OUT", color = art.RED }))
bake.texture("bkg-settings-signout", button.w, button.h, art.plate(art.inset(button, 2 * u)))
dialog.button("btn-settings-soundon", art.with(button, { text = "ON", picture = "speaker-high-volume" }))
dialog.button("btn-settings-soundoff", art.with(button, { text = "OFF", picture = "muted-speaker", color = dialog.SLATE }))
dialog.button("btn-settings-info", art.with(button, { text = "HOW TO", color = art.ORANGE }))

local frame = L.SETTINGS_FB_PROFILE_PIC_WIDTH + 2 * (L.SETTINGS_FB_PROFILE_PIC_X - L.SETTINGS_FB_PIC_BKG_X)
bake.texture("bkg-settings-fbpic", frame, frame, {
  art.rect { w = frame, h = frame, r = 4 * u, fill = art.GOLD },
  art.rect(art.inset({ w = frame, h = frame }, 2.2 * u), { r = u, fill = "#1c1030" }),
})

local function badge(color, content)
  return art.at(52 * u, 44 * u, { art.plaque { x = -22 * u, y = -22 * u, w = 44 * u, h = 44 * u, round = true, color = color },
    content })
end

local PAGES = {
  { title = "DOWNLOAD", machine = "pirates", headline = "Tap a machine",
    text = "Each machine is downloaded once, when you first choose it. You can queue several.",
    mark = badge(art.GREEN, art.sign { name = "down", y = -u, size = 26 * u, outline = "#12500a" }) },
  { title = "REMOVE", machine = "bees", headline = "Press and hold",
    text = "Short of space? Hold a machine in the lobby, and you can remove it from this device.",
    mark = art.picture { name = "backhand-index-pointing-up", x = 46 * u, y = 48 * u, size = 58 * u, rotate = -25,
      shadow = true } },
  { title = "COME BACK", machine = "marine", headline = "Your coins stay",
    text = "Removing a machine costs you nothing. Download it again whenever you like.",
    mark = art.coinHeap { x = 42 * u, y = 68 * u, w = 74 * u, h = 34 * u, r = 11 * u } },
}

w, h = dialog.centredFrom(L.DOWNLOAD_INFO_PAGE_X, L.DOWNLOAD_INFO_PAGE_Y)
for number, page in ipairs(PAGES) do
  local theme, side, middle = themes.of(page.machine), 124 * u, h * 0.53
  local words = { x = w * 0.47, w = w * 0.44 }
  bake.doubled("bkg-remove-info-0" .. number, w, h, dialog.panel(w, h, page.title, {
    art.at(w * 0.255, middle, {
      art.glow { r = side * 0.9, color = "#ffb8f0", opacity = 0.5 },
      art.plaque { x = -side / 2, y = -side / 2, w = side, h = side, color = theme.palette.primary },
      themes.picture(theme, { name = theme.mascot, size = side * 0.74, shadow = true }),
      page.mark,
    }),
    art.headline { text = page.headline, box = art.with(words, { y = middle - 64 * u, h = 27 * u }) },
    dialog.words(art.with(words, { y = middle - 30 * u, h = 98 * u }), page.text, 16),
    art.each(#PAGES, function(i)
      return art.stud { x = w / 2 + (i - 2) * 18 * u, y = h - 28 * u, r = 5 * u, color = i ~= number and "#5b4a96" or nil }
    end),
  }))
end

local arrow = stage.w - L.DOWNLOAD_INFO_NEXT_BTN_X - L.DOWNLOAD_INFO_PREVIOUS_BTN_X
for name, sign in pairs { previous = "left", next = "right" } do
  local face = { w = arrow, h = arrow, r = arrow, sign = sign, color = art.ORANGE }
  dialog.button("btn-download-info-" .. name .. "-up", face)
  dialog.button("btn-download-info-" .. name .. "-hit", art.with(face, { state = "disabled" }))
end
