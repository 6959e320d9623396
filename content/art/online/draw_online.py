#!/usr/bin/env python3
"""Draws the pictures of the online level browser into this folder (one SVG a picture).

Run it after changing a shape here: python3 content/art/online/draw_online.py. The symbols that
place these pictures are in content/symbols/online/ and are edited by hand; the browser also uses
the menus' buttons, towels, water and foam."""
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#231a4d"
# The five soap colours and the card of a level without one of them.
CARD = {"red": "#ff5a6a", "blue": "#3d8bff", "yellow": "#ffb020", "green": "#3ccb7f", "pink": "#ff8fd8",
        "aqua": "#2ec4e6"}
TINT = {"red": "#fff0f1", "blue": "#eef5ff", "yellow": "#fff8e6", "green": "#edfbf3", "pink": "#fff1fa",
        "aqua": "#ebfaff"}

DEFS = """
<linearGradient id="shade" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".45"/><stop offset=".45" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#1b1446" stop-opacity=".16"/></linearGradient>
<linearGradient id="glaze" x2="1" y2="1"><stop stop-color="#fff" stop-opacity=".75"/><stop offset=".5" stop-color="#fff" stop-opacity="0"/></linearGradient>
<radialGradient id="film"><stop offset=".55" stop-color="#fff" stop-opacity=".06"/><stop offset=".84" stop-color="#ffc9f2" stop-opacity=".45"/><stop offset="1" stop-color="#fff" stop-opacity=".95"/></radialGradient>
<filter id="soft" x="-40%" y="-60%" width="180%" height="220%"><feGaussianBlur stdDeviation="4"/></filter>
<filter id="softer" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="10"/></filter>
"""


def svg(name, vb, body, scale=None):
    x, y, w, h = vb
    sc = f' data-scale="{scale}"' if scale is not None else ""
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}"{sc}>\n'
                f'<defs>{DEFS}</defs>\n{body}\n</svg>\n')


def bubble(x, y, r):
    return (f'<g transform="translate({x} {y})"><circle r="{r}" fill="url(#film)"/>'
            f'<path d="M{-r*.65} {-r*.25}a{r*.7} {r*.7} 0 0 1 {r*.45} {-r*.45}" fill="none" stroke="#fff" '
            f'stroke-width="{max(2, r*.15)}" stroke-linecap="round"/></g>')


# ---- the level card: 270 by 520, centred; the name on the coloured band at the top, the board's
# picture in the middle, the creator and the counts below.
W, H, R = 270, 520, 34
X, Y = -W / 2, -H / 2
BAND = 92


def card_face(color, tint):
    return (f'<rect x="{X}" y="{Y}" width="{W}" height="{H}" rx="{R}" fill="#fff"/>'
            f'<rect x="{X+8}" y="{Y+8}" width="{W-16}" height="{H-16}" rx="{R-8}" fill="{tint}"/>'
            f'<clipPath id="face"><rect x="{X+8}" y="{Y+8}" width="{W-16}" height="{H-16}" rx="{R-8}"/></clipPath>'
            f'<g clip-path="url(#face)">'
            f'<rect x="{X}" y="{Y}" width="{W}" height="{BAND+8}" fill="{color}"/>'
            f'<rect x="{X}" y="{Y}" width="{W}" height="{BAND+8}" fill="url(#shade)"/>'
            f'<path d="M{X} {Y+BAND+8}q{W/4} 16 {W/2} 0t{W/2} 0v-12q-{W/4} 16-{W/2} 0t-{W/2} 0z" fill="{color}"/>'
            f'<rect x="{X}" y="{Y+H-110}" width="{W}" height="110" fill="{color}" opacity=".12"/>'
            f'</g>'
            + bubble(X + 34, Y + 30, 11) + bubble(X + W - 30, Y + 62, 7) + bubble(X + W - 52, Y + 24, 5)
            + f'<rect x="{X+8}" y="{Y+8}" width="{W-16}" height="{H-16}" rx="{R-8}" fill="url(#glaze)" opacity=".35"/>'
            f'<path d="M{X+18} {Y+58}v-12q0-26 26-26h10" fill="none" stroke="#fff" stroke-opacity=".85" stroke-width="6" stroke-linecap="round"/>')


