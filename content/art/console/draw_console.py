#!/usr/bin/env python3
"""Draws the pictures of the console edition's screens into this folder (one SVG a picture): the
wide bathroom of the main menu, the chapter pages' floors, the cards of the console's popups, the
controller's key glyphs for the on-screen hints and the page dots.

Run it after changing a shape here: python3 content/art/console/draw_console.py. The symbols that
place these pictures are in content/symbols/console/ and are edited by hand. The console's stage
is 1280 x 720 (y from -720 at the top to 0); screens bleed 40 units past every edge."""
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#231a4d"

DEFS = """
<linearGradient id="shade" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".45"/><stop offset=".45" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#1b1446" stop-opacity=".16"/></linearGradient>
<linearGradient id="glaze" x2="1" y2="1"><stop stop-color="#fff" stop-opacity=".7"/><stop offset=".5" stop-color="#fff" stop-opacity="0"/></linearGradient>
<radialGradient id="film"><stop offset=".55" stop-color="#fff" stop-opacity=".06"/><stop offset=".84" stop-color="#ffc9f2" stop-opacity=".45"/><stop offset="1" stop-color="#fff" stop-opacity=".95"/></radialGradient>
<radialGradient id="pearl" cx=".38" cy=".34" r=".7"><stop stop-color="#fff"/><stop offset=".45" stop-color="#fff1b8"/><stop offset=".8" stop-color="#ffc233"/><stop offset="1" stop-color="#e08a12"/></radialGradient>
<filter id="soft" x="-40%" y="-60%" width="180%" height="220%"><feGaussianBlur stdDeviation="4"/></filter>
<filter id="softer" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="10"/></filter>
"""


def svg(name, vb, body, scale=None):
    x, y, w, h = vb
    sc = f' data-scale="{scale}"' if scale is not None else ""
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}"{sc}>\n'
                f'<defs>{DEFS}</defs>\n{body}\n</svg>\n')


def tiles(x0, y0, x1, y1, size, c1, c2, gap=4, rx=8, grout="#ffffff"):
    """Bath tiles in a chequer of two colours, each with a soft lower edge."""
    out = [f'<rect x="{x0}" y="{y0}" width="{x1-x0}" height="{y1-y0}" fill="{grout}"/>']
    j, y = 0, y0
    while y < y1:
        i, x = 0, x0
        while x < x1:
            w, h = min(size, x1 - x) - gap, min(size, y1 - y) - gap
            if w > 2 and h > 2:
                c = c1 if (i + j) % 2 == 0 else c2
                out.append(f'<rect x="{x+gap/2}" y="{y+gap/2}" width="{w}" height="{h}" rx="{rx}" fill="{c}"/>')
                out.append(f'<path d="M{x+gap/2+rx} {y+gap/2+h-3}h{w-2*rx}q{rx-3} 0 {rx-3}-{rx-3}V{y+gap/2+rx}" fill="none" stroke="#1b1446" stroke-opacity=".08" stroke-width="2.5" stroke-linecap="round"/>')
            x += size
            i += 1
        y += size
        j += 1
    return "".join(out)


def panel(w, h, face="#f6fbff", rim="#b3d7e6", side="#6fa9c6", r=40):
    """A card as the phone's popups have them: rim, side, glazed face, a gleam at the top left."""
    x, y = -w / 2, -h / 2
    return (f'<rect x="{x+6}" y="{y+24}" width="{w-12}" height="{h}" rx="{r}" fill="#0b2f66" opacity=".45" filter="url(#softer)"/>'
            f'<rect x="{x}" y="{y+14}" width="{w}" height="{h}" rx="{r}" fill="{side}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{rim}"/>'
            f'<rect x="{x+10}" y="{y+10}" width="{w-20}" height="{h-20}" rx="{r-8}" fill="{face}"/>'
            f'<rect x="{x+10}" y="{y+10}" width="{w-20}" height="{h-20}" rx="{r-8}" fill="url(#glaze)" opacity=".6"/>'
            f'<path d="M{x+26} {y+90}v-40q0-24 24-24h60" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>')


# ---- key glyphs: the controller's buttons as the hints show them, 48 units across

