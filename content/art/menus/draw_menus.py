#!/usr/bin/env python3
"""Draws the pictures of the menus and campaign screens into this folder (one SVG a picture).

Run it after changing a shape here: python3 content/art/menus/draw_menus.py. The symbols that place
these pictures are in content/symbols/menus/ and are edited by hand."""
import math
import os
import re
OUT = os.path.dirname(os.path.abspath(__file__))
INK = "#231a4d"
COL = {"blue": "#3d8bff", "green": "#3ccb7f", "yellow": "#ffb020", "red": "#ff5a6a",
       "pink": "#ff8fd8", "purple": "#8d6bff", "grey": "#9aa9c2", "aqua": "#2ec4e6"}

DEFS = """
<linearGradient id="shade" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".45"/><stop offset=".45" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#1b1446" stop-opacity=".16"/></linearGradient>
<linearGradient id="glaze" x2="1" y2="1"><stop stop-color="#fff" stop-opacity=".7"/><stop offset=".5" stop-color="#fff" stop-opacity="0"/></linearGradient>
<radialGradient id="film"><stop offset=".55" stop-color="#fff" stop-opacity=".06"/><stop offset=".84" stop-color="#ffc9f2" stop-opacity=".45"/><stop offset="1" stop-color="#fff" stop-opacity=".95"/></radialGradient>
<radialGradient id="pearl" cx=".38" cy=".34" r=".7"><stop stop-color="#fff"/><stop offset=".45" stop-color="#fff1b8"/><stop offset=".8" stop-color="#ffc233"/><stop offset="1" stop-color="#e08a12"/></radialGradient>
<filter id="soft" x="-40%" y="-60%" width="180%" height="220%"><feGaussianBlur stdDeviation="4"/></filter>
<filter id="softer" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="10"/></filter>
"""

def svg(name, vb, body, scale=None, extra_defs=""):
    x, y, w, h = vb
    sc = f' data-scale="{scale}"' if scale is not None else ""
    s = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}"{sc}>\n'
         f'<defs>{DEFS}{extra_defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(s)

def disc(color, r=47):
    """A round button as on the play screen: white rim over a pale side, coloured face, gleam."""
    return (f'<ellipse cy="{r-3}" rx="{r-5}" ry="11" fill="#0b2f66" opacity=".4" filter="url(#soft)"/>'
            f'<circle cy="6" r="{r}" fill="#b9dcee"/><circle r="{r}" fill="#fff"/>'
            f'<circle r="{r-7}" fill="{color}"/><circle r="{r-7}" fill="url(#shade)"/>'
            f'<path d="M{-(r-17)} -12a{r-15} {r-15} 0 0 1 18 -18" fill="none" stroke="#fff" stroke-opacity=".8" stroke-width="4.5" stroke-linecap="round"/>')

def pill(color, w, h=100):
    r = h / 2
    x = -w / 2
    return (f'<rect x="{x+8}" y="{r-14}" width="{w-16}" height="22" rx="11" fill="#0b2f66" opacity=".4" filter="url(#soft)"/>'
            f'<rect x="{x}" y="{-r+6}" width="{w}" height="{h}" rx="{r}" fill="#b9dcee"/>'
            f'<rect x="{x}" y="{-r}" width="{w}" height="{h}" rx="{r}" fill="#fff"/>'
            f'<rect x="{x+7}" y="{-r+7}" width="{w-14}" height="{h-14}" rx="{r-7}" fill="{color}"/>'
            f'<rect x="{x+7}" y="{-r+7}" width="{w-14}" height="{h-14}" rx="{r-7}" fill="url(#shade)"/>'
            f'<path d="M{x+22} {-8}q2 -{r-22} {r-4} -{r-20}" fill="none" stroke="#fff" stroke-opacity=".8" stroke-width="4.5" stroke-linecap="round"/>')

def panel(w, h, face="#f6fbff", rim="#b3d7e6", side="#6fa9c6"):
    x, y = -w / 2, -h / 2
    return (f'<rect x="{x+6}" y="{y+24}" width="{w-12}" height="{h}" rx="40" fill="#0b2f66" opacity=".45" filter="url(#softer)"/>'
            f'<rect x="{x}" y="{y+14}" width="{w}" height="{h}" rx="40" fill="{side}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="40" fill="{rim}"/>'
            f'<rect x="{x+10}" y="{y+10}" width="{w-20}" height="{h-20}" rx="32" fill="{face}"/>'
            f'<rect x="{x+10}" y="{y+10}" width="{w-20}" height="{h-20}" rx="32" fill="url(#glaze)" opacity=".6"/>'
            f'<path d="M{x+26} {y+90}v-40q0-24 24-24h60" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>')

def bubble(r=20):
    return (f'<circle r="{r}" fill="url(#film)"/>'
            f'<path d="M{-r*.65} {-r*.25}a{r*.7} {r*.7} 0 0 1 {r*.45} {-r*.45}" fill="none" stroke="#fff" stroke-width="{max(2,r*.15)}" stroke-linecap="round"/>')

def secret(r=22):
    """The secret: a golden pearl bubble with a star in it."""
    return (f'<circle cy="3" r="{r}" fill="#c77a0e" opacity=".5"/><circle r="{r}" fill="url(#pearl)"/>'
            f'<circle r="{r}" fill="none" stroke="#fff" stroke-opacity=".9" stroke-width="{r*.1}"/>'
            f'<path transform="scale({r/22})" d="M0-11 3.3-3.8 11-3 5.2 2.4 6.8 10 0 6.2-6.8 10-5.2 2.4-11-3-3.3-3.8Z" fill="#fff" opacity=".95"/>'
            f'<path d="M{-r*.62} {-r*.2}a{r*.7} {r*.7} 0 0 1 {r*.42} {-r*.46}" fill="none" stroke="#fff" stroke-width="{r*.13}" stroke-linecap="round"/>')

def foam(x, y, s=1.0):
    return (f'<g transform="translate({x} {y}) scale({s})"><g fill="#c9ecfa"><circle cx="-46" cy="12" r="30"/><circle cy="4" r="42"/><circle cx="50" cy="14" r="29"/></g>'
            f'<g fill="#fff"><circle cx="-47" cy="6" r="27"/><circle cx="-2" cy="-3" r="39"/><circle cx="48" cy="8" r="26"/></g></g>')

def glint(x, y, s=1.0, c="#ffc93c"):
    return f'<path transform="translate({x} {y}) scale({s})" d="M0-9Q1-1 9 0 1 1 0 9-1 1-9 0-1-1 0-9Z" fill="{c}"/>'

def dust_bunny(mood="sleep"):
    """The dust of the board: a fuzzy grey ball."""
    face = {"sleep": '<g fill="none" stroke="#251c42" stroke-width="3" stroke-linecap="round"><path d="M-16-2q5 6 11 0M5-2q5 6 11 0"/></g><ellipse cy="11" rx="3.5" ry="4" fill="#251c42"/>',
            "grumpy": '<g fill="#fff"><ellipse cx="-10" cy="-4" rx="7" ry="8"/><ellipse cx="10" cy="-4" rx="7" ry="8"/></g><g fill="#251c42"><circle cx="-9" cy="-2" r="3.6"/><circle cx="9" cy="-2" r="3.6"/></g><g fill="none" stroke="#251c42" stroke-width="3.5" stroke-linecap="round"><path d="M-18-14l12 5M18-14l-12 5M-7 14q7-5 14 0"/></g>'}[mood]
    return ('<g fill="#5d5378" stroke="#5d5378" stroke-width="4" stroke-linejoin="round"><path d="M0-31 7-24 16-29 18-19 28-19 25-9 33-3 26 3 31 13 21 15 20 25 10 22 3 29-4 22-14 27-17 18-28 17-25 8-33 1-26-5-30-15-20-17-18-27-8-24Z"/></g>'
            '<ellipse cx="-2" cy="-5" rx="22" ry="19" fill="#7b7099"/><ellipse cx="-8" cy="-13" rx="9" ry="5" fill="#9a90b8"/>' + face)

def soap_face_svg(color, mouth="smile"):
    m = {"smile": '<path d="M-7 10q7 6 14 0" fill="none" stroke="#231a4d" stroke-width="3" stroke-linecap="round"/>',
         "grin": '<path d="M-8 8h18a9 9 0 0 1-18 0" fill="#231a4d"/>',
         "o": '<ellipse cx="0" cy="11" rx="6" ry="7" fill="#231a4d"/>',
         "sleep": '<path d="M-4 12q4 2 8 0" fill="none" stroke="#231a4d" stroke-width="3" stroke-linecap="round"/>'}[mouth]
    eyes = ('<g fill="#fff"><ellipse cx="-13" cy="-9" rx="11" ry="12.5"/><ellipse cx="13" cy="-9" rx="11" ry="12.5"/></g>'
            '<g fill="#231a4d"><circle cx="-11" cy="-8" r="6"/><circle cx="15" cy="-8" r="6"/></g><g fill="#fff"><circle cx="-13" cy="-10.5" r="2"/><circle cx="13" cy="-10.5" r="2"/></g>')
    if mouth == "sleep":
        eyes = '<g fill="none" stroke="#231a4d" stroke-width="3.5" stroke-linecap="round"><path d="M-22-8q9 7 18 0M4-8q9 7 18 0"/></g>'
    return (f'<rect x="-40" y="-26" width="80" height="60" rx="24" fill="{color}"/><rect x="-40" y="-26" width="80" height="60" rx="24" fill="#1b1446" opacity=".3"/>'
            f'<rect x="-40" y="-38" width="80" height="61" rx="24" fill="{color}"/><rect x="-40" y="-38" width="80" height="61" rx="24" fill="url(#shade)"/>'
            '<path d="M-32-19q3-11 15-12" fill="none" stroke="#fff" stroke-opacity=".85" stroke-width="4.5" stroke-linecap="round"/>'
            '<g fill="#ff8fa0" opacity=".45"><ellipse cx="-27" cy="6" rx="6" ry="4"/><ellipse cx="27" cy="6" rx="6" ry="4"/></g>' + eyes + m)

