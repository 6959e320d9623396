#!/usr/bin/env python3
"""Draws the pictures of the console's online tabs into this folder (one SVG a picture): an
online level's tile, with a tray for the board's picture, a column for the counts and a plate for
the name and the creator. It borrows the console's drawing helpers.

Run it after changing a shape here: python3 content/art/console_online/draw_console_online.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "console"))
import draw_console as base  # noqa: E402  (the console's drawing helpers)
base.OUT = HERE
svg = base.svg

# ---- an online tile: the size of an own level's tile, so that the cursor fits both
TW, TH = 184, 176
# the tray for the board's picture, the column of counts at its right, the plate for the name and
# the creator along the foot
TRAY = (-TW / 2 + 10, -TH / 2 + 10, 124, 106)
COLUMN = (-TW / 2 + 140, -TH / 2 + 10, TW - 150, 106)
PLATE = (-TW / 2 + 10, TH / 2 - 54, TW - 20, 44)
svg("console_cloud_tile_card", (-TW / 2 - 12, -TH / 2 - 12, TW + 24, TH + 40),
    f'<rect x="{-TW/2+4}" y="{-TH/2+18}" width="{TW-8}" height="{TH}" rx="22" fill="#0b2f66" opacity=".35" filter="url(#soft)"/>'
    f'<rect x="{-TW/2}" y="{-TH/2+10}" width="{TW}" height="{TH}" rx="22" fill="#4aa3c9"/>'
    f'<rect x="{-TW/2}" y="{-TH/2}" width="{TW}" height="{TH}" rx="22" fill="#ffffff"/>'
    f'<rect x="{TRAY[0]}" y="{TRAY[1]}" width="{TRAY[2]}" height="{TRAY[3]}" rx="14" fill="#cfeefa"/>'
    f'<rect x="{COLUMN[0]}" y="{COLUMN[1]}" width="{COLUMN[2]}" height="{COLUMN[3]}" rx="12" fill="#eef6fd"/>'
    f'<rect x="{PLATE[0]}" y="{PLATE[1]}" width="{PLATE[2]}" height="{PLATE[3]}" rx="14" fill="#e6f5ee"/>'
    f'<path d="M{-TW/2+16} {-TH/2+44}v-16q0-12 12-12h34" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>',
    scale=2)