GLYPH = {
    "a": ("#3ccb7f", "#23975a", '<path d="M-9 11 0-11 9 11M-5.5 3.5h11"/>'),
    "b": ("#ff5a6a", "#c93346", '<path d="M-7-11h8q7 0 7 5.5T1 0h-8zM-7 0h9q7 0 7 5.5T2 11h-9zM-7-11v22"/>'),
    "x": ("#3d8bff", "#2563c9", '<path d="M-8-10 8 10M8-10-8 10"/>'),
    "y": ("#ffb020", "#cc7f0c", '<path d="M-8-10 0 0 8-10M0 0v11"/>'),
    "plus": ("#8d6bff", "#5f43c8", '<path d="M0-9v18M-9 0h18"/>'),
    "minus": ("#8d6bff", "#5f43c8", '<path d="M-9 0h18"/>'),
}
for name, (face, side, mark) in GLYPH.items():
    svg(f"key_{name}", (-26, -26, 52, 56),
        f'<circle cy="3" r="22" fill="{side}"/><circle r="22" fill="{face}"/><circle r="22" fill="url(#shade)"/>'
        f'<circle r="22" fill="none" stroke="#fff" stroke-width="3.5"/>'
        f'<g fill="none" stroke="#fff" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round">{mark}</g>', scale=4)

# the shoulder keys: a rounded tab with its letter
for name, mark in {"l": '<path d="M-5-9v18h10"/>', "r": '<path d="M-6 9v-18h6q6 0 6 5t-6 5h-6M1 1l6 8"/>'}.items():
    svg(f"key_{name}", (-34, -20, 68, 44),
        '<rect x="-30" y="-14" width="60" height="34" rx="12" fill="#4a4270"/><rect x="-30" y="-17" width="60" height="34" rx="12" fill="#6b63a0"/>'
        '<rect x="-30" y="-17" width="60" height="34" rx="12" fill="url(#shade)"/><rect x="-30" y="-17" width="60" height="34" rx="12" fill="none" stroke="#fff" stroke-width="3"/>'
        f'<g transform="translate(0 0)" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round">{mark}</g>', scale=4)

# the direction pad, and a stick seen from above
svg("key_dpad", (-28, -28, 56, 60),
    '<path d="M-8-24h16v16h16v16H8v16H-8V8h-16V-8h16z" fill="#3d3566" transform="translate(0 3)"/>'
    '<path d="M-8-24h16v16h16v16H8v16H-8V8h-16V-8h16z" fill="#6b63a0" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>'
    '<g fill="#fff"><path d="M0-20 4-14h-8zM0 20 4 14h-8zM-20 0-14 4v-8zM20 0 14 4v-8z"/></g>', scale=4)
svg("key_stick", (-26, -26, 52, 56),
    '<circle cy="3" r="22" fill="#3d3566"/><circle r="22" fill="#6b63a0"/><circle r="22" fill="none" stroke="#fff" stroke-width="3"/>'
    '<circle r="12" fill="#8e86c4"/><circle r="12" fill="url(#shade)"/><circle r="12" fill="none" stroke="#fff" stroke-width="2.5"/>', scale=4)

# the plate under a row of hints
svg("hint_plate", (-40, -30, 80, 60), '<rect x="-36" y="-24" width="72" height="48" rx="24" fill="#1b1446" opacity=".5"/>', scale=2)
# the plate of the play screen's column of hints, drawn at its size so that its corners stay round
svg("hint_panel_play", (-119, -112, 238, 224),
    '<rect x="-111" y="-104" width="222" height="208" rx="30" fill="#1b1446" opacity=".5"/>'
    '<rect x="-111" y="-104" width="222" height="208" rx="30" fill="none" stroke="#fff" stroke-opacity=".22" stroke-width="3"/>'
    '<path d="M-95-62v-10q0-16 16-16h30" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="5" stroke-linecap="round"/>', scale=2)

# page dots under the level select: a soap bubble, and the same bubble lit
svg("page_dot_off", (-16, -16, 32, 32), '<circle r="12" fill="#fff" opacity=".35"/><circle r="12" fill="none" stroke="#fff" stroke-width="3"/>', scale=4)
svg("page_dot_on", (-16, -16, 32, 32), '<circle r="13" fill="url(#pearl)"/><circle r="13" fill="none" stroke="#fff" stroke-width="3"/><path d="M-7-3a8 8 0 0 1 5-5" stroke="#fff" stroke-width="2.5" fill="none" stroke-linecap="round"/>', scale=4)

