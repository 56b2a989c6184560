-- The login screen, and the questions about the player's account and connection.

local brand, dialog = require "brand", require "dialog"
local L, u = bake.layout("shell"), dialog.unit

local logo = { x = stage.w * 0.1, y = stage.h * 0.025, w = stage.w * 0.8, h = L.PLAYER_LOGIN_FB_BTN_Y - 32 * u }
bake.texture("bkg-login", stage.w, stage.h, {
  brand.backdrop(stage, { coins = true, y = (logo.y + logo.h / 2) / stage.h }),
  brand.logo(logo),
  dialog.words({ y = L.PLAYER_LOGIN_FB_BTN_Y - 21 * u, w = stage.w, h = 18 * u },
    "Connect to keep your coins on every device", 13),
}, { opaque = true })

dialog.button("btn-fb-connect", { w = stage.w - 2 * L.PLAYER_LOGIN_FB_BTN_X, h = 48 * u, color = dialog.SOCIAL_BLUE,
  text = "CONNECT WITH FACEBOOK" })
dialog.button("btn-later", { w = stage.w - 2 * L.PLAYER_LOGIN_GUEST_BTN_X, h = 39 * u, text = "PLAY AS GUEST" })

dialog.button("btn-popup-close", { w = dialog.CLOSE, h = dialog.CLOSE, r = dialog.CLOSE, sign = "close", color = art.RED })
dialog.button("btn-ok", { text = "OK" })
dialog.button("btn-cancel", { text = "CANCEL", color = dialog.SLATE })
dialog.button("btn-merge-cancel", { text = "NOT NOW", color = dialog.SLATE })
dialog.button("btn-signout-up", { text = "SIGN OUT", color = art.RED })
dialog.button("btn-reconnect", { text = "RECONNECT" })

--- An emblem beside a headline and its explanation, between `top` and `bottom` of a panel.
local function notice(w, top, bottom, emblem, headline, text)
  local words = { x = w * 0.35, w = w * 0.58 }
  return {
    dialog.emblem(emblem, w * 0.2, (top + bottom) / 2, 84 * u),
    art.headline { text = headline, box = art.with(words, { y = top + 4 * u, h = 25 * u }) },
    dialog.words(art.with(words, { y = top + 33 * u, h = bottom - top - 37 * u }), text, 15),
  }
end

local w, h = dialog.centredFrom(L.CONNECTION_LOST_BKG_X, L.CONNECTION_LOST_BKG_Y)
local bottom = L.CONNECTION_LOST_BTN_Y - L.CONNECTION_LOST_BKG_Y - 6 * u

bake.doubled("bkg-popup-connection-lost", w, h, dialog.panel(w, h, "CONNECTION LOST", notice(w, 62 * u, bottom,
  "satellite-antenna", "We can't reach the casino", "Check your internet connection, then reconnect to carry on.")))

-- The same words, small, over play that goes on while the casino asks for patience: a plate below the header.
local nw, nh = L.OUTAGE_NOTICE_WIDTH, L.OUTAGE_NOTICE_HEIGHT
local said = { x = nh * 1.05, w = nw - nh * 1.05 - nh * 0.3 }
bake.texture("bkg-notice-casino-unreachable", nw, nh, {
  art.panel { w = nw, h = nh, color = brand.PURPLE, r = nh / 2, rimWidth = nh * 0.07 },
  dialog.emblem("satellite-antenna", nh * 0.6, nh / 2, nh * 0.86),
  art.headline { text = "We can't reach the casino", box = art.with(said, { y = nh * 0.1, h = nh * 0.44 }) },
  dialog.words(art.with(said, { y = nh * 0.55, h = nh * 0.34 }), "Play on: your coins wait on this device.", 10),
})

bake.doubled("bkg-popup-sign-out", w, h, dialog.panel(w, h, "SIGN OUT", notice(w, 62 * u, bottom, "waving-hand",
  "Leaving Facebook?", "Your coins stay with your account. Connect again whenever you like.")))

-- The view writes its greeting across the top.
local top = L.MERGE_HELLO_TEXT_Y - 8 * u
w, h = dialog.centredFrom(L.SETTINGS_BKG_X, top)
bake.doubled("bkg-popup-merge-account", w, h, dialog.panel(w, h, nil, notice(w,
  L.MERGE_HELLO_TEXT_Y + L.MERGE_HELLO_TEXT_HEIGHT - top, L.MERGE_CONFIRM_BTN_Y - top - 6 * u, "link",
  "Link this device?", "From now on it will play your Facebook account. If that account has played before, " ..
  "you get its coins in place of the ones here.")))
