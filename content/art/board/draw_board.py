#!/usr/bin/env python3
"""Draws the board's pictures: every piece, the six bathrooms and the thumbnail figures.

Run it from anywhere (`python3 content/art/board/draw_board.py`); it rewrites the SVG files in the
folders beside it; write_symbols.py then writes the symbols that use them.
The look: round and chunky, lit from the top left (a lighter top, a darker side, one white gleam,
a soft shadow); what blocks stands tall, what is slid over lies flat; ink is #231a4d.
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
SYMBOLS = os.path.join(HERE, "..", "..", "symbols", "board")
INK = "#231a4d"

# light top, base, side, deep side
COLOURS = [
    ("red", "#ff949e", "#ff5a6a", "#c8304e", "#9d294c"),
    ("blue", "#81b4ff", "#3d8bff", "#2a5ed0", "#264cae"),
    ("yellow", "#ffd77a", "#ffc233", "#e08a1e", "#af6c28"),
    ("green", "#80ddac", "#3ccb7f", "#1f9a64", "#1e785c"),
    ("pink", "#ffb6e6", "#ff8fd8", "#d65cb4", "#a74a98"),
]

HEART = "M0 9C-15-1-8-13 0-5 8-13 15-1 0 9Z"
DROP = "M0-11C4-5 8-1 8 3A8 8 0 0 1-8 3C-8-1-4-5 0-11Z"
STAR = "M0-11 3.3-3.8 11-3 5.2 2.4 6.8 10 0 6.2-6.8 10-5.2 2.4-11-3-3.3-3.8Z"
LEAF = "M-9 9C-12-4-2-10 10-10 10 2 4 12-9 9Z"


def flower_path():
    parts = []
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        x, y = 5.6 * math.cos(a), 5.6 * math.sin(a)
        parts.append(f"M{x + 4.8:.2f} {y:.2f}a4.8 4.8 0 1 0-9.6 0a4.8 4.8 0 1 0 9.6 0Z")
    return "".join(parts)


FLOWER = flower_path()
EMBLEMS = [HEART, DROP, STAR, LEAF, FLOWER]


def emblem(i, fill, x=0, y=0, s=1.0, extra=""):
    """The colour's emblem; the flower gets its round heart cut in."""
    body = f'<path d="{EMBLEMS[i]}" fill="{fill}" {extra}/>'
    if i == 4:
        body = f'<path d="{FLOWER}" fill="{fill}" {extra}/>'
    return f'<g transform="translate({x} {y}) scale({s})">{body}</g>'


def emblem_carved(i, light, dark, x=0, y=0, s=1.0):
    """An emblem pressed into a surface: a dark rim below, the light face on top."""
    return (emblem(i, dark, x, y + 1.6 * s, s, 'opacity=".45"') + emblem(i, light, x, y, s))


def svg(name, folder, viewbox, body, scale=None, defs=""):
    path = os.path.join(HERE, folder)
    os.makedirs(path, exist_ok=True)
    vb = [float(v) for v in viewbox.split()]
    attr = f' data-scale="{scale}"' if scale else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{viewbox}" width="{vb[2]:g}" '
            f'height="{vb[3]:g}"{attr}>\n')
    if defs:
        text += f"<defs>{defs}</defs>\n"
    text += body + "\n</svg>\n"
    with open(os.path.join(path, name + ".svg"), "w") as f:
        f.write(text)


SOFT = ('<filter id="soft" x="-40%" y="-60%" width="180%" height="220%">'
        '<feGaussianBlur stdDeviation="4"/></filter>')
SOFT2 = ('<filter id="soft2" x="-40%" y="-60%" width="180%" height="220%">'
         '<feGaussianBlur stdDeviation="2"/></filter>')
SHADE = ('<linearGradient id="shade" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".45"/>'
         '<stop offset=".45" stop-color="#fff" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#1b1446" stop-opacity=".12"/></linearGradient>')
GLOW = ('<radialGradient id="glow" cx=".3" cy=".25" r=".75"><stop stop-color="#fff" stop-opacity=".35"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')


def shade_grad(gid, top, base):
    return (f'<linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset=".55" stop-color="{base}"/><stop offset="1" stop-color="{base}"/></linearGradient>')


def block(x, y, w, h, depth, r, top, base, side, deep, gleam=True, gid="b"):
    """A chunky rounded block: the side below, the lit top, one gleam."""
    defs = shade_grad(gid + "t", top, base)
    defs += (f'<linearGradient id="{gid}s" x2="0" y2="1"><stop offset=".3" stop-color="{side}"/>'
             f'<stop offset="1" stop-color="{deep}"/></linearGradient>')
    body = (f'<rect x="{x}" y="{y + depth}" width="{w}" height="{h}" rx="{r}" fill="url(#{gid}s)"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="url(#{gid}t)"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="url(#glow)"/>')
    if gleam:
        gx, gy = x + r * 0.55 + 3, y + r * 0.55 + 3
        body += (f'<path d="M{gx:.1f} {gy + 10:.1f}v-4q0-6 6-6h12" fill="none" stroke="#fff" '
                 f'stroke-opacity=".85" stroke-width="4.5" stroke-linecap="round"/>')
    return defs, body