# the dish under each soap of the soap selector, and its frame
svg("marker_dish", (-36, -20, 72, 44), '<ellipse cy="8" rx="32" ry="11" fill="#1b1446" opacity=".3"/><ellipse cy="4" rx="32" ry="12" fill="#fff" opacity=".85"/><ellipse cy="4" rx="24" ry="7" fill="#cfeefa"/>', scale=3)
svg("marker_frame", (-46, -46, 92, 92), '<circle r="40" fill="none" stroke="#fff" stroke-width="6"/><circle r="40" fill="none" stroke="#ffb020" stroke-width="3" stroke-dasharray="10 8"/>', scale=3)

# ---- cards of the console's popups
svg("console_card", (-400, -250, 800, 520), panel(760, 440), scale=1)
svg("console_card_small", (-330, -200, 660, 420), panel(620, 340), scale=1)
# ---- the wide bathroom of the main menu
CH = {
    1: dict(wall=("#fff2c2", "#ffe9a6"), floor=("#f3fbff", "#dff2fa"), rim="#ffd77a", side="#d9a441", grout="#fffaf0"),
    2: dict(wall=("#e6dcff", "#d8caff"), floor=("#faf7ff", "#ece4ff"), rim="#c3b0ff", side="#7c64d6", grout="#f7f3ff"),
    3: dict(wall=("#c4f1f7", "#a9e7f2"), floor=("#fff6e2", "#ffe9c2"), rim="#ffd68f", side="#d39a45", grout="#fffaf0"),
    4: dict(wall=("#d3f5df", "#bdeccd"), floor=("#f5fff7", "#def6e6"), rim="#9fe0b4", side="#4fa877", grout="#f6fff8"),
    5: dict(wall=("#8a7fd6", "#7b70c9"), floor=("#e9e6ff", "#d6d0fb"), rim="#a89cf0", side="#4a3f9a", grout="#b8aef0"),
}

body = [tiles(-40, -760, 1320, -170, 90, "#fff6d6", "#ffefbf", gap=5, rx=8, grout="#fffdf4")]
body.append('<defs><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#7fd3ff"/><stop offset="1" stop-color="#fff0c4"/></linearGradient>'
            '<radialGradient id="sunlight" gradientUnits="userSpaceOnUse" cx="420" cy="-520" r="620"><stop stop-color="#fffbe0" stop-opacity=".9"/><stop offset="1" stop-color="#fffbe0" stop-opacity="0"/></radialGradient></defs>')
body.append('<rect x="-40" y="-760" width="1360" height="600" fill="url(#sunlight)"/>')
# an arched window behind the title
body.append('<path d="M200-330v-180a220 220 0 0 1 440 0v180z" fill="#1b1446" opacity=".12" transform="translate(6 10)"/>')
body.append('<path d="M200-330v-180a220 220 0 0 1 440 0v180z" fill="#fff"/>')
body.append('<clipPath id="win"><path d="M220-350v-160a200 200 0 0 1 400 0v160z"/></clipPath>')
body.append('<g clip-path="url(#win)"><rect x="200" y="-740" width="440" height="420" fill="url(#sky)"/>'
            '<circle cx="530" cy="-600" r="60" fill="#ffd34d"/><circle cx="530" cy="-600" r="86" fill="#ffe27a" opacity=".35"/>'
            '<g fill="#fff"><circle cx="290" cy="-590" r="26"/><circle cx="326" cy="-602" r="32"/><circle cx="364" cy="-588" r="22"/><rect x="264" y="-590" width="122" height="24" rx="12"/></g>'
            '<path d="M200-390q80-44 160-10t160-18 140 10v80h-460z" fill="#8ddc8a"/><path d="M200-366q100-34 220-8t240-8v50h-460z" fill="#64c97a"/></g>')
body.append('<path d="M420-718v376M220-520h400" stroke="#fff" stroke-width="12"/>')
body.append('<rect x="186" y="-342" width="468" height="24" rx="12" fill="#fff"/><rect x="186" y="-326" width="468" height="8" rx="4" fill="#1b1446" opacity=".1"/>')
body.append('<path d="M250-600q16-50 60-76" stroke="#fff" stroke-opacity=".8" stroke-width="8" fill="none" stroke-linecap="round"/>')
# the floor: skirting, then big pale tiles
body.append('<rect x="-40" y="-196" width="1360" height="36" fill="#ffd77a"/><rect x="-40" y="-196" width="1360" height="11" fill="#fff" opacity=".6"/>')
body.append(tiles(-40, -160, 1320, 40, 110, "#e6f6fd", "#cfeefa", gap=6, rx=10))
body.append('<rect x="-40" y="-160" width="1360" height="34" fill="#1b1446" opacity=".08"/>')
svg("console_menu_wall", (-40, -760, 1360, 800), "".join(body), scale=0.75)