for name in CARD:
    svg(f"cloud_card_face_{name}", (X - 2, Y - 2, W + 4, H + 4), card_face(CARD[name], TINT[name]), scale=2)

# What the card stands on: its side and shadow (the card's own picture, also its hit area).
svg("cloud_card_base", (X - 20, Y - 10, W + 40, H + 50),
    f'<rect x="{X+10}" y="{Y+30}" width="{W-20}" height="{H}" rx="{R}" fill="#0b2f66" opacity=".4" filter="url(#softer)"/>'
    f'<rect x="{X}" y="{Y+12}" width="{W}" height="{H}" rx="{R}" fill="#9cc3d8"/>', scale=1)

# The white tray the board's picture lies in.
svg("cloud_thumb_tray", (-134, -172, 268, 348),
    '<rect x="-130" y="-162" width="260" height="334" rx="22" fill="#1b1446" opacity=".12"/>'
    '<rect x="-130" y="-168" width="260" height="334" rx="22" fill="#fff"/>'
    '<rect x="-124" y="-162" width="248" height="322" rx="17" fill="#d9eef7"/>', scale=2)

# The counts: a soft pill with a little badge.
svg("cloud_count_plate", (-58, -24, 116, 50),
    '<rect x="-54" y="-18" width="108" height="40" rx="20" fill="#1b1446" opacity=".12"/>'
    '<rect x="-54" y="-21" width="108" height="40" rx="20" fill="#fff"/>', scale=3)


def badge(name, color, icon):
    svg(name, (-22, -22, 44, 48),
        f'<circle cy="3" r="18" fill="#1b1446" opacity=".25"/><circle r="18" fill="{color}"/>'
        f'<circle r="18" fill="url(#shade)"/><circle r="18" fill="none" stroke="#fff" stroke-width="3.5"/>{icon}', scale=4)


badge("cloud_badge_plays", "#3d8bff", '<path d="M-5-8Q-6-9-5-9L8-1Q9 0 8 1L-5 9Q-6 9-6 8V-8Z" fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>')
badge("cloud_badge_likes", "#ff5a6a", '<path d="M0 9-8 1A5 5 0 0 1 0-6 5 5 0 0 1 8 1Z" fill="#fff" stroke="#fff" stroke-width="2.5" stroke-linejoin="round"/>')

# The random level's die, white on the button's face.
die = ('<rect x="-19" y="-19" width="38" height="38" rx="10" fill="#fff" transform="rotate(-12)"/>'
       '<g fill="#ffb020" transform="rotate(-12)"><circle cx="-9" cy="-9" r="4"/><circle r="4"/><circle cx="9" cy="9" r="4"/>'
       '<circle cx="9" cy="-9" r="4"/><circle cx="-9" cy="9" r="4"/></g>')
svg("icon_dice", (-30, -30, 60, 60), f'<g transform="translate(0 2.5)" opacity=".22">{die.replace("#fff", "#1b1446")}</g>{die}', scale=4)

# The plate of the line shown when the list is empty: a soft card with a sleepy cloud.
svg("cloud_empty_plate", (-260, -175, 520, 305),
    '<rect x="-244" y="-88" width="488" height="200" rx="40" fill="#0b2f66" opacity=".35" filter="url(#softer)"/>'
    '<rect x="-250" y="-104" width="500" height="200" rx="40" fill="#b3d7e6"/>'
    '<rect x="-240" y="-94" width="480" height="180" rx="32" fill="#f6fbff"/>'
    '<g transform="translate(0 -100)"><circle cx="-26" cy="6" r="22" fill="#fff"/><circle cx="4" cy="-8" r="30" fill="#fff"/>'
    '<circle cx="34" cy="6" r="20" fill="#fff"/><rect x="-48" y="2" width="104" height="26" rx="13" fill="#fff"/>'
    '<g fill="none" stroke="#231a4d" stroke-width="3.5" stroke-linecap="round"><path d="M-14 4q5 5 10 0M10 4q5 5 10 0"/></g>'
    '<path d="M-54 26q50 12 112 0" fill="none" stroke="#b3d7e6" stroke-width="4" stroke-linecap="round"/></g>', scale=2)
