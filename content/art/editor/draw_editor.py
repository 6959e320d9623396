#!/usr/bin/env python3
"""Draws the pictures of the level editor and the own-levels list into this folder (one SVG a
picture): the shelf of pieces, its item tiles, the hold-to-wash ring, the list's covers and rows,
the cloud button's icons and the tutorial's speech bubble.

Run it after changing a shape here: python3 content/art/editor/draw_editor.py. The symbols that
place these pictures are in content/symbols/editor/ and are edited by hand. The shapes follow the
menus' (content/art/menus/draw_menus.py): lit from the top left, a white gleam, a soft shadow."""
import math
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#231a4d"

DEFS = """
<linearGradient id="shade" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".45"/><stop offset=".45" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#1b1446" stop-opacity=".16"/></linearGradient>
<linearGradient id="glaze" x2="1" y2="1"><stop stop-color="#fff" stop-opacity=".7"/><stop offset=".5" stop-color="#fff" stop-opacity="0"/></linearGradient>
<linearGradient id="wood" x2="0" y2="1"><stop stop-color="#ffe2b8"/><stop offset=".5" stop-color="#f3bf7e"/><stop offset="1" stop-color="#d9944f"/></linearGradient>
<linearGradient id="water" x2="0" y2="1"><stop stop-color="#52c6f2"/><stop offset="1" stop-color="#2a8fd6"/></linearGradient>
<linearGradient id="waterUp" x2="0" y2="1"><stop stop-color="#2a8fd6"/><stop offset="1" stop-color="#52c6f2"/></linearGradient>
<radialGradient id="film"><stop offset=".55" stop-color="#fff" stop-opacity=".06"/><stop offset=".84" stop-color="#ffc9f2" stop-opacity=".45"/><stop offset="1" stop-color="#fff" stop-opacity=".95"/></radialGradient>
<radialGradient id="halo"><stop offset=".55" stop-color="#fff6c2" stop-opacity="0"/><stop offset=".8" stop-color="#ffe066" stop-opacity=".9"/><stop offset="1" stop-color="#ffc233" stop-opacity="0"/></radialGradient>
<filter id="soft" x="-40%" y="-60%" width="180%" height="220%"><feGaussianBlur stdDeviation="4"/></filter>
<filter id="softer" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="10"/></filter>
"""


def svg(name, vb, body, scale=None):
    x, y, w, h = vb
    sc = f' data-scale="{scale}"' if scale is not None else ""
    s = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}"{sc}>\n'
         f'<defs>{DEFS}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(s)


def bubble(x, y, r):
    return (f'<g transform="translate({x} {y})"><circle r="{r}" fill="url(#film)"/>'
            f'<path d="M{-r*.65} {-r*.25}a{r*.7} {r*.7} 0 0 1 {r*.45} {-r*.45}" fill="none" stroke="#fff" stroke-width="{max(2, r*.15)}" stroke-linecap="round"/></g>')


def foam(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})"><g fill="#c9ecfa"><circle cx="-46" cy="12" r="30"/><circle cy="4" r="42"/><circle cx="50" cy="14" r="29"/></g>'
            f'<g fill="#fff"><circle cx="-47" cy="6" r="27"/><circle cx="-2" cy="-3" r="39"/><circle cx="48" cy="8" r="26"/></g></g>')


def wave(y):
    """A wavy edge across the whole bleed at height y."""
    d = f"M-90 {y}"
    for i in range(18):
        x0 = -90 + i * 50
        d += f" Q{x0 + 25} {y + (14 if i % 2 else -14)} {x0 + 50} {y}"
    return d


# ---- the shelf of pieces: a wooden shelf over the water at the foot of the editor screen, from
# just under the board (y -150) down over the bleed
shelf = (
    '<rect x="-90" y="-150" width="900" height="340" fill="url(#water)"/>'
    + ''.join(bubble(x, y, r) for x, y, r in [(-40, 40, 12), (30, 120, 9), (700, 60, 14), (760, 140, 8), (380, 150, 10)])
    + '<rect x="-60" y="-4" width="840" height="26" rx="13" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
    '<rect x="-70" y="-128" width="860" height="132" rx="40" fill="#b7783d"/>'
    '<rect x="-70" y="-140" width="860" height="130" rx="40" fill="url(#wood)"/>'
    '<path d="M-40-122h800" stroke="#fff" stroke-opacity=".65" stroke-width="6" stroke-linecap="round"/>'
    '<g fill="none" stroke="#c98a4b" stroke-opacity=".55" stroke-width="3" stroke-linecap="round">'
    '<path d="M-20-96q60-10 120 0M200-40q80 12 150 0M460-100q60-8 110 4M620-40q50 10 120-2"/></g>'
    + foam(-60, -136, .6) + foam(780, -134, .65))
