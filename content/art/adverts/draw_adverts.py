#!/usr/bin/env python3
"""Draws the pictures of the help shop and the secrets shop into this folder (one SVG a picture).

Run it after changing a shape here: python3 content/art/adverts/draw_adverts.py. The symbols that
place these pictures are in content/symbols/adverts/ and are edited by hand; the buttons, panels
and the secret bubble come from the menus' pictures."""
import os

OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#231a4d"

DEFS = """
<linearGradient id="shade" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".45"/><stop offset=".45" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#1b1446" stop-opacity=".16"/></linearGradient>
<radialGradient id="pearl" cx=".38" cy=".34" r=".7"><stop stop-color="#fff"/><stop offset=".45" stop-color="#fff1b8"/><stop offset=".8" stop-color="#ffc233"/><stop offset="1" stop-color="#e08a12"/></radialGradient>
<radialGradient id="film"><stop offset=".55" stop-color="#fff" stop-opacity=".06"/><stop offset=".84" stop-color="#ffc9f2" stop-opacity=".45"/><stop offset="1" stop-color="#fff" stop-opacity=".95"/></radialGradient>
<radialGradient id="glow"><stop stop-color="#fff6c9"/><stop offset=".5" stop-color="#ffe27a" stop-opacity=".55"/><stop offset="1" stop-color="#ffe27a" stop-opacity="0"/></radialGradient>
<filter id="soft" x="-40%" y="-60%" width="180%" height="220%"><feGaussianBlur stdDeviation="4"/></filter>
"""


def svg(name, vb, body, scale=None):
    x, y, w, h = vb
    sc = f' data-scale="{scale}"' if scale is not None else ""
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}"{sc}>\n'
                f'<defs>{DEFS}</defs>\n{body}\n</svg>\n')


def secret(x, y, r):
    """The secret bubble: a golden pearl with a star in it."""
    return (f'<g transform="translate({x} {y})"><circle cy="{r*.14}" r="{r}" fill="#c77a0e" opacity=".5"/>'
            f'<circle r="{r}" fill="url(#pearl)"/>'
            f'<circle r="{r}" fill="none" stroke="#fff" stroke-opacity=".9" stroke-width="{r*.1}"/>'
            f'<path transform="scale({r/22})" d="M0-11 3.3-3.8 11-3 5.2 2.4 6.8 10 0 6.2-6.8 10-5.2 2.4-11-3-3.3-3.8Z" fill="#fff" opacity=".95"/>'
            f'<path d="M{-r*.62} {-r*.2}a{r*.7} {r*.7} 0 0 1 {r*.42} {-r*.46}" fill="none" stroke="#fff" stroke-width="{r*.13}" stroke-linecap="round"/></g>')


def bubble(x, y, r):
    return (f'<g transform="translate({x} {y})"><circle r="{r}" fill="url(#film)"/>'
            f'<path d="M{-r*.65} {-r*.25}a{r*.7} {r*.7} 0 0 1 {r*.45} {-r*.45}" fill="none" stroke="#fff" stroke-width="{max(2, r*.15)}" stroke-linecap="round"/></g>')


def soap(x, y, color, side, emblem, s=1.0):
    """A small soap seen from above and in front, smiling, lit from the top left."""
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<ellipse cy="34" rx="40" ry="9" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
            f'<rect x="-42" y="-26" width="84" height="60" rx="24" fill="{side}"/>'
            f'<rect x="-42" y="-34" width="84" height="60" rx="24" fill="{color}"/>'
            f'<rect x="-42" y="-34" width="84" height="60" rx="24" fill="url(#shade)"/>'
            f'<path d="M-30-16q2-10 14-12" fill="none" stroke="#fff" stroke-opacity=".85" stroke-width="5" stroke-linecap="round"/>'
            f'<g fill="#fff"><ellipse cx="-12" cy="-6" rx="8" ry="9"/><ellipse cx="12" cy="-6" rx="8" ry="9"/></g>'
            f'<g fill="{INK}"><circle cx="-10" cy="-4" r="4.5"/><circle cx="14" cy="-4" r="4.5"/></g>'
            f'<path d="M-8 8q8 8 16 0" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<g fill="#ff7f9c" opacity=".55"><ellipse cx="-26" cy="6" rx="6" ry="4"/><ellipse cx="26" cy="6" rx="6" ry="4"/></g>'
            f'{emblem}</g>')