SOAPC = {"red": "#ff5a6a", "blue": "#3d8bff", "yellow": "#ffc233", "green": "#3ccb7f", "pink": "#ff8fd8"}

# ---- buttons
# button bases
for c in ["blue", "green", "yellow", "red", "pink", "purple", "grey"]:
    svg(f"btn_disc_{c}", (-56, -56, 112, 124), disc(COL[c]), scale=3)
for c in ["yellow", "green", "blue", "red", "purple"]:
    svg(f"btn_pill_{c}", (-166, -58, 332, 126), pill(COL[c], 320, 104), scale=2)
svg("btn_pill_wide_green", (-216, -58, 432, 126), pill(COL["green"], 420, 104), scale=2)
svg("btn_pill_wide_blue", (-216, -58, 432, 126), pill(COL["blue"], 420, 104), scale=2)
svg("btn_pill_wide_white", (-216, -58, 432, 126), pill("#eaf6fb", 420, 104), scale=2)

W = 'fill="none" stroke="#fff" stroke-linecap="round" stroke-linejoin="round"'
def icon(name, body, vb=(-30, -30, 60, 60)):
    # a faint darker copy under every icon gives it a little depth on the face
    svg(name, vb, f'<g transform="translate(0 2.5)" opacity=".22">{body.replace("#fff", "#1b1446")}</g>{body}', scale=4)