svg("editor_shelf", (-90, -160, 900, 350), shelf, scale=1)

# ---- an item tile on the shelf, and the glow of the one held
svg("editor_item_tile", (-56, -56, 112, 122),
    '<rect x="-44" y="32" width="88" height="20" rx="10" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
    '<rect x="-50" y="-44" width="100" height="100" rx="30" fill="#b9dcee"/>'
    '<rect x="-50" y="-50" width="100" height="100" rx="30" fill="#fff"/>'
    '<rect x="-43" y="-43" width="86" height="86" rx="24" fill="#e6f6fd"/>'
    '<rect x="-43" y="-43" width="86" height="86" rx="24" fill="url(#glaze)" opacity=".7"/>'
    '<path d="M-34-12v-8q0-14 14-14h10" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>', scale=2)
svg("editor_item_glow", (-76, -76, 152, 152),
    '<circle r="72" fill="url(#halo)"/>'
    '<rect x="-53" y="-53" width="106" height="106" rx="32" fill="none" stroke="#ffc233" stroke-width="7"/>', scale=2)
# the dust counter's little plate on its item
svg("editor_count_plate", (-26, -20, 52, 40),
    '<rect x="-24" y="-16" width="48" height="34" rx="17" fill="#1b1446" opacity=".2"/>'
    '<rect x="-24" y="-18" width="48" height="34" rx="17" fill="#ff5a6a"/>'
    '<rect x="-24" y="-18" width="48" height="34" rx="17" fill="none" stroke="#fff" stroke-width="4"/>', scale=4)

# ---- the level's name at the top of the editor: a plate with a pencil
svg("editor_name_plate", (-186, -52, 372, 112),
    '<rect x="-166" y="30" width="332" height="22" rx="11" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
    '<rect x="-176" y="-40" width="352" height="88" rx="44" fill="#b9dcee"/>'
    '<rect x="-176" y="-46" width="352" height="88" rx="44" fill="#fff"/>'
    '<rect x="-168" y="-38" width="336" height="72" rx="36" fill="#e6f6fd"/>'
    '<circle cx="134" cy="-2" r="26" fill="#ff8fd8"/><circle cx="134" cy="-2" r="26" fill="url(#shade)"/>'
    '<g transform="translate(134 -2) rotate(45)"><rect x="-5" y="-15" width="10" height="24" rx="2" fill="#fff"/><path d="M-5 10 0 18 5 10z" fill="#fff"/></g>'
    '<path d="M-152-22q4-10 20-10" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>', scale=2)

# ---- washing a held piece away: a ring of foam that closes around it in ten steps
for k in range(10):
    a = 2 * math.pi * (k + 1) / 10
    r = 52
    x1, y1 = 0, -r
    x2, y2 = r * math.sin(a), -r * math.cos(a)
    large = 1 if a > math.pi else 0
    arc = (f'<path d="M{x1} {y1}A{r} {r} 0 {large} 1 {x2:.2f} {y2:.2f}" fill="none" stroke="#ff5a6a" stroke-width="12" stroke-linecap="round"/>'
           if k < 9 else f'<circle r="{r}" fill="none" stroke="#ff5a6a" stroke-width="12"/>')
    svg(f"editor_wash_ring_{k}", (-66, -66, 132, 132),
        f'<circle r="{r}" fill="#fff" opacity=".35"/><circle r="{r}" fill="none" stroke="#fff" stroke-width="16" opacity=".8"/>{arc}'
        + ''.join(bubble(r * math.sin(t) * 1.05, -r * math.cos(t) * 1.05, 6 + (i % 2) * 3)
                  for i, t in enumerate([a * j / 4 for j in range(1, 5)] if k >= 2 else [])), scale=2)

# ---- icons, drawn like the menus' (white on the face, a faint darker copy under them)
W = 'fill="none" stroke="#fff" stroke-linecap="round" stroke-linejoin="round"'


def icon(name, body, vb=(-30, -30, 60, 60)):
    svg(name, vb, f'<g transform="translate(0 2.5)" opacity=".22">{body.replace("#fff", "#1b1446")}</g>{body}', scale=4)