def chapter_floor(n):
    """A chapter page's bathroom afloat on the water: a band of wall tiles over a tiled floor."""
    c = CH[n]
    X0, X1, Y0, Y1 = -490, 490, -270, 270
    wall_bottom = -150
    body = [f'<rect x="{X0+10}" y="{Y0+40}" width="{X1-X0-20}" height="{Y1-Y0-30}" rx="30" fill="#0b2f66" opacity=".45" filter="url(#softer)"/>',
            f'<rect x="{X0}" y="{Y0+22}" width="{X1-X0}" height="{Y1-Y0-30}" rx="26" fill="{c["side"]}"/>',
            f'<rect x="{X0}" y="{Y0}" width="{X1-X0}" height="{Y1-Y0-30}" rx="26" fill="{c["rim"]}"/>',
            f'<clipPath id="face"><rect x="{X0+8}" y="{Y0+8}" width="{X1-X0-16}" height="{Y1-Y0-46}" rx="20"/></clipPath>',
            '<g clip-path="url(#face)">',
            tiles(X0, Y0, X1, wall_bottom, 60, c["wall"][0], c["wall"][1], gap=4, rx=6, grout=c["grout"]),
            tiles(X0, wall_bottom, X1, Y1, 80, c["floor"][0], c["floor"][1], gap=5, rx=9, grout="#ffffff"),
            f'<rect x="{X0}" y="{wall_bottom-10}" width="{X1-X0}" height="20" fill="{c["rim"]}"/><rect x="{X0}" y="{wall_bottom-10}" width="{X1-X0}" height="7" fill="#fff" opacity=".5"/>',
            f'<rect x="{X0}" y="{wall_bottom+10}" width="{X1-X0}" height="24" fill="#1b1446" opacity=".07"/>']
    if n == 5:
        body.append(f'<rect x="{X0}" y="{wall_bottom+10}" width="{X1-X0}" height="{Y1-wall_bottom}" fill="#2a1f6e" opacity=".12"/>')
    body.append('</g>')
    body.append(f'<path d="M{X0+22} {Y0+80}v-40q0-22 22-22h80" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="6" stroke-linecap="round"/>')
    svg(f"console_floor_{n}", (X0 - 30, Y0 - 30, X1 - X0 + 60, Y1 - Y0 + 80), "".join(body), scale=1)


for n in CH:
    chapter_floor(n)

# the dimmer under the console's popups: the whole wide stage and its bleed, centred
svg("console_dim", (-680, -400, 1360, 800), '<rect x="-680" y="-400" width="1360" height="800" fill="#160f3a" opacity=".55"/>', scale=0.25)

# the focus ring that follows the controller over the phone's buttons: a golden soap-film ring
svg("console_focus_ring", (-70, -70, 140, 140),
    '<circle r="60" fill="none" stroke="#ffb020" stroke-width="14" opacity=".35" filter="url(#soft)"/>'
    '<circle r="58" fill="none" stroke="#ffb020" stroke-width="7"/>'
    '<circle r="58" fill="none" stroke="#fff" stroke-width="2.5" stroke-dasharray="16 12"/>'
    '<path d="M-46-30a54 54 0 0 1 26-22" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>', scale=2)


def pill_focus(name, pill_width):
    """The same golden outline around a pill of that width (the console's own pill buttons hold it
    on frame 1): 8 units clear of the pill all round."""
    w = pill_width + 16
    rect = f'<rect x="{-w // 2}" y="-58" width="{w}" height="116" rx="58" fill="none" '
    svg(name, (-w // 2 - 12, -70, w + 24, 140),
        rect + 'stroke="#ffb020" stroke-width="14" opacity=".35" filter="url(#soft)"/>'
        + rect + 'stroke="#ffb020" stroke-width="7"/>'
        + rect + 'stroke="#fff" stroke-width="2.5" stroke-dasharray="16 12"/>', scale=2)


pill_focus("console_pill_focus", 252)
pill_focus("console_pill_focus_long", 332)