icon("icon_back", f'<path {W} stroke-width="9" d="M6-17-11 0 6 17"/>')
icon("icon_next", f'<path {W} stroke-width="9" d="M-6-17 11 0-6 17"/>')
icon("icon_retry", f'<g {W} stroke-width="9"><path d="M17 5A18 18 0 1 1 11-14" stroke-width="8"/><path d="M18-22v14H4z" fill="#fff" stroke-width="4"/></g>')
icon("icon_help", f'<path {W} stroke-width="8" d="M-11-10C-11-26 13-25 12-10 11-2 0-3 0 6M0 21v.1"/>')
icon("icon_pause", f'<path {W} stroke-width="9" d="M-9-15v30M9-15v30"/>')
icon("icon_play", '<path d="M-10-17Q-12-19-10-19L16-2Q19 0 16 2L-10 19Q-12 19-12 16V-16Z" fill="#fff" stroke="#fff" stroke-width="5" stroke-linejoin="round"/>')
icon("icon_close", f'<path {W} stroke-width="9" d="M-14-14 14 14M14-14-14 14"/>')
icon("icon_check", f'<path {W} stroke-width="9" d="M-17 1-5 13 17-12"/>')
icon("icon_plus", f'<path {W} stroke-width="9" d="M0-16v32M-16 0h32"/>')
icon("icon_menu", '<g fill="#fff"><rect x="-20" y="-20" width="17" height="17" rx="5"/><rect x="3" y="-20" width="17" height="17" rx="5"/><rect x="-20" y="3" width="17" height="17" rx="5"/><rect x="3" y="3" width="17" height="17" rx="5"/></g>')
icon("icon_cloud", '<path d="M-16 14a11 11 0 0 1-1-22 14 14 0 0 1 27-4 10 10 0 0 1 7 26z" fill="#fff"/><path d="M-2 2 4 8 4-4" fill="none"/>', (-30, -30, 60, 60))
icon("icon_pencil", '<g transform="rotate(45)"><rect x="-7" y="-24" width="14" height="34" rx="3" fill="#fff"/><path d="M-7 13h14L0 25z" fill="#fff"/><rect x="-7" y="-24" width="14" height="8" rx="3" fill="#ffd0ec"/></g>')
icon("icon_gear", '<g fill="#fff"><path d="M-4-22h8l2 7 5 2 6-4 6 6-4 6 2 5 7 2v8l-7 2-2 5 4 6-6 6-6-4-5 2-2 7h-8l-2-7-5-2-6 4-6-6 4-6-2-5-7-2v-8l7-2 2-5-4-6 6-6 6 4 5-2z"/></g><circle r="7" fill="#8d6bff"/>', (-30, -30, 60, 60))
icon("icon_note", '<g fill="#fff"><ellipse cx="-9" cy="14" rx="8" ry="6.5" transform="rotate(-20 -9 14)"/><ellipse cx="13" cy="9" rx="8" ry="6.5" transform="rotate(-20 13 9)"/></g><path d="M-2 13V-14L20-19V8" fill="none" stroke="#fff" stroke-width="5.5" stroke-linejoin="round"/>')
icon("icon_speaker", '<path d="M-20-7h8l11-10v34l-11-10h-8z" fill="#fff" stroke="#fff" stroke-width="4" stroke-linejoin="round"/><path d="M7-8q6 8 0 16M13-15q12 15 0 30" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>')
icon("icon_strike", '<path d="M-19-19 19 19" stroke="#ff5a6a" stroke-width="14" stroke-linecap="round"/><path d="M-19-19 19 19" stroke="#fff" stroke-width="5" stroke-linecap="round"/>')
icon("icon_mail", '<rect x="-21" y="-14" width="42" height="29" rx="6" fill="#fff"/><path d="M-16-8 0 4 16-8" fill="none" stroke="#2ec4e6" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
icon("icon_film", '<rect x="-21" y="-16" width="42" height="32" rx="6" fill="#fff"/><path d="M-5-8v16l13-8z" fill="#ff8fd8"/><g fill="#ff8fd8"><circle cx="-15" cy="-10" r="2.5"/><circle cx="-15" cy="10" r="2.5"/><circle cx="15" cy="-10" r="2.5"/><circle cx="15" cy="10" r="2.5"/></g>')
icon("icon_reset", f'<g {W} stroke-width="7"><path d="M-14-9A17 17 0 1 1-16 6"/></g><path d="M-24-16l12-3-1 12z" fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round"/><circle r="4" fill="#fff"/>')
icon("icon_cap", '<path d="M0-16 24-5 0 6-24-5z" fill="#fff"/><path d="M-13 1v9q13 8 26 0V1L0 7z" fill="#fff"/><path d="M20-3v13" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/><circle cx="20" cy="12" r="3.5" fill="#fff"/>')
icon("icon_globe", '<circle r="19" fill="none" stroke="#fff" stroke-width="5"/><ellipse rx="8" ry="19" fill="none" stroke="#fff" stroke-width="4"/><path d="M-18 0h36M-15-10h30M-15 10h30" stroke="#fff" stroke-width="3.5"/>')
icon("icon_tv", '<rect x="-21" y="-13" width="42" height="31" rx="7" fill="#fff"/><rect x="-16" y="-8" width="32" height="21" rx="4" fill="#7c5ce8"/><path d="M-4-3v11l9-5.5z" fill="#fff"/><path d="M-8-22 0-14 8-22" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
icon("icon_thumb", '<path d="M-19-3h8v22h-8zM-7 19V-3l9-17q6-2 7 4l-2 10h12q7 1 5 8l-4 13q-2 4-7 4z" fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>')
icon("icon_bell", '<path d="M0-20q-15 1-15 18v9l-5 6h40l-5-6V-2Q15-19 0-20z" fill="#fff"/><circle cy="17" r="5" fill="#fff"/><circle cy="-21" r="3" fill="#fff"/>')
icon("icon_star", '<path transform="scale(1.9)" d="M0-11 3.3-3.8 11-3 5.2 2.4 6.8 10 0 6.2-6.8 10-5.2 2.4-11-3-3.3-3.8Z" fill="#fff" stroke="#fff" stroke-width="2" stroke-linejoin="round"/>')
icon("icon_share", '<g fill="#fff"><circle cx="12" cy="-13" r="7"/><circle cx="12" cy="13" r="7"/><circle cx="-12" cy="0" r="7"/></g><path d="M12-13-12 0 12 13" fill="none" stroke="#fff" stroke-width="4.5"/>')
icon("icon_wave", '<path d="M-19 10V-8a5 5 0 0 1 10 0v10M-9-12v-5a5 5 0 0 1 10 0v17M1-13a5 5 0 0 1 10 0v15M11-8a5 5 0 0 1 9 1v11q0 18-18 18-12 0-18-12" fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>')
# a tiny secret bubble for price tags, and one for the counter
svg("secret_bubble", (-28, -28, 56, 60), secret(24), scale=4)
svg("secret_bubble_big", (-52, -52, 104, 110), f'<ellipse cy="44" rx="34" ry="8" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>' + secret(46), scale=3)
# the price tag on the help icon: a little white badge
svg("price_badge", (-24, -18, 48, 36), '<rect x="-22" y="-15" width="44" height="30" rx="15" fill="#fff"/><rect x="-22" y="-15" width="44" height="30" rx="15" fill="none" stroke="#ffb020" stroke-width="3"/>', scale=4)
# soap film ring for the console focus
svg("focus_ring", (-64, -64, 128, 128), '<circle r="58" fill="none" stroke="#fff" stroke-width="7" opacity=".95"/><circle r="58" fill="none" stroke="#ff8fd8" stroke-width="3" stroke-dasharray="14 22" opacity=".8"/><path d="M-44-30a54 54 0 0 1 28-22" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round"/>', scale=2)
svg("secret_bubble_mid", (-38, -38, 76, 80), secret(33), scale=3)
svg("badge_plus", (-26, -26, 52, 56), '<circle cy="3" r="22" fill="#23975a"/><circle r="22" fill="#3ccb7f"/><circle r="22" fill="none" stroke="#fff" stroke-width="4"/><path d="M0-11v22M-11 0h22" stroke="#fff" stroke-width="6" stroke-linecap="round"/>', scale=4)
for c in ["green", "red", "blue", "yellow"]:
    svg(f"btn_pill_short_{c}", (-126, -58, 252, 126), pill(COL[c], 240, 104), scale=2)
for c in ["pink", "red", "purple", "yellow", "aqua"]:
    svg(f"btn_pill_wide_{c}", (-216, -58, 432, 126), pill(COL[c], 420, 104), scale=2)
svg("btn_pill_lang", (-126, -50, 252, 108), pill("#eaf6fb", 240, 88), scale=2)
svg("badge_tick", (-22, -22, 44, 48), '<circle cy="3" r="18" fill="#23975a"/><circle r="18" fill="#3ccb7f"/><circle r="18" fill="none" stroke="#fff" stroke-width="3.5"/><path d="M-8 0-2 6 9-6" fill="none" stroke="#fff" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>', scale=4)
svg("icon_globe_ink", (-30, -30, 60, 60), '<circle r="19" fill="#3d8bff"/><ellipse rx="8" ry="19" fill="none" stroke="#fff" stroke-width="3.5"/><path d="M-18 0h36M-15-10h30M-15 10h30" stroke="#fff" stroke-width="3"/><circle r="19" fill="none" stroke="#2563c9" stroke-width="3"/>', scale=4)

# ---- levelselect

def tiles(x0, y0, x1, y1, size, c1, c2, gap=4, rx=8, grout="#ffffff"):
    out = [f'<rect x="{x0}" y="{y0}" width="{x1-x0}" height="{y1-y0}" fill="{grout}"/>']
    j = 0
    y = y0
    while y < y1:
        i = 0
        x = x0
        while x < x1:
            c = c1 if (i + j) % 2 == 0 else c2
            w = min(size, x1 - x) - gap
            h = min(size, y1 - y) - gap
            if w > 2 and h > 2:
                out.append(f'<rect x="{x+gap/2}" y="{y+gap/2}" width="{w}" height="{h}" rx="{rx}" fill="{c}"/>')
                out.append(f'<path d="M{x+gap/2+rx} {y+gap/2+h-3}h{w-2*rx}q{rx-3} 0 {rx-3}-{rx-3}V{y+gap/2+rx}" fill="none" stroke="#1b1446" stroke-opacity=".08" stroke-width="2.5" stroke-linecap="round"/>')
            x += size
            i += 1
        y += size
        j += 1
    return "".join(out)

CH = {
 1: dict(wall=("#fff2c2", "#ffe9a6"), floor=("#f3fbff", "#dff2fa"), rim="#ffd77a", side="#d9a441", grout="#fffaf0"),
 2: dict(wall=("#e6dcff", "#d8caff"), floor=("#faf7ff", "#ece4ff"), rim="#c3b0ff", side="#7c64d6", grout="#f7f3ff"),
 3: dict(wall=("#c4f1f7", "#a9e7f2"), floor=("#fff6e2", "#ffe9c2"), rim="#ffd68f", side="#d39a45", grout="#fffaf0"),
 4: dict(wall=("#d3f5df", "#bdeccd"), floor=("#f5fff7", "#def6e6"), rim="#9fe0b4", side="#4fa877", grout="#f6fff8"),
 5: dict(wall=("#8a7fd6", "#7b70c9"), floor=("#e9e6ff", "#d6d0fb"), rim="#a89cf0", side="#4a3f9a", grout="#b8aef0"),
 6: dict(wall=("#ffe9a8", "#ffdf86"), floor=("#fff9e6", "#ffefc2"), rim="#ffc94d", side="#d99a1a", grout="#fff6d8"),
}

def page_floor(n):
    c = CH[n]
    X0, X1, Y0, Y1 = -300, 300, -455, 455   # centred picture, placed at (360, -595)
    wall_bottom = -250
    body = []
    body.append(f'<rect x="{X0+10}" y="{Y0+40}" width="{X1-X0-20}" height="{Y1-Y0-30}" rx="30" fill="#0b2f66" opacity=".45" filter="url(#softer)"/>')
    body.append(f'<rect x="{X0}" y="{Y0+22}" width="{X1-X0}" height="{Y1-Y0-30}" rx="26" fill="{c["side"]}"/>')
    body.append(f'<rect x="{X0}" y="{Y0}" width="{X1-X0}" height="{Y1-Y0-30}" rx="26" fill="{c["rim"]}"/>')
    body.append(f'<clipPath id="face"><rect x="{X0+8}" y="{Y0+8}" width="{X1-X0-16}" height="{Y1-Y0-46}" rx="20"/></clipPath>')
    body.append('<g clip-path="url(#face)">')
    body.append(tiles(X0, Y0, X1, wall_bottom, 64, c["wall"][0], c["wall"][1], gap=4, rx=6, grout=c["grout"]))
    body.append(tiles(X0, wall_bottom, X1, Y1, 80, c["floor"][0], c["floor"][1], gap=5, rx=9, grout="#ffffff"))
    # skirting where the wall meets the floor
    body.append(f'<rect x="{X0}" y="{wall_bottom-10}" width="{X1-X0}" height="22" fill="{c["rim"]}"/><rect x="{X0}" y="{wall_bottom-10}" width="{X1-X0}" height="8" fill="#fff" opacity=".5"/>')
    body.append(f'<rect x="{X0}" y="{wall_bottom+12}" width="{X1-X0}" height="26" fill="#1b1446" opacity=".07"/>')
    if n == 5:
        body.append(f'<rect x="{X0}" y="{wall_bottom+12}" width="{X1-X0}" height="{Y1-wall_bottom}" fill="#2a1f6e" opacity=".12"/>')
    body.append('</g>')
    body.append(f'<path d="M{X0+22} {Y0+90}v-50q0-22 22-22h80" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="6" stroke-linecap="round"/>')
    svg(f"page_floor_{n}", (X0-30, Y0-30, X1-X0+60, Y1-Y0+80), "".join(body), scale=1)

for n in CH:
    page_floor(n)

def window(name, sky, scene):
    body = (f'<rect x="-112" y="-78" width="224" height="168" rx="22" fill="#1b1446" opacity=".18" transform="translate(4 8)"/>'
            f'<rect x="-112" y="-82" width="224" height="168" rx="22" fill="#fff"/>'
            f'<clipPath id="glass"><rect x="-98" y="-68" width="196" height="140" rx="14"/></clipPath>'
            f'<g clip-path="url(#glass)"><rect x="-98" y="-68" width="196" height="140" fill="{sky}"/>{scene}</g>'
            f'<path d="M0-68v140M-98 2h196" stroke="#fff" stroke-width="9"/>'
            f'<rect x="-122" y="80" width="244" height="18" rx="9" fill="#fff"/><rect x="-122" y="92" width="244" height="6" rx="3" fill="#1b1446" opacity=".12"/>'
            f'<path d="M-86-52 -60-62" stroke="#fff" stroke-opacity=".7" stroke-width="6" stroke-linecap="round"/>')
    svg(name, (-126, -86, 252, 190), body, scale=2)

cloud = lambda x, y, s: f'<g transform="translate({x} {y}) scale({s})" fill="#fff"><circle cx="-16" cy="4" r="12"/><circle cx="2" cy="-4" r="16"/><circle cx="20" cy="4" r="11"/><rect x="-28" y="2" width="58" height="14" rx="7"/></g>'
window("window_1", "url(#sky1)", '<defs><linearGradient id="sky1" x2="0" y2="1"><stop stop-color="#8fd8ff"/><stop offset="1" stop-color="#fff3c4"/></linearGradient></defs>'
       '<circle cx="40" cy="40" r="36" fill="#ffd34d"/><circle cx="40" cy="40" r="48" fill="#ffe27a" opacity=".35"/>' + cloud(-50, -30, 1) + cloud(60, -40, .7)
       + '<path d="M-98 60q50-30 100 0t100 0v20h-200z" fill="#8ddc8a"/>')
window("window_3", "url(#sky2)", '<defs><linearGradient id="sky2" x2="0" y2="1"><stop stop-color="#5fc8ff"/><stop offset="1" stop-color="#c4f1ff"/></linearGradient></defs>'
       '<circle cx="-55" cy="-35" r="24" fill="#ffe066"/>' + cloud(20, -30, 1.1) + cloud(-40, 20, .8) + '<path d="M-98 50q30-14 60 0t60 0 60 0 60 0v30h-240z" fill="#3aa0e0"/><path d="M-98 58q30-10 60 0t60 0 60 0 60 0" fill="none" stroke="#fff" stroke-width="4"/>')
window("window_2", "url(#sky3)", '<defs><linearGradient id="sky3" x2="0" y2="1"><stop stop-color="#7ed0f5"/><stop offset="1" stop-color="#e2fbe8"/></linearGradient></defs>'
       + cloud(-40, -35, 1.2) + cloud(50, 0, .9) + '<path d="M-98 40q40-40 90-10t110-10v60h-200z" fill="#64c97a"/><path d="M-70 72q30-50 70-24t100 4v30h-170z" fill="#43ad62"/>'
       '<g stroke="#fff" stroke-width="3.5" fill="none" stroke-linecap="round" opacity=".8"><path d="M-80-5q20-8 40 0t40 0M10 30q15-6 30 0t30 0"/></g>')
window("window_4", "url(#sky4)", '<defs><linearGradient id="sky4" x2="0" y2="1"><stop stop-color="#ff9a6a"/><stop offset=".6" stop-color="#ffc56b"/><stop offset="1" stop-color="#ffe7a8"/></linearGradient></defs>'
       '<circle cx="10" cy="50" r="44" fill="#fff0a8"/><circle cx="10" cy="50" r="60" fill="#fff3c0" opacity=".35"/><path d="M-98 55h200v30h-200z" fill="#e86f5c"/><path d="M-98 56q25-8 50 0t50 0 50 0 50 0" fill="none" stroke="#ffd0a0" stroke-width="4"/>'
       + cloud(-60, -35, .8))
window("window_5", "url(#sky5)", '<defs><linearGradient id="sky5" x2="0" y2="1"><stop stop-color="#1c1457"/><stop offset="1" stop-color="#4b3ea8"/></linearGradient></defs>'
       '<circle cx="50" cy="-30" r="26" fill="#fff4c4"/><circle cx="62" cy="-38" r="22" fill="#2a1f70"/>'
       + glint(-60, -40, .8, "#fff4c4") + glint(-20, -10, .5, "#fff4c4") + glint(-70, 30, .5, "#fff4c4") + glint(20, 40, .6, "#fff4c4") + glint(80, 20, .4, "#fff4c4")
       + '<path d="M-98 60q50-20 100-4t100 0v30h-200z" fill="#2a1f70"/>')

# the sign that carries a chapter's name
svg("chapter_sign", (-290, -64, 580, 136),
    '<rect x="-276" y="-44" width="552" height="108" rx="40" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
    '<rect x="-280" y="-48" width="560" height="104" rx="40" fill="#d58b4a"/><rect x="-280" y="-56" width="560" height="104" rx="40" fill="#f6b36b"/>'
    '<rect x="-268" y="-44" width="536" height="80" rx="32" fill="#fff7ea"/><rect x="-268" y="-44" width="536" height="80" rx="32" fill="url(#glaze)" opacity=".5"/>'
    '<circle cx="-250" cy="-4" r="7" fill="#d58b4a"/><circle cx="250" cy="-4" r="7" fill="#d58b4a"/>'
    '<path d="M-240-36q6-4 20-4" stroke="#fff" stroke-width="5" stroke-linecap="round"/>', scale=2)
# the small round plate with the bathroom's number
svg("chapter_number_plate", (-40, -40, 80, 86), '<circle cy="5" r="34" fill="#d58b4a"/><circle r="34" fill="#f6b36b"/><circle r="26" fill="#fff7ea"/>', scale=3)

# props
svg("prop_plant", (-60, -150, 120, 160),
    '<ellipse cy="2" rx="44" ry="8" fill="#1b1446" opacity=".18"/>'
    '<g fill="#43b86a"><path d="M0-50C-30-70-50-110-30-140-5-120 5-80 0-50Z"/><path d="M0-50C20-80 50-100 56-130 30-125 8-95 0-50Z"/><path d="M0-50C-20-60-55-70-58-95-30-96-10-80 0-50Z"/></g>'
    '<g fill="#69d98a"><path d="M0-52C-20-75-30-100-26-126-10-105-2-80 0-52Z"/><path d="M2-52C20-78 36-98 44-118 24-110 10-88 2-52Z"/></g>'
    '<path d="M-34-52h68l-8 50q-1 4-6 4h-40q-5 0-6-4z" fill="#ff8f6a"/><path d="M-38-58h76v12h-76z" rx="6" fill="#ffb08f"/><path d="M-26-40l-3 30" stroke="#fff" stroke-opacity=".5" stroke-width="4" stroke-linecap="round"/>', scale=2)
for cname, c1, c2 in [("yellow", "#ffd34d", "#ffb020"), ("blue", "#7cc2ff", "#3d8bff"), ("pink", "#ffb3e6", "#ff8fd8"), ("orange", "#ffb27a", "#ff8a4c"), ("mint", "#9ee8b9", "#3ccb7f")]:
    svg(f"prop_towel_{cname}", (-80, -20, 160, 200),
        '<rect x="-76" y="-14" width="152" height="16" rx="8" fill="#c7d3e6"/><rect x="-76" y="-14" width="152" height="7" rx="3.5" fill="#fff"/>'
        f'<path d="M-56 -2h112v150q0 14-14 14h-84q-14 0-14-14z" fill="{c1}"/>'
        f'<path d="M-56 100h112v14h-112zM-56 124h112v8h-112z" fill="{c2}"/>'
        '<path d="M-56 -2h112v26q-56 10-112 0z" fill="#1b1446" opacity=".1"/>'
        '<path d="M-44 20v90" stroke="#fff" stroke-opacity=".5" stroke-width="6" stroke-linecap="round"/>'
        f'<g stroke="{c2}" stroke-width="4" stroke-linecap="round"><path d="M-48 162v8M-32 162v8M-16 162v8M0 162v8M16 162v8M32 162v8M48 162v8"/></g>', scale=2)
svg("prop_shower", (-130, -40, 200, 120),
    '<path d="M60-30h-40q-30 0-30 30v20" fill="none" stroke="#c7d3e6" stroke-width="14" stroke-linecap="round"/>'
    '<path d="M60-30h-40q-30 0-30 30v20" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>'
    '<path d="M-60 30q50-40 100 0z" fill="#c7d3e6"/><path d="M-60 30q50-44 100 0" fill="#e8eff8"/><rect x="-62" y="26" width="104" height="12" rx="6" fill="#9fb1cc"/>', scale=2)
svg("prop_drop", (-10, -14, 20, 28), '<path d="M0-12C4-5 8-1 8 3A8 8 0 0 1-8 3C-8-1-4-5 0-12Z" fill="#5fd3f5"/><path d="M-3 1a3 3 0 0 0 2 4" stroke="#fff" stroke-width="2" fill="none" stroke-linecap="round"/>', scale=4)
svg("menu_candle", (-30, -110, 60, 116),
    '<ellipse cy="2" rx="26" ry="6" fill="#1b1446" opacity=".2"/><rect x="-20" y="-64" width="40" height="66" rx="10" fill="#fff1d6"/><rect x="-20" y="-64" width="14" height="66" rx="7" fill="#fff" opacity=".7"/>'
    '<ellipse cy="-64" rx="20" ry="6" fill="#ffe0b0"/><path d="M0-66v-10" stroke="#5d5378" stroke-width="3"/>', scale=3)
svg("prop_flame", (-16, -34, 32, 40), '<circle cy="-10" r="15" fill="#ffd34d" opacity=".35"/><path d="M0-30C8-18 9-10 6-4A6 6 0 0 1-6-4C-9-10-8-18 0-30Z" fill="#ffb020"/><path d="M0-20C4-13 4-8 2-5A2.5 2.5 0 0 1-2-5C-4-8-4-13 0-20Z" fill="#fff4c4"/>', scale=4)
svg("prop_curtain", (-60, -10, 120, 200),
    '<path d="M-50 0h100v10q-10 40-20 90t-30 90h-50z" fill="#ff8fd8"/><path d="M-50 0h100v10q-10 40-20 90t-30 90h-50z" fill="url(#shade)"/>'
    '<path d="M-30 10q0 80-10 170M-5 10q-5 60-20 170M20 10q-10 50-25 120" stroke="#e065b8" stroke-width="4" fill="none" stroke-linecap="round"/>'
    '<rect x="-58" y="-6" width="116" height="14" rx="7" fill="#c7d3e6"/>', scale=2)
svg("prop_shelf", (-110, -90, 220, 110),
    '<rect x="-104" y="0" width="208" height="16" rx="8" fill="#f6b36b"/><rect x="-104" y="10" width="208" height="6" rx="3" fill="#d58b4a"/>'
    '<rect x="-86" y="-64" width="34" height="64" rx="10" fill="#3d8bff"/><rect x="-80" y="-78" width="22" height="16" rx="4" fill="#fff"/><rect x="-80" y="-46" width="22" height="24" rx="5" fill="#fff" opacity=".85"/>'
    '<rect x="-36" y="-48" width="44" height="48" rx="14" fill="#ff8fd8"/><rect x="-26" y="-58" width="24" height="12" rx="4" fill="#fff"/>'
    '<path d="M30-70h28v14l10 10v46h-48v-46l10-10z" fill="#3ccb7f"/><rect x="32" y="-36" width="24" height="20" rx="4" fill="#fff" opacity=".85"/>'
    '<path d="M-80-58v30M-30-42v20M26-40v24" stroke="#fff" stroke-opacity=".5" stroke-width="4" stroke-linecap="round"/>', scale=2)

# level buttons: one body a state, all 104 across
def lvl_body(name, face, rim="#ffffff", side="#b9dcee"):
    svg(name, (-56, -56, 112, 124),
        '<ellipse cy="46" rx="40" ry="10" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
        f'<circle cy="6" r="48" fill="{side}"/><circle r="48" fill="{rim}"/><circle r="41" fill="{face}"/><circle r="41" fill="url(#shade)"/>'
        '<path d="M-30-12a33 33 0 0 1 18-18" fill="none" stroke="#fff" stroke-opacity=".85" stroke-width="5" stroke-linecap="round"/>'
        '<circle cx="-31" cy="4" r="3" fill="#fff" opacity=".7"/>', scale=3)
lvl_body("lvl_body_locked", "#c3cde0", "#e9eef6", "#9aa9c2")
lvl_body("lvl_body_next", "#ffc233", "#fff", "#e3a21b")
lvl_body("lvl_body_skip", "#c7a6ff", "#fff", "#9b7de0")
lvl_body("lvl_body_done", "#8fe3f5", "#fff", "#5fb9d6")
svg("badge_lock", (-22, -26, 44, 50),
    '<path d="M-10-6v-6a10 10 0 0 1 20 0v6" fill="none" stroke="#6d7c99" stroke-width="6"/>'
    '<rect x="-16" y="-8" width="32" height="28" rx="8" fill="#6d7c99"/><rect x="-16" y="-8" width="32" height="24" rx="8" fill="#8d9bb8"/>'
    '<circle cy="3" r="4" fill="#4a5672"/><path d="M-11-2h6" stroke="#fff" stroke-opacity=".6" stroke-width="3" stroke-linecap="round"/>', scale=4)
svg("badge_tv", (-26, -26, 52, 50),
    '<circle r="22" fill="#fff"/><circle r="22" fill="none" stroke="#9b7de0" stroke-width="3"/>'
    '<rect x="-14" y="-9" width="28" height="20" rx="5" fill="#7c5ce8"/><path d="M-3-4v10l8-5z" fill="#fff"/><path d="M-6-16 0-10 6-16" fill="none" stroke="#7c5ce8" stroke-width="3" stroke-linecap="round"/>', scale=4)
svg("badge_clean", (-24, -24, 48, 48),
    '<circle r="20" fill="#3ccb7f"/><circle r="20" fill="none" stroke="#fff" stroke-width="3.5"/><path d="M-9 0-2 7 10-6" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
    + glint(14, -16, .7, "#fff"), scale=4)
svg("badge_dust", (-28, -28, 56, 56), '<circle r="24" fill="#fff"/><g transform="scale(.62)">' + dust_bunny("grumpy") + '</g>', scale=4)
svg("badge_play", (-26, -20, 52, 40), '<rect x="-24" y="-16" width="48" height="32" rx="16" fill="#3ccb7f"/><rect x="-24" y="-16" width="48" height="32" rx="16" fill="none" stroke="#fff" stroke-width="3.5"/><path d="M-5-8v16l12-8z" fill="#fff" stroke="#fff" stroke-width="2" stroke-linejoin="round"/>', scale=4)
svg("lvl_glow", (-84, -84, 168, 168), '<defs><radialGradient id="g"><stop offset=".5" stop-color="#fff7b0" stop-opacity="0"/><stop offset=".66" stop-color="#fff3a0" stop-opacity=".95"/><stop offset=".8" stop-color="#ffd34d" stop-opacity=".5"/><stop offset="1" stop-color="#ffd34d" stop-opacity="0"/></radialGradient></defs><circle r="82" fill="url(#g)"/>', scale=2)
svg("lvl_selected", (-64, -64, 128, 128), '<circle r="58" fill="none" stroke="#fff" stroke-width="8"/><circle r="58" fill="none" stroke="#3d8bff" stroke-width="4" stroke-dasharray="10 10"/>', scale=2)
svg("glint_white", (-12, -12, 24, 24), glint(0, 0, 1.2, "#fff"), scale=4)
svg("glint_gold", (-12, -12, 24, 24), glint(0, 0, 1.2, "#ffc93c"), scale=4)

# the lock over a chapter: a shower curtain on a rail, in two halves, and a padlock
def curtain_half(name, flip):
    s = -1 if flip else 1
    folds = "".join(f'<path d="M{x} 20 q{8*s} 240 {-4*s} 580" stroke="#b98be8" stroke-opacity=".5" stroke-width="5" fill="none" stroke-linecap="round"/>' for x in range(28, 300, 45))
    rings = "".join(f'<circle cx="{x}" cy="6" r="9" fill="none" stroke="#c7d3e6" stroke-width="5"/>' for x in range(22, 300, 45))
    dots = "".join(f'<circle cx="{40 + (k*97) % 240}" cy="{70 + (k*173) % 500}" r="{10 + k % 3 * 4}" fill="#fff" opacity=".45"/>' for k in range(18))
    body = (f'<g transform="{"translate(300 0) scale(-1 1)" if flip else ""}">'
            '<path d="M0 10h300v10q-12 290 4 580q-150 16-304 0z" fill="#e7dcff"/>'
            '<path d="M0 10h300v10q-12 290 4 580q-150 16-304 0z" fill="url(#shade)"/>'
            + dots + folds + rings + '</g>')
    svg(name, (0, -10, 310, 620), body, scale=1, extra_defs='')
curtain_half("curtain_left", False)
curtain_half("curtain_right", True)
svg("curtain_rail", (-310, -12, 620, 24), '<rect x="-306" y="-8" width="612" height="16" rx="8" fill="#c7d3e6"/><rect x="-306" y="-8" width="612" height="7" rx="3.5" fill="#fff"/><circle cx="-298" r="11" fill="#9fb1cc"/><circle cx="298" r="11" fill="#9fb1cc"/>', scale=2)
svg("padlock_body", (-70, -60, 140, 140),
    '<ellipse cy="70" rx="56" ry="10" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
    '<rect x="-62" y="-44" width="124" height="108" rx="30" fill="#d98a12"/><rect x="-62" y="-52" width="124" height="104" rx="30" fill="#ffc233"/><rect x="-62" y="-52" width="124" height="104" rx="30" fill="url(#shade)"/>'
    '<circle cy="-14" r="13" fill="#8a5a10"/><path d="M-6-10h12l4 26h-20z" fill="#8a5a10"/>'
    '<path d="M-48-20q2-20 22-22" stroke="#fff" stroke-opacity=".85" stroke-width="6" fill="none" stroke-linecap="round"/>', scale=2)
svg("padlock_shackle", (-52, -66, 104, 76),
    '<path d="M-36 6v-22a36 36 0 0 1 72 0v22" fill="none" stroke="#8d9bb8" stroke-width="20"/><path d="M-36 6v-22a36 36 0 0 1 72 0v22" fill="none" stroke="#c7d3e6" stroke-width="12"/><path d="M-30-30a32 32 0 0 1 16-16" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round"/>', scale=2)
svg("price_plate", (-90, -34, 180, 74), '<rect x="-84" y="-26" width="168" height="62" rx="31" fill="#1b1446" opacity=".25"/><rect x="-84" y="-30" width="168" height="60" rx="30" fill="#fff"/><rect x="-84" y="-30" width="168" height="60" rx="30" fill="none" stroke="#ffc233" stroke-width="4"/>', scale=3)
# arrow hint
svg("arrow_hint", (-50, -50, 100, 104), '<circle cy="5" r="40" fill="#1b1446" opacity=".2"/><circle r="40" fill="#fff" opacity=".92"/><path d="M-14-18 12 0-14 18" fill="none" stroke="#3d8bff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>', scale=3)
svg("dust_sleep", (-40, -40, 80, 80), dust_bunny("sleep"), scale=3)
svg("dust_grumpy", (-40, -40, 80, 80), dust_bunny("grumpy"), scale=3)
svg("zzz", (-20, -24, 40, 44), '<text x="-14" y="10" font-family="Comfortaa" font-weight="bold" font-size="20" fill="#5d5378">z</text><text x="2" y="-6" font-family="Comfortaa" font-weight="bold" font-size="14" fill="#5d5378">z</text>', scale=4)
svg("badge_secret", (-28, -28, 56, 56), '<circle r="25" fill="#fff"/>' + secret(20), scale=4)

# ---- popups
svg("dim_screen", (-90, -1330, 900, 1520), '<rect x="-90" y="-1330" width="900" height="1520" fill="#231a4d" opacity=".55"/>', scale=0.05)
svg("hit_area", (0, -1136, 720, 1136), '<rect x="0" y="-1136" width="720" height="1136" fill="#fff" opacity="0"/>', scale=0.05)
svg("panel_tall", (-300, -400, 600, 830), panel(560, 760), scale=1)
svg("panel_mid", (-300, -300, 600, 630), panel(560, 560), scale=1)
svg("panel_small", (-280, -230, 560, 490), panel(520, 420), scale=1)
def towel(name, c1, c2):
    svg(name, (-240, -60, 480, 128),
        '<rect x="-220" y="-34" width="440" height="90" rx="24" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
        f'<path d="M-236-10 -200-40h400l36 30-36 30 0 30h-400v-30z" fill="{c2}"/>'
        f'<rect x="-210" y="-48" width="420" height="96" rx="26" fill="{c1}"/>'
        f'<rect x="-210" y="-48" width="420" height="96" rx="26" fill="url(#shade)"/>'
        '<path d="M-210 22h420M-210 32h420" stroke="#fff" stroke-opacity=".7" stroke-width="4"/>'
        '<path d="M-190-30q4-8 30-8" stroke="#fff" stroke-opacity=".8" stroke-width="6" stroke-linecap="round" fill="none"/>', scale=2)
towel("title_towel_pink", "#ff8fd8", "#d564b2")
towel("title_towel_blue", "#3d8bff", "#2563c9")
towel("title_towel_green", "#3ccb7f", "#23975a")
towel("title_towel_yellow", "#ffb020", "#d98a12")
towel("title_towel_purple", "#8d6bff", "#6d4bd6")
# a soft round plate for texts on cards
svg("text_plate", (-240, -60, 480, 120), '<rect x="-230" y="-50" width="460" height="100" rx="30" fill="#dff2fa"/><rect x="-230" y="-50" width="460" height="8" rx="4" fill="#1b1446" opacity=".06"/>', scale=2)
# menu bubble and its burst frames
svg("menu_bubble_film", (-32, -32, 64, 64), bubble(30), scale=3)
svg("menu_bubble_burst", (-40, -40, 80, 80),
    '<g fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"><path d="M0-30v-6M21-21l4-4M30 0h6M21 21l4 4M0 30v6M-21 21l-4 4M-30 0h-6M-21-21l-4-4"/></g>'
    '<g fill="#fff"><circle cx="-14" cy="-24" r="3"/><circle cx="24" cy="-10" r="2.5"/><circle cx="16" cy="22" r="3"/><circle cx="-24" cy="14" r="2.5"/></g>', scale=3)
# loading
svg("loading_card", (-170, -150, 340, 310), panel(300, 260), scale=1.5)
# floating text plate
svg("float_plate", (-70, -34, 140, 70), '<rect x="-64" y="-28" width="128" height="56" rx="28" fill="#fff"/><rect x="-64" y="-28" width="128" height="56" rx="28" fill="none" stroke="#ffc233" stroke-width="4"/>', scale=3)
# a television showing a soap, for the skip popup
svg("tv_set", (-150, -130, 300, 270),
    '<ellipse cy="122" rx="110" ry="12" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
    '<path d="M-50-120 0-80 50-120" fill="none" stroke="#6d4bd6" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
    '<rect x="-140" y="-80" width="280" height="196" rx="40" fill="#5a3cc4"/><rect x="-140" y="-88" width="280" height="196" rx="40" fill="#8d6bff"/><rect x="-140" y="-88" width="280" height="196" rx="40" fill="url(#shade)"/>'
    '<rect x="-116" y="-66" width="200" height="150" rx="26" fill="#bff0ff"/><rect x="-116" y="-66" width="200" height="150" rx="26" fill="url(#glaze)"/>'
    '<circle cx="114" cy="-30" r="11" fill="#ffc233"/><circle cx="114" cy="6" r="11" fill="#ff8fd8"/><rect x="104" y="36" width="20" height="30" rx="6" fill="#5a3cc4"/>'
    '<path d="M-104-44q4-12 20-14" stroke="#fff" stroke-width="6" stroke-linecap="round" fill="none"/>'
    '<path d="M-100 130l20-24M100 130l-20-24" stroke="#5a3cc4" stroke-width="12" stroke-linecap="round"/>', scale=2)
# a bell for the notification prompt
svg("bell_big", (-80, -90, 160, 180),
    '<ellipse cy="82" rx="56" ry="8" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
    '<path d="M0-70q-52 4-52 62v34l-18 22h140l-18-22V-8Q52-66 0-70z" fill="#d98a12"/>'
    '<path d="M0-76q-52 4-52 62v34l-18 22h140l-18-22V-14Q52-72 0-76z" fill="#ffc233"/><path d="M0-76q-52 4-52 62v34l-18 22h140l-18-22V-14Q52-72 0-76z" fill="url(#shade)"/>'
    '<circle cy="58" r="16" fill="#d98a12"/><circle cy="-80" r="10" fill="#ffc233"/>'
    '<path d="M-34-20q2-30 26-36" stroke="#fff" stroke-width="8" stroke-linecap="round" fill="none"/>', scale=2)
svg("heart_big", (-60, -54, 120, 108), '<path d="M0 44C-60 4-40-46 0-18 40-46 60 4 0 44Z" fill="#d63d55" transform="translate(0 5)"/><path d="M0 44C-60 4-40-46 0-18 40-46 60 4 0 44Z" fill="#ff5a6a"/><path d="M-34-18q6-14 20-12" stroke="#fff" stroke-width="7" stroke-linecap="round" fill="none"/>', scale=2)

# ---- popups2
svg("panel_options", (-310, -470, 620, 970), panel(580, 900), scale=1)

# ---- pages
# the water under the level select and the menus
svg("menu_water", (-90, -1330, 900, 1520),
    '<defs><linearGradient id="water" gradientUnits="userSpaceOnUse" x1="0" y1="-1330" x2="300" y2="190"><stop stop-color="#6fdcec"/><stop offset=".45" stop-color="#2fa9d6"/><stop offset="1" stop-color="#1b6db3"/></linearGradient>'
    '<radialGradient id="sun" gradientUnits="userSpaceOnUse" cx="-40" cy="-1260" r="820"><stop stop-color="#fffbe0" stop-opacity=".55"/><stop offset=".5" stop-color="#fff" stop-opacity=".15"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
    '<rect x="-90" y="-1330" width="900" height="1520" fill="url(#water)"/><rect x="-90" y="-1330" width="900" height="1520" fill="url(#sun)"/>'
    '<g fill="none" stroke="#fff" stroke-opacity=".16" stroke-width="6" stroke-linecap="round">'
    '<path d="M40-1180q25-13 50 0t50 0M520-1240q25-13 50 0t50 0M600-860q20-11 40 0t40 0M20-640q20-11 40 0t40 0M560-420q25-13 50 0t50 0M120-120q20-11 40 0t40 0M420-40q25-13 50 0t50 0M-40-980q20-11 40 0t40 0"/></g>',
    scale=0.5)

# golden duck, from the rubber duck with its colours warmed to gold
duck = open(os.path.join(OUT, "..", "duck", "rubber_duck_body.svg")).read()
duck = duck.replace("#ffe889", "#fff4b8").replace("#ffc233", "#ffd04a").replace("#f29a1f", "#d98a12")
duck = re.sub(r'<!--.*?-->', '<!-- The golden duck of a campaign cleaned from end to end. -->', duck, flags=re.S)
open(OUT + "/golden_duck.svg", "w").write(duck)

svg("podium", (-170, -40, 340, 150),
    '<ellipse cy="96" rx="150" ry="16" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
    '<path d="M-150 0h300l-16 90h-268z" fill="#6d4bd6"/><path d="M-150 0h300l-4 22h-292z" fill="#fff" opacity=".25"/>'
    '<rect x="-160" y="-22" width="320" height="34" rx="17" fill="#8d6bff"/><rect x="-160" y="-22" width="320" height="16" rx="8" fill="#b39dff"/>'
    '<path transform="translate(0 48) scale(1.6)" d="M0-11 3.3-3.8 11-3 5.2 2.4 6.8 10 0 6.2-6.8 10-5.2 2.4-11-3-3.3-3.8Z" fill="#ffc233"/>', scale=2)

# a bathtub full of foam, standing on its origin (the middle of its feet)
svg("bathtub", (-250, -260, 500, 270),
    '<ellipse cy="0" rx="220" ry="16" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
    '<g fill="#f6b36b"><path d="M-170-30l-20 30h30l10-30zM170-30l20 30h-30l-10-30z"/></g>'
    '<path d="M-230-150h460q0 120-90 130h-280q-90-10-90-130z" fill="#d8e8f5"/>'
    '<path d="M-222-150h444q-2 110-86 122h-272q-84-12-86-122z" fill="#fff"/>'
    '<path d="M-200-120q10 70 70 84" stroke="#d8e8f5" stroke-width="8" fill="none" stroke-linecap="round"/>'
    '<rect x="-240" y="-166" width="480" height="28" rx="14" fill="#eaf3fa"/><rect x="-240" y="-166" width="480" height="10" rx="5" fill="#fff"/>'
    + foam(-150, -178, 1.1) + foam(0, -196, 1.4) + foam(150, -176, 1.15) + foam(-70, -222, .8) + foam(90, -226, .7), scale=1.5)

svg("tap", (-70, -70, 140, 110),
    '<rect x="-14" y="-10" width="28" height="48" rx="8" fill="#b8c7dc"/><rect x="-14" y="-10" width="12" height="48" rx="6" fill="#fff" opacity=".7"/>'
    '<path d="M-10-20h60q16 0 16 16v16" fill="none" stroke="#b8c7dc" stroke-width="18" stroke-linecap="round"/>'
    '<path d="M-10-24h60q14 0 14 14v18" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".8"/>'
    '<rect x="-46" y="-56" width="92" height="20" rx="10" fill="#ff8fd8"/><rect x="-46" y="-56" width="92" height="9" rx="4.5" fill="#ffc4ec"/><rect x="-6" y="-40" width="12" height="22" fill="#b8c7dc"/>', scale=3)

# ---- mainmenu
body = []
body.append(tiles(-90, -1330, 810, -260, 90, "#fff6d6", "#ffefbf", gap=5, rx=8, grout="#fffdf4"))
# a sunny arched window high on the wall
body.append('<defs><linearGradient id="sky" x2="0" y2="1"><stop stop-color="#7fd3ff"/><stop offset="1" stop-color="#fff0c4"/></linearGradient>'
            '<radialGradient id="sunlight" gradientUnits="userSpaceOnUse" cx="360" cy="-900" r="520"><stop stop-color="#fffbe0" stop-opacity=".9"/><stop offset="1" stop-color="#fffbe0" stop-opacity="0"/></radialGradient></defs>')
body.append('<rect x="-90" y="-1330" width="900" height="1080" fill="url(#sunlight)"/>')
body.append('<path d="M110-700v-260a250 250 0 0 1 500 0v260z" fill="#1b1446" opacity=".12" transform="translate(6 10)"/>')
body.append('<path d="M110-700v-260a250 250 0 0 1 500 0v260z" fill="#fff"/>')
body.append('<clipPath id="win"><path d="M132-722v-238a228 228 0 0 1 456 0v238z"/></clipPath>')
body.append('<g clip-path="url(#win)"><rect x="100" y="-1220" width="520" height="520" fill="url(#sky)"/>'
            '<circle cx="480" cy="-1040" r="70" fill="#ffd34d"/><circle cx="480" cy="-1040" r="100" fill="#ffe27a" opacity=".35"/>'
            '<g fill="#fff"><circle cx="200" cy="-1000" r="30"/><circle cx="240" cy="-1015" r="38"/><circle cx="285" cy="-998" r="26"/><rect x="170" y="-1000" width="140" height="28" rx="14"/>'
            '<circle cx="430" cy="-880" r="22"/><circle cx="460" cy="-892" r="28"/><circle cx="492" cy="-878" r="18"/><rect x="410" y="-880" width="100" height="22" rx="11"/></g>'
            '<path d="M100-760q80-50 160-10t180-20 190 10v90h-530z" fill="#8ddc8a"/><path d="M100-730q100-40 220-10t300-10v50h-520z" fill="#64c97a"/></g>')
body.append('<path d="M360-1210v488M132-900h456" stroke="#fff" stroke-width="14"/>')
body.append('<rect x="90" y="-712" width="540" height="26" rx="13" fill="#fff"/><rect x="90" y="-694" width="540" height="8" rx="4" fill="#1b1446" opacity=".1"/>')
body.append('<path d="M160-1020q20-60 70-90" stroke="#fff" stroke-opacity=".8" stroke-width="8" fill="none" stroke-linecap="round"/>')
# floor
body.append('<rect x="-90" y="-290" width="900" height="40" fill="#ffd77a"/><rect x="-90" y="-290" width="900" height="12" fill="#fff" opacity=".6"/>')
body.append(tiles(-90, -250, 810, 190, 110, "#e6f6fd", "#cfeefa", gap=6, rx=10))
body.append('<rect x="-90" y="-250" width="900" height="40" fill="#1b1446" opacity=".08"/>')
svg("mainmenu_wall", (-90, -1330, 900, 1520), "".join(body), scale=0.75)

rays = "".join(f'<path d="M0 0L{420*math.cos(math.radians(a-6)):.1f} {420*math.sin(math.radians(a-6)):.1f}A420 420 0 0 1 {420*math.cos(math.radians(a+6)):.1f} {420*math.sin(math.radians(a+6)):.1f}z" fill="url(#ray)"/>' for a in range(0, 360, 30))
svg("sun_rays", (-420, -420, 840, 840), '<defs><radialGradient id="ray" gradientUnits="userSpaceOnUse" r="420"><stop stop-color="#fff" stop-opacity=".55"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>' + rays, scale=0.5)
svg("foam_heap", (-200, -110, 400, 150), foam(-100, -20, 1.1) + foam(80, -30, 1.3) + foam(-10, -60, 1.0), scale=1.5)
svg("caption_plate", (-120, -28, 240, 56), '<rect x="-114" y="-22" width="228" height="48" rx="24" fill="#1b1446" opacity=".18"/><rect x="-114" y="-26" width="228" height="48" rx="24" fill="#fff"/>', scale=2)

# ---- finish
# The tray of the dust tally, one picture a count of dust bunnies (1 to 8), a slot of 58 each, so
# that its round ends keep their shape.
for count in range(1, 9):
    half = 59 + 29 * (count - 1)
    svg(f"dust_tray_{count}", (-half - 14, -64, 2 * half + 28, 140),
        f'<rect x="{4 - half}" y="-40" width="{2 * half - 8}" height="104" rx="40" fill="#0b2f66" opacity=".25" filter="url(#soft)"/>'
        f'<rect x="{-half}" y="-44" width="{2 * half}" height="100" rx="40" fill="#8fd0ea"/>'
        f'<rect x="{-half}" y="-52" width="{2 * half}" height="100" rx="40" fill="#c4ecfa"/>'
        f'<rect x="{12 - half}" y="-40" width="{2 * half - 24}" height="76" rx="32" fill="#e9f8fe"/>'
        f'<path d="M{12 - half} 20h{2 * half - 24}" stroke="#fff" stroke-width="4"/>'
        f'<path d="M{22 - half}-14q2-14 22-18" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round"/>', scale=2)
svg("tally_bubble", (-36, -36, 72, 72), '<circle r="32" fill="#d6efff" opacity=".9"/>' + bubble(32) + '<text x="0" y="11" text-anchor="middle" font-family="Comfortaa" font-weight="bold" font-size="30" fill="#5a8fc4">?</text>', scale=3)
svg("tally_clean", (-36, -36, 72, 72),
    '<circle r="30" fill="#3ccb7f"/><circle r="30" fill="url(#shade)"/><circle r="30" fill="none" stroke="#fff" stroke-width="5"/>'
    '<path d="M-13 0-3 10 14-9" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>' + glint(22, -22, .9, "#ffc93c"), scale=3)
svg("crown", (-60, -56, 120, 80),
    '<path d="M-48 16-54-34-24-10 0-46 24-10 54-34 48 16z" fill="#d98a12" transform="translate(0 6)"/>'
    '<path d="M-48 16-54-34-24-10 0-46 24-10 54-34 48 16z" fill="#ffc233"/><path d="M-48 16-54-34-24-10 0-46 24-10 54-34 48 16z" fill="url(#shade)"/>'
    '<rect x="-50" y="8" width="100" height="16" rx="8" fill="#ffb020"/><g fill="#ff5a6a"><circle cx="-24" cy="16" r="5"/><circle cy="16" r="5" fill="#3d8bff"/><circle cx="24" cy="16" r="5" fill="#3ccb7f"/></g>'
    '<g fill="#fff"><circle cx="-54" cy="-34" r="6"/><circle cy="-46" r="6"/><circle cx="54" cy="-34" r="6"/></g><path d="M-40-8-42-22" stroke="#fff" stroke-width="4" stroke-linecap="round"/>', scale=3)
svg("confetti_bubble", (-16, -16, 32, 32), bubble(14), scale=3)
svg("confetti_star", (-12, -12, 24, 24), '<path transform="scale(1)" d="M0-11 3.3-3.8 11-3 5.2 2.4 6.8 10 0 6.2-6.8 10-5.2 2.4-11-3-3.3-3.8Z" fill="#ff8fd8"/>', scale=4)

# ---- tutorial
# the board's pieces as the play screen draws them
SHAPES = {'dish': '<use href="#shadow" opacity=".6"/>\n    <rect x="-41" y="-24" width="82" height="58" rx="27" fill="currentColor"/><rect x="-41" y="-24" width="82" height="58" rx="27" fill="#1b1446" opacity=".28"/>\n    <rect x="-41" y="-30" width="82" height="57" rx="27" fill="currentColor"/><rect x="-41" y="-30" width="82" height="57" rx="27" fill="url(#shade)"/>\n    <rect x="-32" y="-22" width="64" height="41" rx="20" fill="#1b1446" opacity=".25"/><rect x="-31" y="-17" width="62" height="36" rx="18" fill="#fff" opacity=".88"/>', 'block': '<rect x="-38" y="-20" width="84" height="66" rx="14" fill="#1b3a66" opacity=".35" filter="url(#soft)"/>\n    <rect x="-41" y="-30" width="82" height="71" rx="13" fill="currentColor"/><rect x="-41" y="-30" width="82" height="71" rx="13" fill="#1b1446" opacity=".32"/>\n    <rect x="-41" y="-48" width="82" height="73" rx="13" fill="currentColor"/><rect x="-41" y="-48" width="82" height="73" rx="13" fill="url(#shade)"/>\n    <path d="M-33-26v-8q0-6 6-6h14" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="4" stroke-linecap="round"/>', 'hole': '<path d="M-35-28-16-37-3-31 17-38 36-25 31-6 38 13 27 34 6 31-12 38-34 27-31 6-38-9Z" fill="#8fb3c6"/><path d="M-33-20-16-28-3-22 17-29 33-18 31-6 38 13 27 34 6 31-12 38-34 27-31 6-37-7Z" fill="url(#deep)"/>', 'flow': '<rect x="-39" y="-39" width="78" height="78" rx="12" fill="#1d8fc9"/><rect x="-36" y="-34" width="72" height="70" rx="10" fill="#52cdf2"/>\n    <g fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"><path d="M-21-17-6 1-21 19" opacity=".55"/><path d="M4-17 19 1 4 19"/></g>', 'drain': '<circle cy="3" r="39" fill="#7f93b3"/><circle r="39" fill="#dfe8f5"/><circle r="31" fill="url(#whirl)"/>\n    <path d="M2 0a4 4 0 1 0-7 3 9 9 0 1 0 1-13A16 16 0 1 0 19 4 22 22 0 0 0-2-22" fill="none" stroke="#e9ddff" stroke-width="3.5" stroke-linecap="round"/>', 'roll': '<use href="#shadow"/><path d="M-30-20v38a30 14 0 0 0 60 0v-38z" fill="#e4e2f2"/><path d="M10-8v39q14-2 20-13v-38z" fill="#c4c2de"/>\n    <path d="M-30-20v38a30 14 0 0 0 60 0v-38" fill="none" stroke="#9d9cc4" stroke-width="2"/><path d="M-8-6v37" stroke="#9d9cc4" stroke-width="2" stroke-dasharray="3 4"/>\n    <ellipse cy="-20" rx="30" ry="15" fill="#fff" stroke="#9d9cc4" stroke-width="2"/><ellipse cy="-20" rx="20" ry="9.5" fill="none" stroke="#e4e2f2" stroke-width="1.5"/><ellipse cy="-20" rx="11" ry="5.5" fill="#c9965f"/><ellipse cy="-19" rx="8" ry="3.5" fill="#6f4a26"/>', 'brush': '<use href="#shadow"/><rect x="-35" y="0" width="70" height="30" rx="7" fill="#ffe9a8"/><path d="M-27 6v23M-18 6v23M-9 6v23M0 6v23M9 6v23M18 6v23M27 6v23" stroke="#d9ad4e" stroke-width="2.5" stroke-linecap="round"/>\n    <rect x="-41" y="-26" width="82" height="38" rx="17" fill="#a5602a"/><rect x="-41" y="-33" width="82" height="37" rx="17" fill="#e39a52"/><rect x="-41" y="-33" width="82" height="37" rx="17" fill="url(#shade)"/><path d="M-22-19q20-7 44 0M-16-9q16-5 32 0" fill="none" stroke="#b9733a" stroke-width="2.5" stroke-linecap="round"/>'}
def grab(id_):
    return SHAPES[id_]
SHADOW = '<ellipse cx="3" cy="30" rx="38" ry="12" fill="#1b3a66" opacity=".38" filter="url(#soft)"/>'
extra = ('<radialGradient id="deep"><stop stop-color="#0a1740"/><stop offset=".7" stop-color="#173d78"/><stop offset="1" stop-color="#2a6cb0"/></radialGradient>'
         '<radialGradient id="whirl"><stop stop-color="#1d0f55"/><stop offset=".6" stop-color="#6b46e5"/><stop offset="1" stop-color="#b79cff"/></radialGradient>')
def piece(name, body, vb=(-46, -56, 92, 104)):
    svg(name, vb, body.replace('<use href="#shadow"/>', SHADOW).replace('<use href="#shadow" opacity=".6"/>', SHADOW.replace('opacity=".38"', 'opacity=".23"')), scale=2, extra_defs=extra)
svg("tut_board", (-230, -150, 460, 310),
    '<rect x="-220" y="-130" width="440" height="280" rx="24" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
    '<rect x="-222" y="-126" width="444" height="270" rx="22" fill="#6fa9c6"/><rect x="-222" y="-140" width="444" height="270" rx="22" fill="#b3d7e6"/>'
    '<clipPath id="b"><rect x="-212" y="-130" width="424" height="250" rx="14"/></clipPath><g clip-path="url(#b)">'
    + tiles(-212, -130, 212, 120, 84.8, "#f1fafd", "#dbf0f7", gap=4, rx=8) + '</g>', scale=2)
dish = grab("dish")
for c, col, emb in [("red", "#ff5a6a", '<path d="M0 9C-15-1-8-13 0-5 8-13 15-1 0 9Z" transform="translate(0 2) scale(1.3)"/>'), ("blue", "#3d8bff", '<path d="M0-11C4-5 8-1 8 3A8 8 0 0 1-8 3C-8-1-4-5 0-11Z" transform="translate(0 1) scale(1.2)"/>')]:
    piece(f"tut_dish_{c}", f'<g color="{col}">{dish}<g fill="{col}">{emb}</g></g>')
block = grab("block")
piece("tut_wall_blue", f'<g color="#3d8bff">{block}<path d="M0-11C4-5 8-1 8 3A8 8 0 0 1-8 3C-8-1-4-5 0-11Z" fill="#fff" opacity=".9" transform="translate(0 -11) scale(1.7)"/></g>', (-46, -54, 92, 104))
piece("tut_hole", grab("hole"))
piece("tut_crack", '<g fill="none" stroke="#6e93ab" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"><path d="M-34-26-17-14-13-3 1 0 11-13 8-24 18-36M1 0 8 13 24 16 35 29M8 13-2 24-1 37M-13-3-24 9-37 11M11-13 33-8"/></g>')
piece("tut_flow", grab("flow"))
piece("tut_drain", grab("drain"))
piece("tut_roll", grab("roll") + '<path d="M-8-6v37" stroke="#9d9cc4" stroke-width="2" stroke-dasharray="3 4"/><ellipse cy="-20" rx="30" ry="15" fill="#fff" stroke="#9d9cc4" stroke-width="2"/><ellipse cy="-20" rx="20" ry="9.5" fill="none" stroke="#e4e2f2" stroke-width="1.5"/><ellipse cy="-20" rx="11" ry="5.5" fill="#c9965f"/><ellipse cy="-19" rx="8" ry="3.5" fill="#6f4a26"/>')
piece("tut_brush", grab("brush"))
piece("tut_liquid", '<ellipse cx="3" cy="28" rx="36" ry="10" fill="#1b3a66" opacity=".3" filter="url(#soft)"/>'
      '<path d="M-36 24q-6-30 10-44 8-8 26-26 18 18 26 26 16 14 10 44z" fill="#ff8fd8" opacity=".9"/><path d="M-36 24q-6-30 10-44 8-8 26-26 18 18 26 26 16 14 10 44z" fill="url(#shade)"/>'
      '<g fill="#fff"><ellipse cx="-10" cy="-2" rx="7" ry="8"/><ellipse cx="10" cy="-2" rx="7" ry="8"/></g><g fill="#231a4d"><circle cx="-9" cy="-1" r="4"/><circle cx="11" cy="-1" r="4"/></g>'
      '<path d="M-6 12q6 5 12 0" stroke="#231a4d" stroke-width="3" fill="none" stroke-linecap="round"/><path d="M-24-6q2-12 12-18" stroke="#fff" stroke-width="4" fill="none" stroke-linecap="round"/>')
svg("tut_trail", (-90, -30, 180, 60), '<path d="M-80-18H60a18 18 0 0 1 0 36H-80a18 18 0 0 1 0-36" fill="#ff5a6a" opacity=".15"/><path d="M-60-6h100M-30 10h70" stroke="#fff" stroke-width="6" stroke-linecap="round"/>', scale=2)
svg("tut_arrow", (-40, -34, 80, 68), '<path d="M-30-10h28v-16l30 26-30 26v-16h-28z" fill="#ffb020" stroke="#fff" stroke-width="5" stroke-linejoin="round"/>', scale=3)
svg("tut_hand", (-40, -50, 80, 100),
    '<path d="M-6 40q-22-4-26-22l-6-24q-2-8 6-9 6 0 8 8l4 12V-30q0-9 8-9t8 9v26q2-8 9-7 6 1 6 8 2-7 9-6 6 1 6 9v20q0 30-32 30z" fill="#fff3e6" stroke="#231a4d" stroke-width="4" stroke-linejoin="round"/>'
    '<path d="M10-4v10M22-2v8" stroke="#231a4d" stroke-width="3" stroke-linecap="round"/>', scale=3)
svg("tut_caption_plate", (-250, -56, 500, 112), '<rect x="-240" y="-46" width="480" height="92" rx="30" fill="#dff2fa"/>', scale=2)

# ---- bar
svg("speech_card", (-210, -90, 420, 200),
    '<rect x="-196" y="-70" width="392" height="150" rx="40" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
    '<path d="M110 66l40 44-6-44z" fill="#fff"/>'
    '<rect x="-200" y="-80" width="400" height="150" rx="40" fill="#fff"/><rect x="-188" y="-68" width="376" height="126" rx="32" fill="#fff8e1"/>'
    '<path d="M-170-40q4-18 26-20" stroke="#fff" stroke-width="6" stroke-linecap="round" fill="none"/>', scale=2)
svg("bar_foam", (-120, -70, 240, 120), foam(-10, -10, 1.0), scale=1.5)

# ---- intro
for c, col in SOAPC.items():
    svg(f"intro_soap_sleep_{c}", (-46, -46, 92, 94), '<ellipse cy="34" rx="36" ry="9" fill="#1b3a66" opacity=".3" filter="url(#soft)"/>' + soap_face_svg(col, "sleep"), scale=2)
    svg(f"intro_soap_shock_{c}", (-46, -46, 92, 94), '<ellipse cy="34" rx="36" ry="9" fill="#1b3a66" opacity=".3" filter="url(#soft)"/>' + soap_face_svg(col, "o"), scale=2)
svg("intro_dish", (-50, -30, 100, 64), '<ellipse cy="20" rx="44" ry="9" fill="#1b3a66" opacity=".25" filter="url(#soft)"/><rect x="-46" y="-12" width="92" height="34" rx="17" fill="#9fc3dc"/><rect x="-46" y="-20" width="92" height="34" rx="17" fill="#e8f4fb"/><rect x="-36" y="-14" width="72" height="20" rx="10" fill="#fff"/>', scale=2)
svg("exclaim", (-24, -34, 48, 68), '<circle r="22" cy="0" fill="#ff5a6a"/><circle r="22" fill="none" stroke="#fff" stroke-width="4"/><path d="M0-11v10M0 10v.1" stroke="#fff" stroke-width="7" stroke-linecap="round"/>', scale=3)
svg("intro_floor", (-250, -110, 500, 230), '<rect x="-240" y="-100" width="480" height="210" rx="26" fill="#6fa9c6"/><rect x="-240" y="-108" width="480" height="206" rx="26" fill="#b3d7e6"/>'
    '<clipPath id="f"><rect x="-232" y="-100" width="464" height="190" rx="20"/></clipPath><g clip-path="url(#f)">'
    + "".join(f'<rect x="{-232 + i*78 + 2}" y="{-100 + j*78 + 2}" width="74" height="74" rx="8" fill="{"#f1fafd" if (i+j)%2==0 else "#dbf0f7"}"/>' for i in range(6) for j in range(3)) + '</g>', scale=1.5)
svg("intro_shelf", (-260, -20, 520, 44), '<rect x="-250" y="-10" width="500" height="24" rx="12" fill="#f6b36b"/><rect x="-250" y="4" width="500" height="10" rx="5" fill="#d58b4a"/><rect x="-250" y="-10" width="500" height="8" rx="4" fill="#ffd3a1"/>', scale=2)

# ---- rate
svg("pack_card", (-130, -150, 260, 310),
    '<rect x="-116" y="-126" width="232" height="280" rx="36" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
    '<rect x="-120" y="-128" width="240" height="276" rx="36" fill="#6fa9c6"/><rect x="-120" y="-140" width="240" height="276" rx="36" fill="#b3d7e6"/>'
    '<rect x="-110" y="-130" width="220" height="256" rx="28" fill="#f6fbff"/><path d="M-94-90v-14q0-12 12-12h30" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round"/>', scale=2)
svg("slot_empty", (-50, -50, 100, 106), '<circle cy="4" r="42" fill="#1b1446" opacity=".12"/><circle r="42" fill="none" stroke="#b3d7e6" stroke-width="6" stroke-dasharray="12 10"/>', scale=3)

# ---- console option pages
svg("pill_focus", (-140, -64, 280, 128), '<rect x="-132" y="-56" width="264" height="112" rx="56" fill="none" stroke="#fff" stroke-width="8"/><rect x="-132" y="-56" width="264" height="112" rx="56" fill="none" stroke="#ff8fd8" stroke-width="3" stroke-dasharray="14 12"/>', scale=2)
svg("icon_rumble", (-30, -30, 60, 60), '<rect x="-11" y="-19" width="22" height="38" rx="6" fill="#fff"/><path d="M-19-10q-5 10 0 20M19-10q5 10 0 20M-26-15q-8 15 0 30M26-15q8 15 0 30" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>', scale=4)
svg("icon_disk", (-30, -30, 60, 60), '<path d="M-19-19h30l8 8v30h-38z" fill="#fff" stroke="#fff" stroke-width="4" stroke-linejoin="round"/><rect x="-11" y="-19" width="18" height="11" fill="#3d8bff"/><rect x="-11" y="3" width="22" height="14" rx="2" fill="#3d8bff"/>', scale=4)
svg("btn_pill_short_white", (-126, -58, 252, 126), pill("#eaf6fb", 240, 104), scale=2)
svg("icon_rumble_grey", (-30, -30, 60, 60), '<rect x="-11" y="-19" width="22" height="38" rx="6" fill="#7c8fb0"/><path d="M-19-10q-5 10 0 20M19-10q5 10 0 20M-26-15q-8 15 0 30M26-15q8 15 0 30" fill="none" stroke="#7c8fb0" stroke-width="4" stroke-linecap="round"/>', scale=4)
# a cloud of foam for the corners of the menus' water
svg("menu_foam", (-172, -90, 344, 184),
    '<ellipse cx="6" cy="40" rx="150" ry="34" fill="#0b2f66" opacity=".25" filter="url(#softer)"/>'
    + foam(-70, 10, 1.1) + foam(60, 0, 1.25) + foam(0, -36, 0.9)
    + '<circle cx="-120" cy="-50" r="12" fill="url(#film)"/><circle cx="130" cy="-56" r="8" fill="url(#film)"/>', scale=1.5)