icon("icon_trash", f'<g {W} stroke-width="6"><path d="M-16-12h32M-7-12v-6h14v6"/><path d="M-12-6l2 22h20l2-22" fill="#fff"/></g>')
icon("icon_cloud_up", '<path d="M-16 14a10 10 0 0 1 0-20 14 14 0 0 1 26-4 10 10 0 0 1 8 24z" fill="#fff"/>'
     '<path d="M0 10V-6M-7 1 0-6 7 1" fill="none" stroke="#3d8bff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
icon("icon_cloud_done", '<path d="M-16 14a10 10 0 0 1 0-20 14 14 0 0 1 26-4 10 10 0 0 1 8 24z" fill="#fff"/>'
     '<path d="M-8 3-2 9 9-3" fill="none" stroke="#3ccb7f" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
icon("icon_cloud_grey", '<path d="M-16 14a10 10 0 0 1 0-20 14 14 0 0 1 26-4 10 10 0 0 1 8 24z" fill="#fff" opacity=".55"/>')
icon("icon_name_tag", f'<g {W} stroke-width="5"><path d="M-20-12h26l14 12-14 12h-26z" fill="#fff" fill-opacity=".0"/></g>'
     '<circle cx="6" r="3.5" fill="#fff"/><path d="M-14-4h12M-14 4h8" stroke="#fff" stroke-width="4" stroke-linecap="round"/>')
icon("icon_test_play", '<path d="M-10-17Q-12-19-10-19L16-2Q19 0 16 2L-10 19Q-12 19-12 16V-16Z" fill="#fff" stroke="#fff" stroke-width="5" stroke-linejoin="round"/>'
     '<circle cx="14" cy="14" r="9" fill="#3ccb7f" stroke="#fff" stroke-width="3"/>')

# ---- the own-levels list: the covers that frame the rows, and the row card
top = ('<rect x="-90" y="-1330" width="900" height="380" fill="url(#waterUp)"/>'
       f'<path d="{wave(-950)} V-1330 H-90Z" fill="url(#waterUp)"/>'
       f'<path d="{wave(-950)}" fill="none" stroke="#fff" stroke-opacity=".75" stroke-width="8"/>'
       + ''.join(bubble(x, y, r) for x, y, r in [(60, -1200, 14), (660, -1150, 18), (600, -1250, 9), (120, -1020, 8)])
       + foam(-40, -1290, 1.1) + foam(770, -1300, 1.0))
svg("editorlevels_cover_top", (-90, -1330, 900, 400), top, scale=0.5)
bottom = ('<rect x="-90" y="-170" width="900" height="360" fill="url(#water)"/>'
          f'<path d="{wave(-190)} V190 H-90Z" fill="url(#water)"/>'
          f'<path d="{wave(-190)}" fill="none" stroke="#fff" stroke-opacity=".75" stroke-width="8"/>'
          + ''.join(bubble(x, y, r) for x, y, r in [(40, -60, 12), (690, -90, 15), (640, 20, 8)])
          + foam(-50, 120, 1.0) + foam(780, 110, 1.1))
svg("editorlevels_cover_bottom", (-90, -210, 900, 400), bottom, scale=0.5)
svg("editorlevels_water", (-90, -1330, 900, 1520),
    '<rect x="-90" y="-1330" width="900" height="1520" fill="#3aa9e0"/>'
    '<g fill="none" stroke="#fff" stroke-opacity=".18" stroke-width="6" stroke-linecap="round">'
    + ''.join(f'<path d="M{x} {y}q30-14 60 0t60 0"/>' for x, y in [(40, -900), (500, -780), (200, -560), (560, -380), (80, -300), (420, -1000)])
    + '</g>', scale=0.25)
svg("editorlevels_row_card", (-310, -62, 620, 132),
    '<rect x="-290" y="44" width="580" height="22" rx="11" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
    '<rect x="-300" y="-46" width="600" height="104" rx="34" fill="#8fc3dc"/>'
    '<rect x="-300" y="-54" width="600" height="104" rx="34" fill="#fff"/>'
    '<rect x="-292" y="-46" width="584" height="88" rx="28" fill="#f6fbff"/>'
    '<rect x="-292" y="-46" width="584" height="88" rx="28" fill="url(#glaze)" opacity=".6"/>'
    '<path d="M-276-20v-6q0-14 14-14h40" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>', scale=1)
svg("editorlevels_row_hit", (-300, -50, 600, 100), '<rect x="-300" y="-50" width="600" height="100" fill="#fff" opacity="0"/>', scale=0.1)

# ---- the tutorial's speech bubble, with its tail pointing down at what it speaks of
svg("editor_tut_bubble", (-264, -104, 528, 228),
    '<rect x="-236" y="70" width="472" height="30" rx="15" fill="#0b2f66" opacity=".35" filter="url(#softer)"/>'
    '<rect x="-260" y="-92" width="520" height="190" rx="20" fill="#8fc3dc"/>'
    '<rect x="-260" y="-100" width="520" height="190" rx="20" fill="#fff"/>'
    '<rect x="-240" y="-84" width="480" height="158" rx="12" fill="#f6fbff"/>'
    '<path d="M-226-40v-16q0-16 16-16h44" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>', scale=1.5)

# Its tail, one a direction: the page places it on the bubble's edge, pointing at what it speaks
# of; the origin is where tail and edge meet, and the tip leans right (mirror it to lean left).
TAIL_DOWN = "M-20-14H20Q14 18 12 42Q9 49 4 43Q-10 18-20-14Z"
svg("editor_tut_tail_down", (-28, -16, 56, 74),
    f'<path d="{TAIL_DOWN}" fill="#8fc3dc" transform="translate(0 8)"/><path d="{TAIL_DOWN}" fill="#fff"/>', scale=2)
svg("editor_tut_tail_up", (-28, -52, 56, 68),
    '<path d="M-20 14H20Q14-16 12-42Q9-49 4-43Q-10-16-20 14Z" fill="#fff"/>'
    '<path d="M4-32Q-4-16-10-2" fill="none" stroke="#dff1fa" stroke-width="4" stroke-linecap="round"/>', scale=2)

# ---- a red towel for the delete popup's title, as the menus' towels
svg("editor_towel_red", (-240, -60, 480, 128),
    '<rect x="-220" y="-34" width="440" height="90" rx="24" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
    '<path d="M-236-10 -200-40h400l36 30-36 30 0 30h-400v-30z" fill="#d93d52"/>'
    '<rect x="-210" y="-48" width="420" height="96" rx="26" fill="#ff5a6a"/>'
    '<rect x="-210" y="-48" width="420" height="96" rx="26" fill="url(#shade)"/>'
    '<path d="M-210 22h420M-210 32h420" stroke="#fff" stroke-opacity=".7" stroke-width="4"/>'
    '<path d="M-190-30q4-8 30-8" stroke="#fff" stroke-opacity=".8" stroke-width="6" stroke-linecap="round" fill="none"/>', scale=2)

# ---- the result of a test play: a golden rosette for a proven level, a magnifier for one not yet
svg("editor_proven_rosette", (-90, -96, 180, 200),
    '<ellipse cy="86" rx="60" ry="10" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
    '<path d="M-34 30-54 92-26 80-12 100 4 40zM34 30 54 92 26 80 12 100-4 40z" fill="#ff5a6a"/>'
    + ''.join(f'<circle cx="{62*math.cos(2*math.pi*i/14):.1f}" cy="{62*math.sin(2*math.pi*i/14):.1f}" r="16" fill="#ffc233"/>' for i in range(14))
    + '<circle r="64" fill="#ffc233"/><circle r="50" fill="#fff1b8"/><circle r="50" fill="url(#shade)"/>'
    '<path d="M-22 0-6 16 24-16" fill="none" stroke="#3ccb7f" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>'
    '<path d="M-36-18a40 40 0 0 1 22-22" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>', scale=2)
svg("editor_not_yet", (-90, -90, 180, 190),
    '<ellipse cy="80" rx="56" ry="10" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
    '<path d="M26 30 64 70" stroke="#b7783d" stroke-width="20" stroke-linecap="round"/>'
    '<circle cx="-10" cy="-10" r="54" fill="#fff"/><circle cx="-10" cy="-10" r="44" fill="#dff2fa"/>'
    '<circle cx="-10" cy="-10" r="54" fill="none" stroke="#3d8bff" stroke-width="12"/>'
    '<path d="M-40-34a36 36 0 0 1 24-16" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'
    '<path transform="translate(-10 -12) scale(1.5)" d="M-11-10C-11-26 13-25 12-10 11-2 0-3 0 6M0 21v.1" fill="none" stroke="#3d8bff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>', scale=2)

# ---- the tutorial's pointing arrow, pointing down at what a page speaks of
svg("editor_tut_arrow", (-36, -44, 72, 88),
    '<path d="M-12-34h24v30h16L0 34-28-4h16z" fill="#ffb020" stroke="#fff" stroke-width="5" stroke-linejoin="round"/>'
    '<path d="M-4-26v18" stroke="#fff" stroke-opacity=".7" stroke-width="4" stroke-linecap="round"/>', scale=3)
