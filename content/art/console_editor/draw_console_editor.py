#!/usr/bin/env python3
"""Draws the pictures of the console's level lists and editor into this folder (one SVG a
picture): the floor under the level tiles, the tabs, a level tile's card, the new-level tile, the
tile and board cursors and the panel of the editor's piece grid. It borrows the console's drawing
helpers (and so redraws their pictures, unchanged).

Run it after changing a shape here: python3 content/art/console_editor/draw_console_editor.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "console"))
import draw_console as base  # noqa: E402  (the console's drawing helpers)
base.OUT = HERE
svg, tiles, panel = base.svg, base.tiles, base.panel

# ---- the level lists: a pale tiled floor afloat on the water, five tiles wide and two high
X0, X1, Y0, Y1 = -560, 560, -215, 215
svg("console_levels_floor", (X0 - 30, Y0 - 30, X1 - X0 + 60, Y1 - Y0 + 80),
    f'<rect x="{X0+10}" y="{Y0+40}" width="{X1-X0-20}" height="{Y1-Y0-30}" rx="30" fill="#0b2f66" opacity=".45" filter="url(#softer)"/>'
    f'<rect x="{X0}" y="{Y0+22}" width="{X1-X0}" height="{Y1-Y0-30}" rx="30" fill="#5a8fd0"/>'
    f'<rect x="{X0}" y="{Y0}" width="{X1-X0}" height="{Y1-Y0-30}" rx="30" fill="#a9cdf5"/>'
    f'<clipPath id="face"><rect x="{X0+8}" y="{Y0+8}" width="{X1-X0-16}" height="{Y1-Y0-46}" rx="24"/></clipPath>'
    f'<g clip-path="url(#face)">{tiles(X0, Y0, X1, Y1, 70, "#f4f9ff", "#e3effc", gap=4, rx=8)}'
    # the editor's squared paper shows through the tiles
    + "".join(f'<path d="M{X0} {y}H{X1}" stroke="#9cc3ee" stroke-opacity=".35" stroke-width="1.5"/>' for y in range(Y0 + 35, Y1, 35))
    + "</g>"
    f'<path d="M{X0+24} {Y0+84}v-42q0-24 24-24h86" fill="none" stroke="#fff" stroke-opacity=".75" stroke-width="6" stroke-linecap="round"/>',
    scale=1)

# ---- the tabs over the floor: the shown one a raised pink towel, the others pale plates
svg("console_tab_on", (-130, -40, 260, 86),
    '<rect x="-118" y="-24" width="236" height="60" rx="26" fill="#c2408f"/>'
    '<rect x="-118" y="-32" width="236" height="60" rx="26" fill="#ff7ac2"/>'
    '<rect x="-118" y="-32" width="236" height="60" rx="26" fill="url(#shade)"/>'
    '<path d="M-96-20q0-6 8-6h40" stroke="#fff" stroke-width="5" fill="none" stroke-linecap="round"/>'
    '<path d="M-110 16h220" stroke="#fff" stroke-opacity=".6" stroke-width="3"/>', scale=2)
svg("console_tab_off", (-130, -40, 260, 86),
    '<rect x="-112" y="-22" width="224" height="52" rx="24" fill="#1b1446" opacity=".35"/>'
    '<rect x="-112" y="-28" width="224" height="52" rx="24" fill="#fff" opacity=".55"/>', scale=2)

# ---- a level tile: a card with a tray for the board's picture and a plate for the name
TW, TH = 184, 176
svg("console_tile_card", (-TW / 2 - 12, -TH / 2 - 12, TW + 24, TH + 40),
    f'<rect x="{-TW/2+4}" y="{-TH/2+18}" width="{TW-8}" height="{TH}" rx="22" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
    f'<rect x="{-TW/2}" y="{-TH/2+10}" width="{TW}" height="{TH}" rx="22" fill="#7fb1de"/>'
    f'<rect x="{-TW/2}" y="{-TH/2}" width="{TW}" height="{TH}" rx="22" fill="#ffffff"/>'
    f'<rect x="{-TW/2+10}" y="{-TH/2+10}" width="{TW-20}" height="{TH-62}" rx="14" fill="#d7ecfb"/>'
    f'<rect x="{-TW/2+10}" y="{TH/2-46}" width="{TW-20}" height="36" rx="14" fill="#eef6fd"/>'
    f'<path d="M{-TW/2+16} {-TH/2+44}v-16q0-12 12-12h34" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>',
    scale=2)
svg("console_tile_new", (-TW / 2 - 12, -TH / 2 - 12, TW + 24, TH + 40),
    f'<rect x="{-TW/2+4}" y="{-TH/2+18}" width="{TW-8}" height="{TH}" rx="22" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
    f'<rect x="{-TW/2}" y="{-TH/2+10}" width="{TW}" height="{TH}" rx="22" fill="#23975a"/>'
    f'<rect x="{-TW/2}" y="{-TH/2}" width="{TW}" height="{TH}" rx="22" fill="#3ccb7f"/>'
    f'<rect x="{-TW/2}" y="{-TH/2}" width="{TW}" height="{TH}" rx="22" fill="url(#shade)"/>'
    f'<rect x="{-TW/2+9}" y="{-TH/2+9}" width="{TW-18}" height="{TH-18}" rx="16" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="3" stroke-dasharray="12 9"/>'
    '<circle cy="-28" r="34" fill="#fff" opacity=".95"/><path d="M0-47v38M-19-28h38" stroke="#23975a" stroke-width="11" stroke-linecap="round"/>'
    f'<path d="M{-TW/2+16} {-TH/2+44}v-16q0-12 12-12h34" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>',
    scale=2)

# ---- the cursors: a golden soap-film frame around a tile, and one around a board cell
svg("console_tile_selector", (-TW / 2 - 22, -TH / 2 - 22, TW + 44, TH + 44),
    f'<rect x="{-TW/2-10}" y="{-TH/2-10}" width="{TW+20}" height="{TH+20}" rx="30" fill="none" stroke="#ffb020" stroke-width="14" opacity=".35" filter="url(#soft)"/>'
    f'<rect x="{-TW/2-10}" y="{-TH/2-10}" width="{TW+20}" height="{TH+20}" rx="30" fill="none" stroke="#ffb020" stroke-width="7"/>'
    f'<rect x="{-TW/2-10}" y="{-TH/2-10}" width="{TW+20}" height="{TH+20}" rx="30" fill="none" stroke="#fff" stroke-width="2.5" stroke-dasharray="16 12"/>',
    scale=2)
svg("console_board_cursor", (-58, -58, 116, 116),
    '<rect x="-46" y="-46" width="92" height="92" rx="18" fill="#ffb020" opacity=".16"/>'
    '<rect x="-46" y="-46" width="92" height="92" rx="18" fill="none" stroke="#ffb020" stroke-width="12" opacity=".35" filter="url(#soft)"/>'
    '<rect x="-46" y="-46" width="92" height="92" rx="18" fill="none" stroke="#ffb020" stroke-width="6"/>'
    '<rect x="-46" y="-46" width="92" height="92" rx="18" fill="none" stroke="#fff" stroke-width="2.5" stroke-dasharray="14 10"/>',
    scale=2)

# ---- the panel of the editor's piece grid: a wooden shelf of two columns and six rows
PW, PH = 232, 640
svg("console_toolbar_panel", (-PW / 2 - 20, -PH / 2 - 20, PW + 40, PH + 60),
    f'<rect x="{-PW/2+6}" y="{-PH/2+24}" width="{PW-12}" height="{PH}" rx="30" fill="#0b2f66" opacity=".45" filter="url(#softer)"/>'
    f'<rect x="{-PW/2}" y="{-PH/2+14}" width="{PW}" height="{PH}" rx="30" fill="#a8683a"/>'
    f'<rect x="{-PW/2}" y="{-PH/2}" width="{PW}" height="{PH}" rx="30" fill="#e7a867"/>'
    f'<rect x="{-PW/2+10}" y="{-PH/2+10}" width="{PW-20}" height="{PH-20}" rx="22" fill="#f4c38a"/>'
    + "".join(f'<path d="M{-PW/2+18} {y}q{PW/2-18} -8 {PW-36} 0" stroke="#d8955a" stroke-opacity=".5" stroke-width="3" fill="none"/>' for y in range(-PH // 2 + 60, PH // 2, 52))
    + f'<path d="M{-PW/2+22} {-PH/2+80}v-36q0-22 22-22h60" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="6" stroke-linecap="round"/>',
    scale=1)

# ---- the plate under the editor's column of key hints
svg("console_hints_column", (-120, -250, 240, 510),
    '<rect x="-106" y="-228" width="212" height="472" rx="30" fill="#0b2f66" opacity=".3" filter="url(#soft)"/>'
    '<rect x="-110" y="-236" width="220" height="472" rx="30" fill="#27306b"/>'
    '<rect x="-110" y="-236" width="220" height="472" rx="30" fill="url(#shade)" opacity=".5"/>'
    '<rect x="-110" y="-236" width="220" height="472" rx="30" fill="none" stroke="#fff" stroke-opacity=".25" stroke-width="3"/>'
    '<path d="M-94-190v-12q0-18 18-18h36" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="6" stroke-linecap="round"/>',
    scale=2)