def shadow_ellipse(cx, cy, rx, ry, op=".36", colour="#1b3a66"):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{colour}" opacity="{op}" filter="url(#soft)"/>'


# ---------------------------------------------------------------- soaps: faces and effects

def soap_faces():
    f = "soap"
    eyes_white = ('<linearGradient id="w" x2="0" y2="1"><stop offset=".55" stop-color="#fff"/>'
                  '<stop offset="1" stop-color="#e2ddf5"/></linearGradient>')
    # The face is drawn about the eye line; the pupils (soap_retina) rest at (0.05, -6).
    whites = ('<g fill="url(#w)"><ellipse cx="-15" cy="-6" rx="13.5" ry="15"/>'
              '<ellipse cx="15" cy="-6" rx="13.5" ry="15"/></g>')
    svg("face_eyes", f, "-32 -24 64 36", whites, 4, eyes_white)
    svg("face_retina", f, "-24 -8 48 16",
        f'<g fill="{INK}"><circle cx="-15" cy="1" r="6.4"/><circle cx="15" cy="1" r="6.4"/></g>'
        '<g fill="#fff"><circle cx="-17.2" cy="-1.4" r="2.3"/><circle cx="12.8" cy="-1.4" r="2.3"/>'
        '<circle cx="-12.6" cy="3.6" r="1"/><circle cx="17.4" cy="3.6" r="1"/></g>', 4)
    lids = lambda d: (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="4.2" '
                      'stroke-linecap="round" stroke-linejoin="round"/>')
    svg("face_eyes_shut", f, "-32 -24 64 36", lids("M-25-4q10 7 20 0M5-4q10 7 20 0"), 4)
    # Half-closed: the whites under heavy lids, for the blink's first and last frames.
    svg("face_eyes_half", f, "-32 -24 64 36",
        '<g fill="url(#w)"><path d="M-28.5-4a13.5 9 0 0 0 27 0Z"/><path d="M1.5-4a13.5 9 0 0 0 27 0Z"/></g>'
        f'<g fill="{INK}"><path d="M-21-4a6 5 0 0 0 12 0Z"/><path d="M9-4a6 5 0 0 0 12 0Z"/></g>'
        + lids("M-29-4h28M1-4h28"), 4, eyes_white)
    svg("face_eyes_happy", f, "-32 -24 64 36", lids("M-25-3q10-12 20 0M5-3q10-12 20 0"), 4)
    svg("face_eyes_squeeze", f, "-32 -24 64 36", lids("M-26-13-10-5-26 3M26-13 10-5 26 3"), 4)
    # Shock: wide whites, tiny pupils, raised brows.
    svg("face_eyes_shock", f, "-32 -30 64 42",
        '<g fill="url(#w)"><ellipse cx="-15" cy="-6" rx="14" ry="16"/><ellipse cx="15" cy="-6" rx="14" ry="16"/></g>'
        f'<g fill="{INK}"><circle cx="-14" cy="-5" r="3.6"/><circle cx="14" cy="-5" r="3.6"/></g>'
        + lids("M-25-26q8-5 15-1M10-27q7-4 15 1"), 4, eyes_white)
    # Sad: pupils low, brows tilted up in the middle, a tear.
    svg("face_eyes_sad", f, "-32 -30 64 48",
        '<g fill="url(#w)"><ellipse cx="-15" cy="-5" rx="13" ry="13.5"/><ellipse cx="15" cy="-5" rx="13" ry="13.5"/></g>'
        f'<g fill="{INK}"><circle cx="-14" cy="1" r="6"/><circle cx="14" cy="1" r="6"/></g>'
        '<g fill="#fff"><circle cx="-16" cy="-1" r="2"/><circle cx="12" cy="-1" r="2"/></g>'
        + lids("M-27-21q8 1 14-6M27-21q-8 1-14-6")
        + '<path d="M-25 9q-4 6 0 9 4-3 0-9Z" fill="#9fdcff" stroke="#fff" stroke-width="1.2"/>', 4, eyes_white)
    # Surprised by a bump: round eyes, pupils pulled to the middle.
    svg("face_eyes_surprise", f, "-32 -30 64 42",
        '<g fill="url(#w)"><ellipse cx="-15" cy="-7" rx="13.5" ry="16"/><ellipse cx="15" cy="-7" rx="13.5" ry="16"/></g>'
        f'<g fill="{INK}"><circle cx="-11" cy="-6" r="5"/><circle cx="11" cy="-6" r="5"/></g>'
        '<g fill="#fff"><circle cx="-12.5" cy="-8" r="1.8"/><circle cx="9.5" cy="-8" r="1.8"/></g>', 4, eyes_white)
    # Sliding: eyes narrowed into the wind, pupils in the slide's direction.
    for name, dx, dy in (("right", 6, 0), ("left", -6, 0), ("up", 0, -5), ("down", 0, 4)):
        svg(f"face_eyes_slide_{name}", f, "-32 -26 64 40",
            '<g fill="url(#w)"><ellipse cx="-15" cy="-5" rx="13.5" ry="12.5"/><ellipse cx="15" cy="-5" rx="13.5" ry="12.5"/></g>'
            f'<g fill="{INK}"><circle cx="{-15 + dx}" cy="{-4 + dy}" r="6"/><circle cx="{15 + dx}" cy="{-4 + dy}" r="6"/></g>'
            f'<g fill="#fff"><circle cx="{-17 + dx}" cy="{-6.5 + dy}" r="2.1"/><circle cx="{13 + dx}" cy="{-6.5 + dy}" r="2.1"/></g>'
            + lids("M-29-14q14-6 27 0M2-14q13-6 27 0"), 4, eyes_white)
    mouth = lambda name, body, vb="-16 -8 32 22": svg("face_mouth_" + name, f, vb, body, 4)
    stroke = lambda d, w=3.6: (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{w}" '
                               'stroke-linecap="round" stroke-linejoin="round"/>')
    tongue = '<clipPath id="m"><path d="M-9 0h18a9 9 0 0 1-18 0Z"/></clipPath>'
    mouth("smile", stroke("M-7 0q7 6 14 0"))
    mouth("grin", f'<path d="M-9 0h18a9 9 0 0 1-18 0Z" fill="{INK}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
          '<ellipse cy="9" rx="6" ry="4" fill="#ff7f95" clip-path="url(#m)"/>'
          '<defs>' + tongue + '</defs>')
    mouth("laugh", f'<path d="M-12-1h24a12 13 0 0 1-24 0Z" fill="{INK}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
          '<path d="M-8 9a8 5 0 0 1 16 0 8 4 0 0 1-16 0Z" fill="#ff7f95"/>'
          '<path d="M-9 0h18v2.5q-9 2-18 0Z" fill="#fff"/>', "-16 -6 32 22")
    mouth("o", f'<ellipse cy="3" rx="5.5" ry="6.5" fill="{INK}"/><ellipse cy="6" rx="3.2" ry="2.2" fill="#ff7f95"/>')
    mouth("small_o", f'<ellipse cy="2" rx="3.6" ry="4.2" fill="{INK}"/>')
    mouth("frown", stroke("M-7 5q7-7 14 0"))
    mouth("wobble", stroke("M-10 3q2.5-4 5 0t5 0 5 0 5 0", 3.2))
    mouth("shock", f'<path d="M-8 6q0-10 8-10t8 10q-8-3-16 0Z" fill="{INK}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    mouth("cat", stroke("M-9 0q4.5 5 9 0 4.5 5 9 0"))
    mouth("tight", stroke("M-6 2h12"))
    svg("face_cheeks", f, "-42 -8 84 16",
        '<g fill="#fff" opacity=".4"><ellipse cx="-29" rx="6.5" ry="4.2"/><ellipse cx="29" rx="6.5" ry="4.2"/></g>', 4)
    svg("face_blush", f, "-42 -8 84 16",
        '<g fill="#ff4f7a" opacity=".35"><ellipse cx="-29" rx="7.5" ry="4.6"/><ellipse cx="29" rx="7.5" ry="4.6"/></g>', 4)
    svg("fx_sweat", f, "-8 -12 16 22",
        '<path d="M0-10C3-4 6-1 6 3A6 6 0 0 1-6 3C-6-1-3-4 0-10Z" fill="#bfe9ff" stroke="#fff" stroke-width="1.6"/>'
        '<ellipse cx="-2" cy="2" rx="1.6" ry="2.6" fill="#fff"/>', 4)
    # Effects: a round sparkle, a heart, a ring, speed lines, a puff.
    svg("fx_sparkle", f, "-12 -12 24 24",
        '<path d="M0-11Q1.4-1.4 11 0 1.4 1.4 0 11-1.4 1.4-11 0-1.4-1.4 0-11Z" fill="#fff6c4"/>'
        '<path d="M0-6Q.7-.7 6 0 .7.7 0 6-.7.7-6 0-.7-.7 0-6Z" fill="#fff"/>', 4)
    svg("fx_heart", f, "-12 -12 24 24",
        f'<path d="{HEART}" fill="#ff5a6a" stroke="#fff" stroke-width="2.4" stroke-linejoin="round"/>'
        '<ellipse cx="-4" cy="-4" rx="2.4" ry="1.6" fill="#fff" opacity=".8"/>', 4)
    svg("fx_ring", f, "-50 -50 100 100",
        '<circle r="42" fill="none" stroke="#fff" stroke-width="6" opacity=".9"/>'
        '<circle r="42" fill="none" stroke="#fff6c4" stroke-width="2" opacity=".9"/>', 2)
    svg("fx_highlight", f, "-54 -40 108 80",
        '<ellipse rx="46" ry="30" fill="none" stroke="#fff" stroke-width="7" opacity=".85"/>'
        '<ellipse rx="46" ry="30" fill="none" stroke="#ffe066" stroke-width="3"/>', 2)
    svg("fx_speed", f, "-30 -24 60 48",
        '<g fill="none" stroke="#fff" stroke-width="4.5" stroke-linecap="round" opacity=".9">'
        '<path d="M-24-12h22M-16 0h26M-24 12h18"/></g>', 2)
    svg("fx_puff", f, "-30 -22 60 44",
        '<g fill="#fff"><circle cx="-12" cy="4" r="11"/><circle cx="4" cy="-4" r="13"/><circle cx="16" cy="6" r="9"/></g>'
        '<g fill="#d9efff"><circle cx="-12" cy="9" r="6"/><circle cx="10" cy="11" r="6"/></g>', 2)
    svg("fx_stars_dizzy", f, "-30 -14 60 28",
        ''.join(f'<g transform="translate({x} {y}) scale(.5)"><path d="{STAR}" fill="#ffe066" stroke="#fff" stroke-width="2"/></g>'
                for x, y in ((-20, 2), (0, -6), (20, 2))), 4)
    # A drop of liquid soap's squirt, and its splash.
    svg("fx_squirt", f, "-12 -60 24 64",
        '<defs><linearGradient id="j" x2="0" y2="1"><stop stop-color="#ffd6f2" stop-opacity="0"/>'
        '<stop offset=".4" stop-color="#ffb0e4"/><stop offset="1" stop-color="#ff8fd8"/></linearGradient></defs>'
        '<path d="M-5 0Q-7-30 0-58 7-30 5 0a5 5 0 0 1-10 0Z" fill="url(#j)"/>'
        '<path d="M-2-6Q-3-24 0-40" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round" opacity=".8"/>', 4)


def soap_shadow():
    svg("soap_shadow_board", "soap", "-56 -24 112 44",
        shadow_ellipse(3, -3, 40, 11.5), 1, SOFT)
    svg("soap_shadow_small", "soap", "-56 -24 112 44",
        shadow_ellipse(2, -3, 26, 8, ".26"), 1, SOFT)


def liquid_soap():
    """The liquid soap: a pink jelly in a little pump bottle, standing on its origin."""
    defs = ('<linearGradient id="gel" x2="0" y2="1"><stop stop-color="#ffd2f1" stop-opacity=".95"/>'
            '<stop offset=".6" stop-color="#ff9fdc" stop-opacity=".92"/><stop offset="1" stop-color="#e46bbf"/></linearGradient>'
            '<linearGradient id="cap" x2="0" y2="1"><stop stop-color="#fff"/><stop offset="1" stop-color="#c9c3e8"/></linearGradient>'
            + GLOW)
    body = ('<path d="M-38-8Q-40-58-20-64H20Q40-58 38-8Q37 0 28 0H-28Q-37 0-38-8Z" fill="#c04f9f"/>'
            '<path d="M-38-14Q-40-62-20-68H20Q40-62 38-14Q37-6 28-6H-28Q-37-6-38-14Z" fill="url(#gel)"/>'
            '<path d="M-38-14Q-40-62-20-68H20Q40-62 38-14Q37-6 28-6H-28Q-37-6-38-14Z" fill="url(#glow)"/>'
            '<g fill="#fff" opacity=".55"><circle cx="22" cy="-22" r="4"/><circle cx="14" cy="-14" r="2.4"/><circle cx="-24" cy="-18" r="3"/></g>'
            '<rect x="-12" y="-80" width="24" height="14" rx="5" fill="url(#cap)" stroke="#b7b0dc" stroke-width="1.5"/>'
            '<rect x="-5" y="-92" width="10" height="14" rx="3" fill="url(#cap)" stroke="#b7b0dc" stroke-width="1.5"/>'
            '<path d="M5-89h12q4 0 4 4v3" fill="none" stroke="#b7b0dc" stroke-width="5" stroke-linecap="round"/>'
            '<path d="M5-89h12q4 0 4 4v3" fill="none" stroke="#fff" stroke-width="2.6" stroke-linecap="round"/>'
            '<path d="M-30-50q3-11 13-12" fill="none" stroke="#fff" stroke-opacity=".9" stroke-width="4.5" stroke-linecap="round"/>')
    svg("soap_body_liquid", "soap", "-48 -96 96 100", body, 4, defs)


# ---------------------------------------------------------------- walls

# Bathroom palettes: water top, middle, bottom; tile light, tile dark, grout; slab side, slab rim;
# wall light, base, side, deep; name.
BATHS = [
    dict(name="bath", water=("#5fd3e6", "#27a3d1", "#1a6fb5"), tiles=("#f3fbfe", "#dcf0f8", "#7fb6cc"),
         slab=("#6fa9c6", "#b3d7e6"), wall=("#b9c9dd", "#8ea6c4", "#6a7fa3", "#55648a"), ripple="#fff"),
    dict(name="spa", water=("#cdb8ff", "#9a80ea", "#6450c0"), tiles=("#fff8ff", "#f1e3fb", "#b89dd8"),
         slab=("#8f74c2", "#dccaf4"), wall=("#e2bfe0", "#c08cbf", "#96618f", "#7a4c76"), ripple="#fff"),
    dict(name="seaside", water=("#62e6d6", "#17aab8", "#0e6e8f"), tiles=("#fff7e6", "#f6e5c2", "#d5b47e"),
         slab=("#b98f57", "#ead2a2"), wall=("#e9b17c", "#c98b55", "#9a6236", "#7a4a28"), ripple="#fff"),
    dict(name="jungle", water=("#8ce6a9", "#2fb58b", "#17786b"), tiles=("#f1fdf4", "#d7f2e0", "#8fcaa3"),
         slab=("#5c9e78", "#b9e2c6"), wall=("#a9c09a", "#7f9a78", "#5c7658", "#475e46"), ripple="#eafff0"),
    dict(name="night", water=("#5a6bd0", "#333a9a", "#211f66"), tiles=("#e8ecff", "#d0d6f7", "#8d95d6"),
         slab=("#4f579e", "#a9b1e6"), wall=("#9a9fd4", "#6c71a8", "#4d5188", "#3b3d70"), ripple="#c9d2ff"),
    dict(name="workshop", water=("#98d8ff", "#4ea8ea", "#2f7cc7"), tiles=("#ffffff", "#edf5fc", "#9cc3e0"),
         slab=("#7aa3c4", "#d3e6f3"), wall=("#f2c48e", "#d9a066", "#a9703e", "#87572f"), ripple="#fff"),
]

WALL_VB = "-47 -54 94 102"


def wall_pictures():
    f = "wall"
    base_defs = GLOW
    for b, bath in enumerate(BATHS):
        light, base, side, deep = bath["wall"]
        for look in range(3):
            d, body = block(-41, -48, 82, 73, 17, 14, light, base, side, deep)
            deco = ""
            if bath["name"] == "seaside":  # driftwood planks with nail heads
                deco = (f'<g stroke="{side}" stroke-width="2.5" stroke-linecap="round" opacity=".55">'
                        '<path d="M-33-24h66M-33-4h66"/></g>'
                        f'<g fill="{deep}" opacity=".5"><circle cx="-28" cy="-36" r="2"/><circle cx="28" cy="-36" r="2"/>'
                        '<circle cx="-28" cy="14" r="2"/><circle cx="28" cy="14" r="2"/></g>')
                if look == 1:
                    deco += f'<path d="M-10-14q6-5 12 0t12 0" fill="none" stroke="{side}" stroke-width="2" opacity=".5"/>'
                if look == 2:
                    deco += f'<ellipse cx="14" cy="6" rx="6" ry="3.5" fill="none" stroke="{side}" stroke-width="2" opacity=".6"/>'
            elif bath["name"] == "workshop":  # a wooden crate
                deco = (f'<rect x="-33" y="-40" width="66" height="57" rx="7" fill="none" stroke="{side}" stroke-width="3" opacity=".6"/>'
                        f'<path d="M-30-36 30 13" stroke="{side}" stroke-width="4" stroke-linecap="round" opacity=".5"/>')
                if look == 1:
                    deco = (f'<rect x="-33" y="-40" width="66" height="57" rx="7" fill="none" stroke="{side}" stroke-width="3" opacity=".6"/>'
                            f'<path d="M-33-12h66" stroke="{side}" stroke-width="4" opacity=".5"/>')
                if look == 2:
                    deco += f'<rect x="-12" y="-22" width="24" height="14" rx="3" fill="#fff" opacity=".6"/>'
            elif bath["name"] == "jungle":  # mossy stone
                moss = "#4fae5c"
                deco = (f'<path d="M-41-34q0-14 14-14h30q-4 8-14 8-8 6-18 3-6 8-12 3Z" fill="{moss}" opacity=".85"/>'
                        f'<path d="M-37-42q8-3 16-1" fill="none" stroke="#9be39b" stroke-width="3" stroke-linecap="round"/>')
                if look == 1:
                    deco = (f'<path d="M41-30q0-18-14-18h-22q6 9 14 8 6 7 14 3 4 8 8 7Z" fill="{moss}" opacity=".85"/>'
                            f'<rect x="-24" y="-31" width="48" height="40" rx="9" fill="none" stroke="#fff" stroke-opacity=".25" stroke-width="3"/>')
                if look == 2:
                    deco = (f'<path d="M-41 8q10-6 18 0 8-8 18-2 10-6 18 1 8-4 17 1v3h-71Z" fill="{moss}" opacity=".8"/>'
                            f'<circle cx="-14" cy="-26" r="4" fill="#fff" opacity=".22"/><circle cx="12" cy="-14" r="6" fill="#fff" opacity=".16"/>')
            else:  # stone and tile blocks
                if look == 0:
                    deco = '<rect x="-24" y="-31" width="48" height="40" rx="9" fill="none" stroke="#fff" stroke-opacity=".3" stroke-width="3"/>'
                elif look == 1:
                    deco = ('<g fill="none" stroke="#fff" stroke-opacity=".28" stroke-width="3" stroke-linecap="round">'
                            '<path d="M-33-12h66M0-40v28M-16-12v28M16-12v28"/></g>')
                else:
                    deco = ('<g fill="#fff" opacity=".22"><circle cx="-14" cy="-24" r="6"/><circle cx="12" cy="-6" r="9"/>'
                            '<circle cx="20" cy="-30" r="4"/></g>')
                if bath["name"] == "night" and look == 2:
                    deco += '<g fill="#fff8c4"><circle cx="-20" cy="4" r="1.6"/><circle cx="24" cy="-40" r="1.4"/></g>'
            svg(f"wall_{bath['name']}_{look}", f, WALL_VB, body + deco, 2, base_defs + d)
    # The flash when a soap hits a wall: a light cover over the block's top.
    svg("wall_flash", f, WALL_VB,
        '<rect x="-41" y="-48" width="82" height="73" rx="14" fill="#fff" opacity=".55"/>'
        '<rect x="-41" y="-48" width="82" height="90" rx="14" fill="none" stroke="#fff" stroke-width="4" opacity=".9"/>', 2)
    # Colour walls: the same for every bathroom; standing, half sunk, sunk flat.
    for i, (name, light, base, side, deep) in enumerate(COLOURS):
        d, body = block(-41, -48, 82, 73, 17, 14, light, base, side, deep)
        body += ('<rect x="-26" y="-36" width="52" height="48" rx="12" fill="#fff" opacity=".16"/>'
                 + emblem_carved(i, "#fff", deep, 0, -12, 1.75))
        svg(f"colorwall_{name}_up", f, WALL_VB, body, 2, GLOW + d)
        d, body = block(-41, -30, 82, 73, 10, 14, light, base, side, deep, gleam=False, gid="h")
        body += emblem_carved(i, "#fff", deep, 0, 5, 1.6)
        svg(f"colorwall_{name}_half", f, WALL_VB, body, 2, GLOW + d)
        # Sunk: a flat plate level with the floor, with a dashed rim so it still reads as a wall.
        body = (f'<rect x="-40" y="-38" width="80" height="79" rx="13" fill="{deep}" opacity=".35"/>'
                f'<rect x="-38" y="-36" width="76" height="74" rx="12" fill="{base}" opacity=".6"/>'
                f'<rect x="-33" y="-31" width="66" height="64" rx="10" fill="none" stroke="#fff" stroke-width="3" '
                'stroke-dasharray="7 6" stroke-linecap="round" opacity=".8"/>'
                + emblem(i, "#fff", 0, 1, 1.5, 'opacity=".85"'))
        svg(f"colorwall_{name}_down", f, WALL_VB, body, 2)
    svg("wall_shadow", f, "-56 -40 112 100",
        '<rect x="-38" y="-22" width="86" height="70" rx="16" fill="#1b3a66" opacity=".34" filter="url(#soft)"/>', 1, SOFT)
    svg("wall_shadow_half", f, "-56 -40 112 100",
        '<rect x="-40" y="-20" width="84" height="66" rx="16" fill="#1b3a66" opacity=".22" filter="url(#soft)"/>', 1, SOFT)


# ---------------------------------------------------------------- targets

def targets():
    f = "target"
    for i, (name, light, base, side, deep) in enumerate(COLOURS):
        defs = GLOW + shade_grad("t", light, base)
        body = (f'<rect x="-41" y="-24" width="82" height="58" rx="27" fill="{deep}"/>'
                f'<rect x="-41" y="-31" width="82" height="57" rx="27" fill="url(#t)"/>'
                f'<rect x="-41" y="-31" width="82" height="57" rx="27" fill="url(#glow)"/>'
                f'<rect x="-32" y="-23" width="64" height="41" rx="20" fill="{deep}" opacity=".5"/>'
                f'<rect x="-31" y="-18" width="62" height="36" rx="18" fill="#fff" opacity=".9"/>'
                f'<path d="M-25 10q-2-4 0-8" stroke="{light}" stroke-width="3" fill="none" stroke-linecap="round" opacity=".7"/>'
                + emblem_carved(i, base, deep, 0, 1, 1.25) +
                '<path d="M-32-25q5-5 14-5" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".85"/>')
        svg(f"target_{name}", f, "-46 -36 92 76", body, 2, defs)
    # The liquid soap's dish: the pink dish, with the pump bottle in place of the flower.
    name, light, base, side, deep = COLOURS[4]
    defs = GLOW + shade_grad("t", light, base)
    body = (f'<rect x="-41" y="-24" width="82" height="58" rx="27" fill="{deep}"/>'
            f'<rect x="-41" y="-31" width="82" height="57" rx="27" fill="url(#t)"/>'
            f'<rect x="-41" y="-31" width="82" height="57" rx="27" fill="url(#glow)"/>'
            f'<rect x="-32" y="-23" width="64" height="41" rx="20" fill="{deep}" opacity=".5"/>'
            f'<rect x="-31" y="-18" width="62" height="36" rx="18" fill="#fff" opacity=".9"/>'
            f'<g fill="{base}" stroke="{deep}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round">'
            '<rect x="-9" y="-5" width="18" height="18" rx="6"/><rect x="-3.5" y="-11" width="7" height="6" rx="1.5"/>'
            '<path d="M-3.5-11h11v3.5" fill="none"/></g>'
            '<circle cx="-3" cy="3" r="2.2" fill="#fff" opacity=".8"/>'
            '<path d="M-32-25q5-5 14-5" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".85"/>')
    svg("target_liquid", f, "-46 -36 92 76", body, 2, defs)
    svg("target_shadow", f, "-56 -30 112 80", shadow_ellipse(3, 22, 40, 12, ".3"), 1, SOFT)
    svg("target_glow", f, "-50 -40 100 80",
        '<defs><radialGradient id="g"><stop stop-color="#fff" stop-opacity=".9"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
        '<ellipse rx="46" ry="34" fill="url(#g)"/>', 2)


# ---------------------------------------------------------------- holes, teleport, one-way

def flat_pieces():
    f = "floor"
    crack = ('<g fill="none" stroke="#5d86a3" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round" opacity="{o}">'
             '<path d="{d}"/></g>')
    small = "M-22-18-10-8-8 2 3 4 10-6 8-16M3 4 8 14 20 16M8 14 0 22M-8 2-18 10"
    big = small + "M-34-26-22-18M20 16 34 29M0 22-1 36M-18 10-36 12M10-6 32-8M8-16 18-34"
    # Closed hole: a weak tile, its crack plain to see; lies flat on any floor.
    svg("hole_closed", f, "-44 -44 88 88",
        '<rect x="-38" y="-38" width="76" height="76" rx="9" fill="#5d86a3" opacity=".08"/>'
        + crack.format(w=3.2, o=".75", d=small)
        + crack.format(w=1.4, o=".9", d=small).replace("#5d86a3", "#fff").replace("<path", '<path transform="translate(-1 -1.2)"'), 2)
    svg("hole_cracking", f, "-44 -44 88 88",
        '<rect x="-38" y="-38" width="76" height="76" rx="9" fill="#5d86a3" opacity=".12"/>'
        + crack.format(w=3.6, o=".85", d=big), 2)
    defs = ('<radialGradient id="deep" cy=".45"><stop stop-color="#0e1d5c"/><stop offset=".65" stop-color="#1c4688"/>'
            '<stop offset="1" stop-color="#2f74b6"/></radialGradient>')
    rim = "M-36-28-16-38-3-31 17-39 37-25 32-6 39 13 28 35 6 32-12 39-35 28-31 6-39-9Z"
    inner = "M-33-20-16-29-3-22 17-30 33-18 30-6 36 13 26 32 6 28-12 35-32 25-29 6-35-7Z"
    svg("hole_open", f, "-44 -44 88 88",
        f'<path d="{rim}" fill="#a4c2d4"/><path d="{rim}" fill="none" stroke="#fff" stroke-width="2" opacity=".6"/>'
        f'<path d="{inner}" fill="url(#deep)"/>'
        '<g fill="none" stroke="#6fb3e8" stroke-width="2.4" stroke-linecap="round" opacity=".8">'
        '<path d="M-14 12q8-5 16 0t16 0"/><path d="M-6 22q5-3 10 0"/></g>'
        '<g fill="#fff" opacity=".5"><circle cx="12" cy="-4" r="2.4"/><circle cx="-8" cy="4" r="1.6"/></g>', 2, defs)
    svg("hole_shard", f, "-12 -10 24 20",
        '<path d="M-8-4 1-7 9-2 5 5-6 5Z" fill="#d7e8f0"/><path d="M-8-4 1-7 9-2 5 5-6 5Z" fill="none" stroke="#7fa6bd" stroke-width="1.6" stroke-linejoin="round"/>'
        '<path d="M-6 5 5 5 4 7-5 7Z" fill="#7fa6bd"/>', 2)
    svg("hole_splash", f, "-40 -40 80 80",
        '<g fill="#cfeeff"><circle cx="-20" cy="-6" r="5"/><circle cx="18" cy="-10" r="6"/><circle cx="0" cy="-22" r="4"/>'
        '<circle cx="-10" cy="-24" r="2.6"/><circle cx="24" cy="8" r="3"/></g>'
        '<ellipse rx="30" ry="20" fill="none" stroke="#cfeeff" stroke-width="3" opacity=".8"/>', 2)
    # Teleport: a bath drain with a swirling purple whirlpool.
    defs = ('<radialGradient id="whirl"><stop stop-color="#2a1470"/><stop offset=".6" stop-color="#6b46e5"/>'
            '<stop offset="1" stop-color="#b79cff"/></radialGradient>'
            '<linearGradient id="rim" x2="0" y2="1"><stop stop-color="#ffffff"/><stop offset="1" stop-color="#c9d6ec"/></linearGradient>')
    svg("teleport_base", f, "-44 -44 88 88",
        '<circle cy="3" r="39" fill="#7f93b3"/><circle r="39" fill="url(#rim)"/>'
        '<circle r="31" fill="url(#whirl)"/>'
        '<path d="M-26-16a30 30 0 0 1 16-12" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>'
        '<g fill="#aab6cf"><circle cx="0" cy="-35" r="1.6"/><circle cx="35" cy="0" r="1.6"/><circle cx="0" cy="35" r="1.6"/><circle cx="-35" cy="0" r="1.6"/></g>', 2, defs)
    svg("teleport_swirl", f, "-32 -32 64 64",
        '<path d="M2 0a4 4 0 1 0-7 3 9 9 0 1 0 1-13A16 16 0 1 0 19 4 22 22 0 0 0-2-22" fill="none" stroke="#e9ddff" stroke-width="3.5" stroke-linecap="round"/>'
        '<path d="M-2 0a4 4 0 1 0 7-3 9 9 0 1 0-1 13A16 16 0 1 0-19-4" fill="none" stroke="#cbb6ff" stroke-width="2" stroke-linecap="round" opacity=".7"/>', 2)
    svg("teleport_flash", f, "-44 -44 88 88",
        '<defs><radialGradient id="g"><stop stop-color="#fff"/><stop offset=".5" stop-color="#e4d6ff" stop-opacity=".8"/>'
        '<stop offset="1" stop-color="#b79cff" stop-opacity="0"/></radialGradient></defs><circle r="42" fill="url(#g)"/>', 2)
    svg("teleport_sparkle", f, "-10 -10 20 20",
        '<path d="M0-9Q1-1 9 0 1 1 0 9-1 1-9 0-1-1 0-9Z" fill="#e9ddff"/>', 4)
    # One-way tile: a flat water channel; the chevrons are a picture of their own, turned by frame.
    defs = ('<linearGradient id="ch" x2="0" y2="1"><stop stop-color="#7fdcf7"/><stop offset="1" stop-color="#3cb8e6"/></linearGradient>')
    svg("oneway_tile", f, "-44 -44 88 88",
        '<rect x="-39" y="-37" width="78" height="78" rx="13" fill="#1d8fc9"/>'
        '<rect x="-39" y="-39" width="78" height="76" rx="13" fill="#2aa3d8"/>'
        '<rect x="-35" y="-34" width="70" height="68" rx="10" fill="url(#ch)"/>'
        '<path d="M-28-22q2-6 8-7" fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round" opacity=".8"/>', 2, defs)
    svg("oneway_chevrons", f, "-30 -30 60 60",
        '<g fill="none" stroke-linecap="round" stroke-linejoin="round">'
        '<path d="M-17 21 0 4 17 21" stroke="#1d7fb8" stroke-width="9" opacity=".35" transform="translate(0 2)"/>'
        '<path d="M-17 21 0 4 17 21" stroke="#fff" stroke-width="8" opacity=".55"/>'
        '<path d="M-17-3 0-20 17-3" stroke="#1d7fb8" stroke-width="9" opacity=".35" transform="translate(0 2)"/>'
        '<path d="M-17-3 0-20 17-3" stroke="#fff" stroke-width="8"/></g>', 2)
    svg("oneway_ripple", f, "-36 -36 72 72",
        '<g fill="none" stroke="#fff" stroke-linecap="round"><path d="M-22-6q11-10 22 0t22 0" stroke-width="3" opacity=".8"/>'
        '<path d="M-14 8q7-6 14 0t14 0" stroke-width="2.4" opacity=".6"/></g>', 2)


# ---------------------------------------------------------------- secret

def secret():
    f = "secret"
    defs = ('<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#fff2a8"/><stop offset=".5" stop-color="#ffc93c"/>'
            '<stop offset="1" stop-color="#f29a1d"/></linearGradient>')
    starp = "M0-30 8.8-10.4 30-8.4 14-6.4 18.4 27 0 16.6-18.4 27-14 6.4-30-8.4-8.8-10.4Z"
    starp = "M0-30 9-11 30-9 14 5 19 27 0 17-19 27-14 5-30-9-9-11Z"
    body = (f'<path d="{starp}" fill="#d77d14" transform="translate(0 4)" stroke="#d77d14" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="{starp}" fill="url(#gold)" stroke="#ffd24d" stroke-width="6" stroke-linejoin="round"/>'
            '<path d="M-6-16 0-26" stroke="#fff" stroke-width="4" stroke-linecap="round"/>'
            f'<g fill="{INK}"><ellipse cx="-6" cy="0" rx="2.8" ry="3.6"/><ellipse cx="6" cy="0" rx="2.8" ry="3.6"/></g>'
            f'<path d="M-4 7q4 4 8 0" fill="none" stroke="{INK}" stroke-width="2.4" stroke-linecap="round"/>'
            '<g fill="#ff9f6b" opacity=".6"><ellipse cx="-12" cy="6" rx="3.5" ry="2.2"/><ellipse cx="12" cy="6" rx="3.5" ry="2.2"/></g>')
    svg("secret_star", f, "-36 -36 72 72", body, 3, defs)
    svg("secret_shadow", f, "-40 -20 80 40", shadow_ellipse(2, 0, 24, 7, ".3"), 1, SOFT)
    svg("secret_burst", f, "-60 -60 120 120",
        '<defs><radialGradient id="g"><stop stop-color="#fff7c2"/><stop offset="1" stop-color="#ffd34d" stop-opacity="0"/></radialGradient></defs>'
        '<circle r="56" fill="url(#g)"/>'
        + ''.join(f'<path d="M0-8 4-50 0-56-4-50Z" fill="#fff3a0" opacity=".8" transform="rotate({a})"/>' for a in range(0, 360, 45)), 2)
    # The display at the top of the play screen: a bubble holding the found star.
    defs2 = ('<radialGradient id="film"><stop offset=".6" stop-color="#fff" stop-opacity=".18"/>'
             '<stop offset=".88" stop-color="#ffe9a8" stop-opacity=".55"/><stop offset="1" stop-color="#fff" stop-opacity=".95"/></radialGradient>')
    svg("secret_display_bubble", f, "-44 -44 88 88",
        '<circle r="40" fill="#0b2f66" opacity=".16" transform="translate(2 4)"/>'
        '<circle r="40" fill="url(#film)"/><path d="M-28-12a30 30 0 0 1 16-16" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>', 2, defs2)


# ---------------------------------------------------------------- brush, paper roll, dust

def brush():
    f = "brush"
    wood = ('<linearGradient id="wt" x2="0" y2="1"><stop stop-color="#f4b878"/><stop offset=".6" stop-color="#e39a52"/>'
            '<stop offset="1" stop-color="#e39a52"/></linearGradient>')
    # Vertical sweeps (north and south): the broad side faces the way it sweeps.
    bristles = ''.join(f'M{x} 6v22' for x in range(-27, 30, 9))
    svg("brush_vertical", f, "-46 -40 92 80",
        '<rect x="-35" y="2" width="70" height="28" rx="7" fill="#ffe9a8"/>'
        f'<path d="{bristles}" stroke="#d9ad4e" stroke-width="2.5" stroke-linecap="round"/>'
        '<rect x="-35" y="22" width="70" height="8" rx="4" fill="#e8c56c" opacity=".7"/>'
        '<rect x="-41" y="-26" width="82" height="38" rx="17" fill="#a5602a"/>'
        '<rect x="-41" y="-34" width="82" height="37" rx="17" fill="url(#wt)"/>'
        '<rect x="-41" y="-34" width="82" height="37" rx="17" fill="url(#glow)"/>'
        '<path d="M-22-20q20-7 44 0M-16-10q16-5 32 0" fill="none" stroke="#b9733a" stroke-width="2.5" stroke-linecap="round"/>'
        '<path d="M-31-22q3-6 10-7" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".8"/>', 2, GLOW + wood)
    # Horizontal sweeps (east and west): seen end-on, bristles out on both sides.
    bl = ''.join(f'M-22 {y}h-12M22 {y}h12' for y in range(-30, 24, 8))
    svg("brush_horizontal", f, "-46 -46 92 92",
        '<rect x="-36" y="-34" width="72" height="62" rx="9" fill="#ffe9a8"/>'
        f'<path d="{bl}" stroke="#d9ad4e" stroke-width="2.5" stroke-linecap="round"/>'
        '<rect x="-22" y="-30" width="44" height="66" rx="16" fill="#a5602a"/>'
        '<rect x="-22" y="-40" width="44" height="66" rx="16" fill="url(#wt)"/>'
        '<rect x="-22" y="-40" width="44" height="66" rx="16" fill="url(#glow)"/>'
        '<path d="M-10-24q10-4 20 0M-10-12q10-4 20 0M-10 0q10-4 20 0" fill="none" stroke="#b9733a" stroke-width="2.5" stroke-linecap="round"/>'
        '<path d="M-14-28q2-6 8-7" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".8"/>', 2, GLOW + wood)
    svg("brush_shadow", f, "-56 -40 112 90", shadow_ellipse(3, 24, 42, 13), 1, SOFT)
    svg("brush_dust", f, "-30 -20 60 40",
        '<g fill="#fff" opacity=".85"><circle cx="-14" cy="4" r="7"/><circle cx="0" cy="-2" r="9"/><circle cx="13" cy="5" r="6"/></g>'
        '<g fill="#e9f3ff"><circle cx="-6" cy="8" r="4"/><circle cx="8" cy="9" r="3.5"/></g>', 2)
    svg("glitter", f, "-12 -12 24 24",
        '<path d="M0-11Q1.3-1.3 11 0 1.3 1.3 0 11-1.3 1.3-11 0-1.3-1.3 0-11Z" fill="#ffc93c"/>'
        '<path d="M0-5Q.6-.6 5 0 .6.6 0 5-.6.6-5 0-.6-.6 0-5Z" fill="#fff8d6"/>', 4)


def paper_roll():
    f = "tpaper"
    defs = ('<linearGradient id="pr" x2="1"><stop stop-color="#ffffff"/><stop offset=".55" stop-color="#eceaf7"/>'
            '<stop offset="1" stop-color="#c6c3e0"/></linearGradient>')
    svg("tpaper_roll", f, "-40 -44 80 90",
        '<path d="M-30-20v38a30 14 0 0 0 60 0v-38z" fill="url(#pr)"/>'
        '<path d="M-30-20v38a30 14 0 0 0 60 0v-38" fill="none" stroke="#a3a1c8" stroke-width="2"/>'
        '<path d="M-8-6v37" stroke="#a3a1c8" stroke-width="2" stroke-dasharray="3 4"/>'
        '<path d="M-8 31q6 3 12 2v-12q-6 1-12-2Z" fill="#fff" stroke="#a3a1c8" stroke-width="1.6"/>'
        '<ellipse cy="-20" rx="30" ry="15" fill="#fff" stroke="#a3a1c8" stroke-width="2"/>'
        '<ellipse cy="-20" rx="20" ry="9.5" fill="none" stroke="#e4e2f2" stroke-width="1.5"/>'
        '<ellipse cy="-20" rx="11" ry="5.5" fill="#c9965f"/><ellipse cy="-19" rx="8" ry="3.5" fill="#7a5530"/>'
        '<path d="M-24-6v16" stroke="#fff" stroke-width="4" stroke-linecap="round"/>', 2, defs)
    svg("tpaper_shadow", f, "-56 -30 112 80", shadow_ellipse(3, 24, 36, 12), 1, SOFT)


def dust():
    f = "dust"
    fluff = ("M0-31 7-24 16-29 18-19 28-19 25-9 33-3 26 3 31 13 21 15 20 25 10 22 3 29-4 22-14 27-17 18"
             "-28 17-25 8-33 1-26-5-30-15-20-17-18-27-8-24Z")
    defs = ('<radialGradient id="fz" cx=".4" cy=".35" r=".7"><stop stop-color="#a39bc2"/><stop offset=".7" stop-color="#7b7099"/>'
            '<stop offset="1" stop-color="#5d5378"/></radialGradient>')
    base = (f'<g stroke-linejoin="round"><path d="{fluff}" fill="#5d5378" stroke="#5d5378" stroke-width="5"/>'
            f'<path d="{fluff}" fill="url(#fz)" transform="scale(.86) translate(-1 -2)"/></g>'
            '<ellipse cx="-9" cy="-14" rx="8" ry="4.5" fill="#c2bade" opacity=".8"/>'
            '<g fill="#5d5378"><ellipse cx="-11" cy="29" rx="6" ry="3.5"/><ellipse cx="11" cy="29" rx="6" ry="3.5"/></g>')
    svg("dust_body", f, "-40 -38 80 74", base, 3, defs)
    lids = lambda d, w=3: (f'<path d="{d}" fill="none" stroke="#251c42" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')
    svg("dust_face_sleep", f, "-24 -14 48 28",
        lids("M-16-2q5 5 10 0M6-2q5 5 10 0") + '<ellipse cy="9" rx="3.2" ry="3.6" fill="#251c42"/>', 4)
    svg("dust_face_breath", f, "-24 -14 48 28",
        lids("M-16-2q5 5 10 0M6-2q5 5 10 0") + '<ellipse cy="9" rx="2.4" ry="2.4" fill="#251c42"/>', 4)
    svg("dust_face_peek", f, "-24 -14 48 28",
        '<ellipse cx="11" cy="-1" rx="6" ry="6.5" fill="#fff"/><circle cx="10" cy="0" r="3.2" fill="#251c42"/>'
        + lids("M-16-2q5 5 10 0") + lids("M-4 9q4-2 8 0", 2.6), 4)
    svg("dust_face_grumpy", f, "-24 -18 48 34",
        '<g fill="#fff"><ellipse cx="-10" cy="0" rx="6.5" ry="6"/><ellipse cx="10" cy="0" rx="6.5" ry="6"/></g>'
        '<g fill="#251c42"><circle cx="-9" cy="1.5" r="3.4"/><circle cx="9" cy="1.5" r="3.4"/></g>'
        + lids("M-17-6q7-1 12 2M17-6q-7-1-12 2M-5 11q5-4 10 0", 3), 4)
    svg("dust_face_angry", f, "-24 -20 48 38",
        '<g fill="#fff"><ellipse cx="-10" cy="0" rx="7" ry="6.5"/><ellipse cx="10" cy="0" rx="7" ry="6.5"/></g>'
        '<g fill="#251c42"><circle cx="-8" cy="2" r="3.6"/><circle cx="8" cy="2" r="3.6"/></g>'
        + lids("M-18-10 -4-3M18-10 4-3", 3.6)
        + '<path d="M-7 14q7-8 14 0Z" fill="#251c42" stroke="#251c42" stroke-width="2" stroke-linejoin="round"/>', 4)
    svg("dust_face_scared", f, "-24 -18 48 34",
        '<g fill="#fff"><ellipse cx="-10" cy="-1" rx="7" ry="8"/><ellipse cx="10" cy="-1" rx="7" ry="8"/></g>'
        '<g fill="#251c42"><circle cx="-10" cy="-1" r="2.4"/><circle cx="10" cy="-1" r="2.4"/></g>'
        '<ellipse cy="11" rx="3.5" ry="4.5" fill="#251c42"/>', 4)
    svg("dust_z", f, "-10 -10 20 20",
        '<path d="M-5-5h10L-5 5h10" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
        '<path d="M-5-5h10L-5 5h10" fill="none" stroke="#5d5378" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>', 4)
    svg("dust_steam", f, "-12 -12 24 24",
        '<g fill="#ff7b8a" stroke="#fff" stroke-width="1.6"><circle cx="-4" cy="2" r="5"/><circle cx="4" cy="-3" r="6"/></g>', 4)
    svg("dust_anger", f, "-12 -12 24 24",
        '<path d="M-9-3q6 0 6-6M3-9q0 6 6 6M9 3q-6 0-6 6M-3 9q0-6-6-6" fill="none" stroke="#ff4f6a" stroke-width="3.4" stroke-linecap="round"/>', 4)
    svg("dust_question", f, "-10 -14 20 28",
        '<path d="M-5-6q0-6 5-6t5 5q0 4-5 6v3" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>'
        '<path d="M-5-6q0-6 5-6t5 5q0 4-5 6v3" fill="none" stroke="#5d5378" stroke-width="3" stroke-linecap="round"/>'
        '<circle cy="9" r="2.6" fill="#5d5378" stroke="#fff" stroke-width="1.5"/>', 4)
    svg("dust_poke_lines", f, "-40 -40 80 80",
        '<g fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round" opacity=".9">'
        '<path d="M-34-10q-4 10 0 20M34-10q4 10 0 20M-26-26l-6-6M26-26l6-6"/></g>', 2)
    svg("dust_clean_cloud", f, "-46 -40 92 80",
        '<g fill="#fff"><circle cx="-18" cy="6" r="16"/><circle cx="2" cy="-8" r="20"/><circle cx="20" cy="6" r="15"/><circle cx="0" cy="12" r="14"/></g>'
        '<g fill="#dff2ff"><circle cx="-20" cy="14" r="8"/><circle cx="18" cy="14" r="8"/></g>'
        '<g fill="#fff" stroke="#cfe6ff" stroke-width="1.5"><circle cx="-30" cy="-18" r="5"/><circle cx="30" cy="-20" r="4"/></g>', 2)
    svg("dust_shadow", f, "-50 -24 100 48", shadow_ellipse(2, 0, 30, 9, ".32"), 1, SOFT)


# ---------------------------------------------------------------- trail, bubble, hint arrow, banner

def small_fx():
    f = "fx"
    # A wet soapy streak, one cell long, pointing north (-y) from its cell's centre.
    # The band fades at its sides, and its streaks run on from one cell's piece to the next.
    band = ('<linearGradient id="s" x2="1"><stop stop-color="#8fd3ee" stop-opacity="0"/>'
            '<stop offset=".22" stop-color="#8fd3ee" stop-opacity=".45"/><stop offset=".78" stop-color="#8fd3ee" stop-opacity=".45"/>'
            '<stop offset="1" stop-color="#8fd3ee" stop-opacity="0"/></linearGradient>')
    svg("trail_segment", f, "-34 -90 68 92",
        '<rect x="-30" y="-88" width="60" height="88" fill="url(#s)"/>'
        '<g stroke="#fff" stroke-opacity=".95"><path d="M-13-88v88" stroke-width="4.5"/><path d="M12-88v88" stroke-width="3"/></g>'
        '<g fill="none" stroke="#6fc1e3" stroke-width="1.8"><circle cx="-21" cy="-40" r="3.5"/><circle cx="21" cy="-72" r="2.6"/><circle cx="1" cy="-20" r="2"/></g>'
        '<g fill="#fff"><circle cx="-22" cy="-41" r="1"/><circle cx="20" cy="-73" r=".8"/></g>', 2, band)
    svg("trail_segment_b", f, "-34 -90 68 92",
        '<rect x="-30" y="-88" width="60" height="88" fill="url(#s)"/>'
        '<g stroke="#fff" stroke-opacity=".95"><path d="M-13-88v88" stroke-width="4.5"/><path d="M12-88v88" stroke-width="3"/></g>'
        '<g fill="none" stroke="#6fc1e3" stroke-width="1.8"><circle cx="22" cy="-30" r="3"/><circle cx="-22" cy="-66" r="2.4"/><circle cx="-1" cy="-52" r="2.6"/></g>'
        '<g fill="#fff"><circle cx="21" cy="-31" r=".9"/><circle cx="-2" cy="-53" r=".8"/></g>', 2, band)
    svg("trail_start", f, "-34 -2 68 34",
        '<path d="M-30 0h60v4a30 26 0 0 1-60 0Z" fill="url(#s)"/>'
        '<g stroke="#fff" stroke-linecap="round" stroke-opacity=".95"><path d="M-13 0v12" stroke-width="4.5"/><path d="M12 0v7" stroke-width="3"/></g>', 2, band)
    defs = ('<radialGradient id="film"><stop offset=".55" stop-color="#fff" stop-opacity=".06"/>'
            '<stop offset=".84" stop-color="#ffd0f2" stop-opacity=".45"/><stop offset=".94" stop-color="#bfe8ff" stop-opacity=".7"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity=".95"/></radialGradient>')
    svg("bubble", f, "-22 -22 44 44",
        '<circle r="20" fill="url(#film)"/><path d="M-13-5a14 14 0 0 1 9-9" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round"/>'
        '<circle cx="9" cy="10" r="2" fill="#fff" opacity=".7"/>', 3, defs)
    svg("bubble_pop", f, "-26 -26 52 52",
        '<g stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".9">'
        '<path d="M0-14v-8M10-10l5-5M14 0h8M10 10l5 5M0 14v8M-10 10l-5 5M-14 0h-8M-10-10l-5-5"/></g>', 3)
    # The hint arrow: a chunky golden arrow pointing north, bobbing ahead of the soap.
    gold = ('<linearGradient id="ag" x2="0" y2="1"><stop stop-color="#fff3a0"/><stop offset=".6" stop-color="#ffc93c"/>'
            '<stop offset="1" stop-color="#f7a21b"/></linearGradient>')
    arrow = "M0-40 30-8H13V26Q13 32 7 32H-7Q-13 32-13 26V-8H-30Z"
    svg("hint_arrow", f, "-40 -48 80 90",
        f'<path d="{arrow}" fill="#b65e0c" stroke="#b65e0c" stroke-width="9" stroke-linejoin="round" transform="translate(0 4)" opacity=".55"/>'
        f'<path d="{arrow}" fill="#fff" stroke="#fff" stroke-width="10" stroke-linejoin="round"/>'
        f'<path d="{arrow}" fill="url(#ag)" stroke="#f7a21b" stroke-width="2" stroke-linejoin="round"/>'
        '<path d="M-4-28 -18-13" stroke="#fff" stroke-width="4.5" stroke-linecap="round" opacity=".9"/>', 2, gold)
    svg("hint_ring", f, "-54 -54 108 108",
        '<circle r="46" fill="none" stroke="#fff" stroke-width="7" opacity=".75"/>'
        '<circle r="46" fill="none" stroke="#ffc93c" stroke-width="3.5" stroke-dasharray="10 9" stroke-linecap="round"/>', 2)
    # The level-name banner: a foam cloud that the numbers sit on.
    svg("banner_cloud", f, "-170 -60 340 120",
        '<g fill="#0b2f66" opacity=".18" transform="translate(4 8)"><circle cx="-100" cy="6" r="40"/><circle cx="-40" cy="-8" r="52"/>'
        '<circle cx="36" cy="-6" r="52"/><circle cx="102" cy="8" r="38"/><rect x="-130" y="0" width="260" height="42" rx="21"/></g>'
        '<g fill="#c9ecfa"><circle cx="-100" cy="10" r="40"/><circle cx="-40" cy="-4" r="52"/>'
        '<circle cx="36" cy="-2" r="52"/><circle cx="102" cy="12" r="38"/><rect x="-130" y="4" width="260" height="42" rx="21"/></g>'
        '<g fill="#fff"><circle cx="-100" cy="4" r="37"/><circle cx="-40" cy="-10" r="49"/>'
        '<circle cx="36" cy="-8" r="49"/><circle cx="102" cy="6" r="35"/><rect x="-130" y="-2" width="260" height="40" rx="20"/></g>'
        '<path d="M-122-8a36 36 0 0 1 18-24M-64-46a48 48 0 0 1 26-10" fill="none" stroke="#fff" stroke-width="0"/>'
        '<g fill="none" stroke="#bfe8fb" stroke-width="3" stroke-linecap="round"><path d="M-70 30q10 4 20 0M60 30q10 4 20 0"/></g>', 2)
    # The badge telling that a level carries its solution: a light bulb on a round button.
    svg("hint_badge", f, "-40 -44 80 88",
        '<circle cy="5" r="32" fill="#b9dcee"/><circle r="32" fill="#fff"/><circle r="26" fill="#ffb020"/>'
        '<circle r="26" fill="url(#shade)"/>'
        '<path d="M-9 6q-9-6-9-15a18 18 0 0 1 36 0q0 9-9 15v5h-18Z" fill="#fff6c4" stroke="#fff" stroke-width="2"/>'
        '<rect x="-8" y="12" width="16" height="6" rx="3" fill="#fff"/>'
        '<path d="M-20-16a26 26 0 0 1 12-8" fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/>', 2, SHADE)
    # The selection: four round corners that frame the chosen cell.
    corners = "".join(f'<path d="M-40-18v-10q0-12 12-12h10" transform="rotate({a})"/>' for a in (0, 90, 180, 270))
    svg("selection_ring", f, "-50 -50 100 100",
        f'<g fill="none" stroke-linecap="round" stroke-linejoin="round"><g stroke="#b65e0c" stroke-width="9" opacity=".35" transform="translate(0 2)">{corners}</g>'
        f'<g stroke="#fff" stroke-width="10">{corners}</g><g stroke="#ffc93c" stroke-width="5">{corners}</g></g>', 2)
    svg("hint_pip", f, "-7 -7 14 14",
        '<circle r="5.5" fill="#fff" stroke="#ffb020" stroke-width="2"/>', 4)
    svg("takeoff_ring", f, "-60 -30 120 60",
        '<ellipse rx="52" ry="20" fill="none" stroke="#fff" stroke-width="6" opacity=".85"/>'
        '<ellipse rx="52" ry="20" fill="none" stroke="#fff3a0" stroke-width="2.5"/>', 2)


# ---------------------------------------------------------------- thumbnails

def tiny():
    f = "tiny"
    s = 36.06
    # The little board: the floor of a thumbnail, a checker of pale tiles on a round slab.
    tiles = []
    x0, y0 = -108.05 - s / 2, -144.53 - s / 2
    for y in range(9):
        for x in range(7):
            c = "#f3fbfe" if (x + y) % 2 == 0 else "#dcf0f8"
            tiles.append(f'<rect x="{x0 + x * s + 1:.2f}" y="{y0 + y * s + 1:.2f}" width="{s - 2:.2f}" height="{s - 2:.2f}" rx="4" fill="{c}"/>')
    svg("tiny_board", f, "-136 -172 272 350",
        f'<rect x="{x0 - 6:.1f}" y="{y0 - 2:.1f}" width="{7 * s + 12:.1f}" height="{9 * s + 14:.1f}" rx="14" fill="#6fa9c6"/>'
        f'<rect x="{x0 - 6:.1f}" y="{y0 - 6:.1f}" width="{7 * s + 12:.1f}" height="{9 * s + 12:.1f}" rx="14" fill="#b3d7e6"/>'
        + "".join(tiles), 2)
    for i, (name, light, base, side, deep) in enumerate(COLOURS):
        svg(f"tiny_soap_{name}", f, "-18 -18 36 36",
            f'<rect x="-15" y="-10" width="30" height="24" rx="10" fill="{deep}"/>'
            f'<rect x="-15" y="-15" width="30" height="24" rx="10" fill="{base}"/>'
            f'<rect x="-15" y="-15" width="30" height="12" rx="6" fill="{light}" opacity=".6"/>'
            f'<g fill="#fff"><ellipse cx="-5.5" cy="-4" rx="4.2" ry="4.8"/><ellipse cx="5.5" cy="-4" rx="4.2" ry="4.8"/></g>'
            f'<g fill="{INK}"><circle cx="-5" cy="-3.4" r="2.1"/><circle cx="6" cy="-3.4" r="2.1"/></g>', 4)
        svg(f"tiny_target_{name}", f, "-18 -18 36 36",
            f'<rect x="-16" y="-9" width="32" height="22" rx="10" fill="{deep}"/>'
            f'<rect x="-16" y="-12" width="32" height="22" rx="10" fill="{base}"/>'
            '<rect x="-11" y="-8" width="22" height="14" rx="7" fill="#fff" opacity=".9"/>'
            + emblem(i, base, 0, -1, 0.5), 4)
        svg(f"tiny_colorwall_{name}", f, "-18 -20 36 38",
            f'<rect x="-16" y="-10" width="32" height="28" rx="6" fill="{deep}"/>'
            f'<rect x="-16" y="-17" width="32" height="28" rx="6" fill="{base}"/>'
            f'<rect x="-16" y="-17" width="32" height="12" rx="6" fill="{light}" opacity=".55"/>'
            + emblem(i, "#fff", 0, -3, 0.7), 4)
    svg("tiny_soap_liquid", f, "-18 -18 36 36",
        '<path d="M-14 10Q-15-9-8-12H8Q15-9 14 10Q13 13 10 13H-10Q-13 13-14 10Z" fill="#ff9fdc"/>'
        '<rect x="-4" y="-17" width="8" height="6" rx="2" fill="#fff" stroke="#b7b0dc"/>'
        f'<g fill="{INK}"><circle cx="-5" cy="1" r="2"/><circle cx="5" cy="1" r="2"/></g>', 4)
    light, base, side, deep = BATHS[0]["wall"]
    svg("tiny_wall", f, "-18 -20 36 38",
        f'<rect x="-16" y="-10" width="32" height="28" rx="6" fill="{deep}"/>'
        f'<rect x="-16" y="-17" width="32" height="28" rx="6" fill="{base}"/>'
        f'<rect x="-16" y="-17" width="32" height="12" rx="6" fill="{light}" opacity=".55"/>', 4)
    svg("tiny_dust", f, "-18 -18 36 36",
        '<circle r="13" fill="#5d5378"/><circle r="10" fill="#8a80a8"/>'
        '<path d="M-6-1q2.5 2.5 5 0M1-1q2.5 2.5 5 0" fill="none" stroke="#251c42" stroke-width="1.6" stroke-linecap="round"/>', 4)
    svg("tiny_hole", f, "-18 -18 36 36",
        '<path d="M-14-11-6-15-1-12 7-15 15-10 13-2 16 5 11 14 2 13-5 16-14 11-12 2-16-4Z" fill="#1c4688" stroke="#a4c2d4" stroke-width="2"/>', 4)
    svg("tiny_teleport", f, "-18 -18 36 36",
        '<circle r="15" fill="#dfe8f5"/><circle r="11.5" fill="#6b46e5"/>'
        '<path d="M1 0a2 2 0 1 0-3 1 4 4 0 1 0 0-6A7 7 0 1 0 8 2" fill="none" stroke="#e9ddff" stroke-width="1.8" stroke-linecap="round"/>', 4)
    svg("tiny_tpaper", f, "-18 -18 36 36",
        '<path d="M-12-7v15a12 5.5 0 0 0 24 0v-15z" fill="#e4e2f2"/>'
        '<ellipse cy="-7" rx="12" ry="6" fill="#fff" stroke="#9d9cc4" stroke-width="1.2"/><ellipse cy="-7" rx="4" ry="2" fill="#a8784a"/>', 4)
    svg("tiny_brush", f, "-18 -18 36 36",
        '<rect x="-14" y="-4" width="28" height="14" rx="3" fill="#ffe9a8"/>'
        '<path d="M-10 0v9M-5 0v9M0 0v9M5 0v9M10 0v9" stroke="#d9ad4e" stroke-width="1.4"/>'
        '<rect x="-16" y="-13" width="32" height="13" rx="6" fill="#e39a52"/>', 4)
    svg("tiny_flow", f, "-18 -18 36 36",
        '<rect x="-16" y="-16" width="32" height="32" rx="6" fill="#2aa3d8"/><rect x="-13" y="-13" width="26" height="26" rx="5" fill="#7fdcf7"/>'
        '<path d="M-7 8 0 1 7 8M-7-2 0-9 7-2" fill="none" stroke="#fff" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>', 4)


# ---------------------------------------------------------------- the six bathrooms

# Where the water and the board lie: the phone (cell (0, 0) at (95.85, -919), 7 x 9 cells, water
# for every screen from 3:4 to 9:21) and the console (the board turned: 9 x 7 cells from
# (288, -624), a 16:9 screen).
LAYOUTS = [
    dict(suffix="", water=(-70, -1320, 860, 1500), cols=7, rows=9, x0=51.85, y0=-963, scale=0.5),
    dict(suffix="_console", water=(-20, -740, 1320, 760), cols=9, rows=7, x0=244, y0=-668, scale=0.5),
]

ACCENTS = {
    "bath": '<g fill="none" stroke="#9fd6ea" stroke-width="2" opacity=".7"><circle r="6"/><circle cx="10" cy="-8" r="3.5"/></g>',
    "spa": ('<g fill="#d9c2f2" opacity=".8">' + "".join(
        f'<circle cx="{5 * math.cos(a * math.pi / 2.5):.1f}" cy="{5 * math.sin(a * math.pi / 2.5):.1f}" r="3.6"/>' for a in range(5))
        + '</g><circle r="2.6" fill="#fff3b0"/>'),
    "seaside": '<g fill="#e9cf9c"><circle r="2"/><circle cx="8" cy="4" r="1.4"/><circle cx="-7" cy="6" r="1.6"/><circle cx="3" cy="-7" r="1.2"/></g>',
    "jungle": f'<g transform="scale(.7)" opacity=".55"><path d="{LEAF}" fill="#8fd3a6"/></g>',
    "night": f'<g transform="scale(.55)" opacity=".7"><path d="{STAR}" fill="#b9c2f2"/></g>',
    "workshop": "",
}


def bathrooms():
    f = "bathroom"
    for lay in LAYOUTS:
        rnd = random.Random(7)
        wx, wy, ww, wh = lay["water"]
        cols, rows, x0, y0 = lay["cols"], lay["rows"], lay["x0"], lay["y0"]
        bw, bh = cols * 88, rows * 88
        for b, bath in enumerate(BATHS):
            w0, w1, w2 = bath["water"]
            t0, t1, grout = bath["tiles"]
            side, rim = bath["slab"]
            name = bath["name"]
            defs = (f'<linearGradient id="water" x2="0" y2="1"><stop stop-color="{w0}"/><stop offset=".5" stop-color="{w1}"/>'
                    f'<stop offset="1" stop-color="{w2}"/></linearGradient>'
                    '<radialGradient id="sun" cx=".2" cy=".1" r=".6"><stop stop-color="#fff" stop-opacity=".35"/>'
                    '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
            body = f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" fill="url(#water)"/>'
            body += f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" fill="url(#sun)"/>'
            waves = []
            for _ in range(40):
                x = rnd.uniform(wx + 10, wx + ww - 60)
                y = rnd.uniform(wy + 10, wy + wh - 10)
                if y0 - 30 < y < y0 + bh + 30 and x0 - 20 < x < x0 + bw + 10:
                    continue
                wl = rnd.uniform(16, 28)
                waves.append(f"M{x:.0f} {y:.0f}q{wl / 2:.0f}-{wl / 4:.0f} {wl:.0f} 0t{wl:.0f} 0")
            body += (f'<g fill="none" stroke="{bath["ripple"]}" stroke-opacity=".16" stroke-width="5" stroke-linecap="round">'
                     f'<path d="{"".join(waves)}"/></g>')
            if name == "night":  # starlight dancing on the water, and the moon's reflection
                stars = "".join(f'<circle cx="{rnd.uniform(wx, wx + ww):.0f}" cy="{rnd.uniform(wy, wy + wh):.0f}" r="{rnd.uniform(1, 2.6):.1f}"/>'
                                for _ in range(int(ww * wh / 18000)))
                body += f'<g fill="#fff8d6" opacity=".7">{stars}</g>'
                mx, my = (640, -1060) if not lay["suffix"] else (1160, -560)
                body += (f'<g transform="translate({mx} {my})"><circle r="46" fill="#fff8d6" opacity=".18"/>'
                         '<path d="M-20-26a34 34 0 1 0 40 44 28 28 0 1 1-40-44Z" fill="#fff3b8" opacity=".85"/></g>')
            if name == "workshop":  # blueprint grid under the water
                lines = ("".join(f"M{x} {wy}V{wy + wh}" for x in range(int(wx), int(wx + ww), 44))
                         + "".join(f"M{wx} {y}H{wx + ww}" for y in range(int(wy), int(wy + wh), 44)))
                body += f'<path d="{lines}" stroke="#fff" stroke-opacity=".12" stroke-width="1.5"/>'
            svg(f"water{lay['suffix']}_{name}", f, f"{wx} {wy} {ww} {wh}", body, lay["scale"], defs)

            # The floor: tiles on a slab afloat, its soft shadow in the water.
            tile = lambda x, y, c: (f'<rect x="{x + 1.5:.2f}" y="{y + 1.5:.2f}" width="85" height="85" rx="9" fill="{c}"/>'
                                    f'<rect x="{x + 4:.2f}" y="{y + 4:.2f}" width="80" height="80" rx="7" fill="url(#glaze)"/>'
                                    f'<path d="M{x + 9:.2f} {y + 84:.2f}h70q5 0 5-5V{y + 9:.2f}" fill="none" stroke="{grout}" '
                                    'stroke-opacity=".4" stroke-width="2.5" stroke-linecap="round"/>')
            defs = ('<filter id="soft12" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="12"/></filter>'
                    + '<linearGradient id="glaze" x2="1" y2="1"><stop stop-color="#fff" stop-opacity=".7"/>'
                    '<stop offset=".5" stop-color="#fff" stop-opacity="0"/></linearGradient>')
            body = (f'<rect x="{x0 + 0.15:.2f}" y="{y0 + 32}" width="{bw + 4}" height="{bh + 3}" rx="20" fill="#0b2f66" opacity=".45" filter="url(#soft12)"/>'
                    f'<rect x="{x0 - 2.85:.2f}" y="{y0 + 17}" width="{bw + 6}" height="{bh + 4}" rx="16" fill="{side}"/>'
                    f'<rect x="{x0 - 2.85:.2f}" y="{y0 - 3}" width="{bw + 6}" height="{bh + 6}" rx="14" fill="{rim}"/>'
                    f'<path d="M{x0 + 10:.2f} {y0 + 1}h{bw - 20}" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".6"/>')
            accent = ACCENTS[name]
            for y in range(rows):
                for x in range(cols):
                    c = t0 if (x + y) % 2 == 0 else t1
                    tx, ty = x0 + x * 88, y0 + y * 88
                    body += tile(tx, ty, c)
                    if accent and (x * 5 + y * 3) % 7 == 2:
                        body += f'<g transform="translate({tx + 66:.2f} {ty + 64})">{accent}</g>'
            if name == "workshop":
                body += ('<g fill="none" stroke="#9cc3e0" stroke-width="1.2" opacity=".7">'
                         + "".join(f'<path d="M{x0 + x * 88 + 44:.2f} {y0 + 8}v{bh - 16}"/>' for x in range(cols))
                         + "".join(f'<path d="M{x0 + 8:.2f} {y0 + y * 88 + 44}h{bw - 16}"/>' for y in range(rows)) + '</g>')
            svg(f"floor{lay['suffix']}_{name}", f, f"{x0 - 16:.2f} {y0 - 22} {bw + 32} {bh + 68}", body, 1, defs)
    props()


def props():
    """The things afloat around each board: left and right of it, top and bottom corners."""
    f = "bathroom"
    foam = ('<g fill="#c9ecfa"><circle cx="-46" cy="12" r="30"/><circle cy="4" r="42"/><circle cx="50" cy="14" r="29"/></g>'
            '<g fill="#fff"><circle cx="-47" cy="6" r="27"/><circle cx="-2" cy="-3" r="39"/><circle cx="48" cy="8" r="26"/></g>'
            '<g fill="none" stroke="#fff" stroke-width="2" opacity=".9"><circle cx="30" cy="-34" r="7"/><circle cx="-30" cy="-26" r="4"/></g>')
    svg("prop_foam", f, "-80 -50 160 100", foam, 1.5)
    duck = ('<ellipse cx="0" cy="30" rx="40" ry="9" fill="#0b2f66" opacity=".22"/>'
            '<path d="M-36 8q-4-24 18-26 4-26 26-24 22 4 18 26 10-2 14 4-8 8-16 6 2 30-30 34-34 2-30-20Z" fill="#f29a1d"/>'
            '<path d="M-36 4q-4-24 18-26 4-26 26-24 22 4 18 26 10-2 14 4-8 8-16 6 2 30-30 34-34 2-30-20Z" fill="#ffc93c"/>'
            '<path d="M26-20q14-4 22 2-6 7-20 5Z" fill="#ff8a3d"/>'
            f'<circle cx="16" cy="-30" r="4.5" fill="{INK}"/><circle cx="14.6" cy="-31.6" r="1.6" fill="#fff"/>'
            '<path d="M-22 4q10 10 26 2" fill="none" stroke="#f29a1d" stroke-width="3.5" stroke-linecap="round"/>'
            '<path d="M0-40q6-6 14-4" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".85"/>')
    svg("prop_duck", f, "-50 -56 104 96", duck, 2)
    sponge = ('<ellipse cx="4" cy="26" rx="44" ry="10" fill="#0b2f66" opacity=".22"/>'
              '<rect x="-42" y="-14" width="84" height="40" rx="12" fill="#d9a400"/>'
              '<rect x="-42" y="-24" width="84" height="40" rx="12" fill="#ffd84d"/>'
              '<rect x="-42" y="-24" width="84" height="12" rx="6" fill="#7fd36b"/>'
              '<g fill="#e0b000" opacity=".7"><circle cx="-20" cy="2" r="4"/><circle cx="6" cy="8" r="3"/><circle cx="24" cy="-2" r="4.5"/><circle cx="-4" cy="-4" r="2.5"/></g>')
    svg("prop_sponge", f, "-50 -30 100 64", sponge, 2)
    bottle = ('<ellipse cx="2" cy="48" rx="30" ry="8" fill="#0b2f66" opacity=".22"/>'
              '<rect x="-24" y="-30" width="48" height="76" rx="16" fill="#d65cb4"/>'
              '<rect x="-24" y="-34" width="48" height="76" rx="16" fill="#ff8fd8"/>'
              '<rect x="-10" y="-52" width="20" height="22" rx="5" fill="#fff"/>'
              '<rect x="-16" y="-6" width="32" height="26" rx="8" fill="#fff" opacity=".85"/>'
              + emblem(4, "#ff8fd8", 0, 7, 0.8) +
              '<path d="M-16-24q2-6 8-6" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>')
    svg("prop_bottle", f, "-34 -58 68 116", bottle, 2)
    candle = ('<ellipse cx="0" cy="30" rx="30" ry="8" fill="#0b2f66" opacity=".2"/>'
              '<ellipse cy="22" rx="28" ry="10" fill="#c9b8f0"/><rect x="-18" y="-12" width="36" height="34" rx="6" fill="#fff3fb"/>'
              '<ellipse cy="-12" rx="18" ry="6" fill="#fff"/>'
              '<path d="M0-14v-6" stroke="#5d5378" stroke-width="2"/>'
              '<path d="M0-40q8 10 0 18-8-8 0-18Z" fill="#ffc93c"/><path d="M0-34q4 6 0 10-4-4 0-10Z" fill="#fff8c4"/>'
              '<circle cy="-30" r="18" fill="#ffe38a" opacity=".22"/>')
    svg("prop_candle", f, "-34 -52 68 92", candle, 2)
    lavender = ('<g stroke="#5fa36a" stroke-width="3" stroke-linecap="round" fill="none"><path d="M0 40Q-4 0-14-40M0 40Q2 0 12-42M0 40q-2-30 0-52"/></g>'
                + "".join(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="6" fill="#a67de0" transform="rotate({r} {x} {y})"/>'
                          for x, y, r in ((-13, -36, -15), (-10, -26, -15), (-8, -16, -12), (11, -38, 15), (9, -28, 15), (7, -18, 12),
                                          (0, -48, 0), (0, -38, 0), (0, -28, 0))))
    svg("prop_lavender", f, "-24 -56 48 100", lavender, 2)
    shell = ('<ellipse cx="2" cy="26" rx="36" ry="8" fill="#0b2f66" opacity=".22"/>'
             '<path d="M-34 16Q-36-30 0-34 36-30 34 16Q0 28-34 16Z" fill="#ffb4a0"/>'
             '<path d="M-34 12Q-36-34 0-38 36-34 34 12Q0 24-34 12Z" fill="#ffd6c8"/>'
             '<g fill="none" stroke="#f08e78" stroke-width="3" stroke-linecap="round"><path d="M0 18V-34M-12 18-20-28M12 18 20-28M-24 14-32-12M24 14 32-12"/></g>'
             '<rect x="-10" y="14" width="20" height="10" rx="4" fill="#f08e78"/>')
    svg("prop_shell", f, "-42 -44 84 78", shell, 2)
    starfish = ('<ellipse cx="2" cy="30" rx="34" ry="8" fill="#0b2f66" opacity=".2"/>'
                f'<path d="{STAR}" fill="#e8703a" transform="translate(0 3) scale(3.2)" stroke="#e8703a" stroke-width="2.6" stroke-linejoin="round"/>'
                f'<path d="{STAR}" fill="#ff9a52" transform="scale(3.2)" stroke="#ff9a52" stroke-width="2.6" stroke-linejoin="round"/>'
                '<g fill="#ffd2a8"><circle cx="0" cy="-18" r="2.4"/><circle cx="0" cy="-8" r="2.4"/><circle cx="-16" cy="-6" r="2.2"/><circle cx="16" cy="-6" r="2.2"/>'
                '<circle cx="-10" cy="12" r="2.2"/><circle cx="10" cy="12" r="2.2"/></g>')
    svg("prop_starfish", f, "-42 -42 84 80", starfish, 2)
    ring = ('<ellipse cx="3" cy="10" rx="50" ry="34" fill="#0b2f66" opacity=".2"/>'
            '<ellipse rx="48" ry="32" fill="#fff"/><ellipse rx="24" ry="15" fill="#17aab8"/>'
            '<g fill="#ff5a6a"><path d="M-48-2a48 32 0 0 1 16-22l10 12a24 15 0 0 0-2 10Z"/><path d="M48 2a48 32 0 0 1-16 22l-10-12a24 15 0 0 0 2-10Z"/>'
            '<path d="M14-31a48 32 0 0 1 26 10l-14 9a24 15 0 0 0-10-3Z"/><path d="M-14 31a48 32 0 0 1-26-10l14-9a24 15 0 0 0 10 3Z"/></g>'
            '<path d="M-36-16a44 28 0 0 1 18-11" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".8"/>')
    svg("prop_lifebuoy", f, "-54 -40 110 86", ring, 2)
    leaf = ('<path d="M0 60Q-50 20-30-40 0-70 30-40 50 20 0 60Z" fill="#2f9a55"/>'
            '<path d="M0 56Q-44 18-26-36 0-62 26-36 44 18 0 56Z" fill="#4fc46f"/>'
            '<path d="M0 56V-50M0 20l-22-18M0 0l-20-22M0 20l22-18M0 0l20-22M0-22l-12-16M0-22l12-16" fill="none" stroke="#a8ec9c" stroke-width="3" stroke-linecap="round"/>')
    svg("prop_leaf", f, "-52 -72 104 136", leaf, 1.5)
    lily = ('<ellipse cx="4" cy="8" rx="46" ry="24" fill="#0b2f66" opacity=".2"/>'
            '<path d="M0 0 44-6A46 26 0 1 1 30-18Z" fill="#3fae5f"/><path d="M0-4 42-10A44 24 0 1 1 28-22Z" fill="#6bd37d"/>'
            '<g transform="translate(-8 -10)"><g fill="#ffb6e6"><ellipse cx="-8" cy="-2" rx="6" ry="12" transform="rotate(-30 -8 -2)"/>'
            '<ellipse cx="8" cy="-2" rx="6" ry="12" transform="rotate(30 8 -2)"/><ellipse cy="-6" rx="6" ry="13"/></g><circle cy="2" r="5" fill="#ffd84d"/></g>')
    svg("prop_lily", f, "-50 -40 100 76", lily, 2)
    ruler = ('<g transform="rotate(-12)"><rect x="-70" y="-10" width="140" height="26" rx="5" fill="#d99a2b"/>'
             '<rect x="-70" y="-14" width="140" height="26" rx="5" fill="#ffd66b"/>'
             + "".join(f'<path d="M{x} -14v{8 if x % 20 == 0 else 5}" stroke="#8a5a14" stroke-width="2"/>' for x in range(-60, 70, 10))
             + '</g>')
    svg("prop_ruler", f, "-78 -36 156 66", ruler, 2)
    pencil = ('<g transform="rotate(28)"><rect x="-56" y="-8" width="92" height="16" rx="3" fill="#3d8bff"/>'
              '<rect x="-56" y="-8" width="92" height="6" rx="3" fill="#81b4ff"/>'
              '<path d="M36-8 58 0 36 8Z" fill="#ffe0b0"/><path d="M52-2 58 0 52 2Z" fill="#231a4d"/>'
              '<rect x="-66" y="-8" width="12" height="16" rx="3" fill="#ff8fd8"/><rect x="-56" y="-8" width="5" height="16" fill="#c9c3e8"/></g>')
    svg("prop_pencil", f, "-66 -42 132 84", pencil, 2)
    towel = ('<ellipse cx="4" cy="30" rx="54" ry="10" fill="#0b2f66" opacity=".2"/>'
             '<path d="M-52-20q26-14 52 0t52 0v34q-26 14-52 0t-52 0Z" fill="#7fd0f0"/>'
             '<path d="M-52-26q26-14 52 0t52 0v34q-26 14-52 0t-52 0Z" fill="#b9e8fb"/>'
             '<path d="M-52-10q26-14 52 0t52 0v6q-26 14-52 0t-52 0Z" fill="#fff" opacity=".8"/>')
    svg("prop_towel", f, "-60 -44 122 84", towel, 2)
    # A cluster of bubbles to sprinkle between props.
    svg("prop_bubbles", f, "-40 -40 80 80",
        '<defs><radialGradient id="film"><stop offset=".6" stop-color="#fff" stop-opacity=".05"/>'
        '<stop offset=".86" stop-color="#ffd0f2" stop-opacity=".4"/><stop offset="1" stop-color="#fff" stop-opacity=".9"/></radialGradient></defs>'
        '<circle cx="-10" cy="6" r="20" fill="url(#film)"/><circle cx="18" cy="-14" r="12" fill="url(#film)"/><circle cx="20" cy="18" r="7" fill="url(#film)"/>'
        '<path d="M-22 0a13 13 0 0 1 8-9" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round"/>', 2)


if __name__ == "__main__":
    soap_faces()
    soap_shadow()
    liquid_soap()
    wall_pictures()
    targets()
    flat_pieces()
    secret()
    brush()
    paper_roll()
    dust()
    small_fx()
    tiny()
    bathrooms()