# The help: a little floor of tiles with a dotted way from a soap to its dish and a glowing
# question bubble over it.
def help_way():
    tiles = []
    for row in range(3):
        for col in range(4):
            x, y = -132 + col * 66, -60 + row * 58
            tiles.append(f'<rect x="{x+3}" y="{y+3}" width="60" height="52" rx="10" fill="#e6f5fb"/>'
                         f'<rect x="{x+3}" y="{y+3}" width="60" height="24" rx="10" fill="#fff" opacity=".6"/>')
    floor = (f'<rect x="-140" y="-66" width="280" height="196" rx="22" fill="#7fb6d1"/>'
             f'<rect x="-140" y="-72" width="280" height="192" rx="22" fill="#bfe3f2"/>' + "".join(tiles))
    dish = ('<g transform="translate(99 85)"><ellipse rx="28" ry="16" fill="#d87f12" opacity=".35"/>'
            '<ellipse cy="-3" rx="26" ry="14" fill="#ffc233"/><ellipse cy="-5" rx="17" ry="8" fill="#ffe08a"/>'
            '<path transform="translate(0 -5) scale(.55)" d="M0-11 3.3-3.8 11-3 5.2 2.4 6.8 10 0 6.2-6.8 10-5.2 2.4-11-3-3.3-3.8Z" fill="#fff"/></g>')
    way = ('<path d="M-66 -30H66V72" fill="none" stroke="#fff" stroke-width="13" stroke-linecap="round" stroke-linejoin="round" opacity=".9"/>'
           '<path d="M-66 -30H66V72" fill="none" stroke="#3ccb7f" stroke-width="7" stroke-dasharray="2 16" stroke-linecap="round" stroke-linejoin="round"/>'
           '<path d="M52 58l14 16 14-16" fill="none" stroke="#3ccb7f" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    star = ('<path transform="scale(.6)" d="M0-11 3.3-3.8 11-3 5.2 2.4 6.8 10 0 6.2-6.8 10-5.2 2.4-11-3-3.3-3.8Z" fill="#fff"/>')
    hero = soap(-99, -36, "#ffc233", "#d98d12", f'<g transform="translate(28 -22)">{star}</g>', 0.72)
    question = ('<g transform="translate(-4 -122)"><circle r="58" fill="url(#glow)"/>'
                '<circle r="36" fill="#fff"/><circle r="30" fill="#ffb020"/><circle r="30" fill="url(#shade)"/>'
                f'<path d="M-10-8q0-12 11-12 12 0 12 11 0 8-9 11-3 1-3 6v3" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'
                '<circle cy="19" r="4.5" fill="#fff"/></g>')
    sparkles = ('<g fill="#ffc93c"><path transform="translate(-120 -128) scale(1.2)" d="M0-9Q1-1 9 0 1 1 0 9-1 1-9 0-1-1 0-9Z"/>'
                '<path transform="translate(118 -96)" d="M0-9Q1-1 9 0 1 1 0 9-1 1-9 0-1-1 0-9Z"/></g>')
    return floor + dish + way + hero + question + sparkles


svg("shop_help_way", (-150, -184, 300, 324), help_way())


# The reward: a heap of secret bubbles spilling from a soap dish, with soap bubbles around.
def secret_heap():
    dish = ('<ellipse cy="70" rx="130" ry="26" fill="#0b2f66" opacity=".28" filter="url(#soft)"/>'
            '<path d="M-124 26q0 50 124 50t124-50z" fill="#2ea7c9"/>'
            '<ellipse cy="26" rx="124" ry="30" fill="#57cbe8"/><ellipse cy="22" rx="104" ry="20" fill="#8fe0f2"/>'
            '<path d="M-98 38q20 16 60 20" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="6" stroke-linecap="round"/>')
    pearls = [(-62, 4, 30), (62, 6, 30), (0, 12, 34), (-30, -40, 32), (34, -38, 33), (2, -86, 36)]
    heap = "".join(secret(x, y, r) for x, y, r in pearls)
    extras = bubble(-112, -70, 16) + bubble(118, -104, 22) + bubble(96, -150, 10) + bubble(-86, -132, 12)
    glints = ('<g fill="#ffc93c"><path transform="translate(-128 -20) scale(1.3)" d="M0-9Q1-1 9 0 1 1 0 9-1 1-9 0-1-1 0-9Z"/>'
              '<path transform="translate(70 -130)" d="M0-9Q1-1 9 0 1 1 0 9-1 1-9 0-1-1 0-9Z"/></g>')
    return '<circle cy="-40" r="130" fill="url(#glow)" opacity=".8"/>' + dish + heap + extras + glints


svg("shop_secret_heap", (-150, -176, 300, 280), secret_heap())


# The "+5" tag of the reward: a ribbon the number sits on.
svg("shop_reward_tag", (-66, -34, 132, 72),
    '<rect x="-60" y="-22" width="120" height="56" rx="28" fill="#2a8f57"/>'
    '<rect x="-60" y="-28" width="120" height="56" rx="28" fill="#3ccb7f"/>'
    '<rect x="-60" y="-28" width="120" height="56" rx="28" fill="url(#shade)"/>'
    '<path d="M-44-12q4-8 16-9" fill="none" stroke="#fff" stroke-opacity=".8" stroke-width="4.5" stroke-linecap="round"/>', scale=3)

# The video sign on the watch buttons: a little screen with a play triangle.
svg("shop_icon_video", (-30, -26, 60, 52),
    '<rect x="-26" y="-19" width="52" height="40" rx="10" fill="#fff"/>'
    '<rect x="-20" y="-13" width="40" height="28" rx="6" fill="#8d6bff"/>'
    '<path d="M-6-7 9 1-6 9Z" fill="#fff"/>'
    '<path d="M-10 21h20" stroke="#fff" stroke-width="5" stroke-linecap="round"/>', scale=4)
