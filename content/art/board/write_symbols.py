#!/usr/bin/env python3
"""Writes the board's symbols (content/symbols/board/*.yaml) from the timelines below.

The pieces share long timelines that differ in a body or an offset, so they are written out here
rather than copied by hand; each file says so at its top. Spans are written one a line, in flow
style. Run after draw_board.py: `python3 content/art/board/write_symbols.py`.
"""

import json
import os

from draw_board import BATHS, COLOURS, SYMBOLS

COLOUR_TEXT = ["RED", "BLUE", "YELLOW", "GREEN", "PINK"]
SOUNDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "sounds")
MISSING = set()


def have_sound(name):
    """A clip not yet in content/sounds leaves its span silent, so the content still builds;
    running this again once the clip is there gives the span its sound."""
    if os.path.exists(os.path.join(SOUNDS, name + ".ogg")):
        return True
    MISSING.add(name)
    return False


def flow(v):
    return json.dumps(v, ensure_ascii=False)


class Layer:
    def __init__(self, name, kind=None, visible=True):
        self.name, self.kind, self.visible, self.spans = name, kind, visible, []

    def add(self, at, length=1, place=None, tween=None, label=None, sound=None):
        s = {"at": at, "len": length}
        if label:
            s["label"] = label
        if sound and have_sound(sound):
            s["sound"] = sound
        if place:
            s["place"] = place
        if tween:
            s["tween"] = tween
        self.spans.append(s)
        return self

    def lines(self):
        out = [f"      - name: {flow(self.name)}"]
        if self.kind:
            out.append(f"        kind: {self.kind}")
        if not self.visible:
            out.append("        visible: false")
        out.append("        frames:")
        for s in sorted(self.spans, key=lambda s: s["at"]):
            out.append("          - " + flow(s))
        return out


def write(fname, header, symbols):
    """symbols: list of (name, comment, [Layer]) written top layer first."""
    out = ["# " + line for line in header.strip().splitlines()]
    out.append("# Written by content/art/board/write_symbols.py: edit it there.")
    out += ["", "symbols:"]
    for name, comment, layers in symbols:
        if comment:
            out += [""] + ["  # " + c for c in comment.strip().splitlines()]
        out += [f"  {name}:", "    layers:"]
        for layer in layers:
            out += layer.lines()
    with open(os.path.join(SYMBOLS, fname), "w") as f:
        f.write("\n".join(out) + "\n")


def bm(name, x=0, y=0, scale=None, rot=None, nm=None):
    p = {"bitmap": name}
    if x or y:
        p["pos"] = [x, y]
    if scale is not None:
        p["scale"] = scale
    if rot:
        p["rot"] = rot
    if nm:
        p["name"] = nm
    return p


def sy(name, x=0, y=0, loop=None, first=None, scale=None, rot=None, nm=None):
    p = {"symbol": name}
    if x or y:
        p["pos"] = [x, y]
    if loop:
        p["loop"] = loop
    if first is not None:
        p["first"] = first
    if scale is not None:
        p["scale"] = scale
    if rot:
        p["rot"] = rot
    if nm:
        p["name"] = nm
    return p


# ---------------------------------------------------------------- soaps

BASE_Y = 34  # a soap stands on this point below its cell's centre


def soap_face():
    """The face: twelve face layers, of which the soap shows one at a time."""
    L = []
    eye = lambda pic: bm(pic)
    retina = sy("soap_retina_C", 0.05, -6, loop="single", nm="soap_retina_C")
    mouth = lambda m, y=16: bm("face_mouth_" + m, 0, y)

    def face(name, parts, visible=False, length=1):
        layer = Layer(name, visible=visible)
        layer.add(0, length, parts)
        return layer

    L.append(face("slide right", [bm("face_eyes_slide_right"), mouth("small_o", 18)]))
    L.append(face("slide left", [bm("face_eyes_slide_left"), mouth("small_o", 18)]))
    L.append(face("slide up", [bm("face_eyes_slide_up"), mouth("small_o", 18)]))
    L.append(face("slide down", [bm("face_eyes_slide_down"), mouth("small_o", 18)]))
    L.append(face("base face", [eye("face_eyes"), retina, mouth("smile")], visible=True))
    L.append(face("happy end", [bm("face_eyes_happy"), mouth("laugh", 15), bm("face_blush", 0, 8)]))
    L.append(face("shock", [bm("face_eyes_shock"), mouth("wobble", 18)]))
    L.append(face("look other's slide (from code)", [eye("face_eyes"), retina, mouth("small_o", 17)]))
    blink = Layer("blink", visible=False)
    for f, pic in enumerate(("face_eyes_half", "face_eyes_shut", "face_eyes_shut", "face_eyes_half")):
        blink.add(f, 1, [bm(pic), mouth("smile")])
    L.append(blink)
    L.append(face("sad end", [bm("face_eyes_sad"), mouth("frown", 17)]))
    L.append(face("suprised by hit", [bm("face_eyes_surprise"), mouth("o", 15)]))
    dbl = Layer("doubleblink", visible=False)
    for f, pic in enumerate(("face_eyes_half", "face_eyes_shut", "face_eyes_half", "face_eyes",
                             "face_eyes_half", "face_eyes_shut", "face_eyes_half", "face_eyes")):
        dbl.add(f, 1, [bm(pic), mouth("smile")] + ([retina] if pic == "face_eyes" else []))
    L.append(dbl)
    L.append(Layer("cheeks").add(0, 8, [bm("face_cheeks", 0, 12)]))
    return L


# Each label: (name, length, body tween, shadow tween, fx places or None, fx tween)
def soap_labels():
    return [
        ("start", 14,
         {"scaleX": "0:0.2 5:1.22 out 9:0.92 inout 14:1 inout", "scaleY": "0:0 5:1.26 out 9:0.9 inout 14:1 inout",
          "alpha": "0:0 2:1"},
         {"scale": "0:0 5:1.12 out 9:0.95 inout 14:1 inout"},
         [sy("fx_pop_ring", 0, -10, loop="once")], None),
        ("highlight", 16,
         {"y": "0:0 5:-24 out 10:0 in 16:0", "scaleX": "0:1 2:1.12 out 5:0.92 out 10:1.16 in 12:0.96 out 16:1 inout",
          "scaleY": "0:1 2:0.86 out 5:1.1 out 10:0.84 in 12:1.04 out 16:1 inout"},
         {"scale": "0:1 5:0.68 out 10:1 in 16:1"}, None, None),
        ("bump", 12,
         {"scaleX": "0:1.24 3:0.9 out 6:1.06 inout 9:0.98 inout 12:1 inout",
          "scaleY": "0:0.76 3:1.12 out 6:0.96 inout 9:1.02 inout 12:1 inout"},
         {"scaleX": "0:1.2 3:0.92 out 6:1.04 inout 12:1 inout"}, None, None),
        ("targetreach", 10,
         {"y": "0:0 3:-10 out 6:0 in 10:0", "scaleX": "0:1 3:0.94 out 6:1.18 in 8:0.96 out 10:1 inout",
          "scaleY": "0:1 3:1.08 out 6:0.82 in 8:1.04 out 10:1 inout"},
         {"scale": "0:1 3:0.84 out 6:1.06 in 10:1"},
         [sy("fx_sparkle_burst", 0, -6, loop="once")], None),
        ("targetgood", 36,
         {"y": "0:0 6:-16 out 12:0 in 18:0 24:-8 out 30:0 in 36:0",
          "scaleX": "0:1 2:1.1 out 6:0.94 out 12:1 in 13:1.12 out 16:1 inout 24:0.97 out 30:1 in 31:1.07 out 34:1 inout 36:1",
          "scaleY": "0:1 2:0.9 out 6:1.08 out 12:1 in 13:0.86 out 16:1 inout 24:1.04 out 30:1 in 31:0.92 out 34:1 inout 36:1",
          "rotation": "0:0 6:-5 inout 12:0 inout 24:4 inout 30:0 inout 36:0"},
         {"scale": "0:1 6:0.74 out 12:1 in 24:0.86 out 30:1 in 36:1"},
         [sy("fx_hearts_loop", 0, -40)], None),
        ("targetbad", 72,
         {"rotation": "0:0 3:-7 out 7:6 inout 11:-5 inout 15:3 inout 19:0 inout 72:0",
          "scaleY": "0:1 19:1 30:0.93 inout 52:0.95 inout 72:1 inout", "scaleX": "0:1 19:1 30:1.05 inout 52:1.04 72:1 inout"},
         {"scaleX": "0:1 19:1 30:1.04 inout 72:1 inout"},
         [sy("fx_gloom", 0, -98)], None),
        ("stuck", 24,
         {"x": "0:0 3:-2.5 inout 6:2.5 inout 9:-2 inout 12:2 inout 15:0 inout 24:0",
          "scaleX": "0:1 12:1.05 inout 24:1 inout", "scaleY": "0:1 12:0.95 inout 24:1 inout"},
         None, [bm("fx_sweat", 32, -64)], {"y": "0:0 12:6 inout 24:0 inout", "alpha": "0:0.4 6:1 18:1 24:0.4"}),
        ("fall", 20,
         {"y": "0:0 3:-12 out 8:14 in 20:26", "scaleX": "0:1 3:0.9 out 8:0.72 in 20:0 in",
          "scaleY": "0:1 3:1.14 out 8:0.72 in 20:0 in", "rotation": "0:0 20:160 in", "alpha": "0:1 14:1 20:0"},
         {"scale": "0:1 8:0.6 in 20:0 in", "alpha": "0:1 20:0"},
         [sy("fx_splash", 0, 0, loop="once")], None),
        ("dust jump", 8,
         {"y": "0:0 3:-28 out 6:0 in 8:0", "scaleX": "0:1 1:0.9 out 3:0.95 6:1.2 in 8:1 out",
          "scaleY": "0:1 1:1.12 out 3:1.06 6:0.8 in 8:1 out"},
         {"scale": "0:1 3:0.6 out 6:1 in 8:1"}, None, None),
        ("forwardstop", 10,
         {"scaleX": "0:0.8 3:1.14 out 6:0.96 inout 10:1 inout", "scaleY": "0:1.2 3:0.88 out 6:1.04 inout 10:1 inout"},
         {"scaleX": "0:0.85 3:1.1 out 10:1 inout"}, [sy("fx_bonk", 0, -50, loop="once")], None),
        ("teleportjump", 8,
         {"scale": "0:1 2:1.12 out 8:0 in", "rotation": "0:0 8:-300 in", "alpha": "0:1 6:1 8:0"},
         {"scale": "0:1 8:0 in"}, [sy("fx_sparkle_burst", 0, -6, loop="once")], None),
    ]


def soap_symbol(name, body, body_symbol, offset, squirt=False):
    """A soap's whole timeline. `offset` moves the labelled spans past the liquid soap's squirt
    frames; frame 0 is always the soap at rest."""
    fx, face, bodyL, shadow = Layer("FX"), Layer("soap face"), Layer("soap body"), Layer("soap shadow")
    sounds = []
    face_place = lambda: [sy("soap_face_mount_C", 0, BASE_Y, loop="single")]
    body_place = lambda: [sy(body_symbol, 0, BASE_Y, loop="single")] if body_symbol else [bm(body, 0, BASE_Y)]
    shadow_place = lambda: [sy("soap_shadows_C", 0, BASE_Y - 2, loop="single")]
    rest_len = 8 if squirt else 1
    face.add(0, rest_len, face_place(), label="rest")
    bodyL.add(0, rest_len, body_place())
    shadow.add(0, rest_len, shadow_place())
    if squirt:
        # Frames 0..7: the nozzle aimed south, west, north and east (even frames), squirting on
        # the odd frame after each; a squirt plays start..start+1 and rests on start again.
        for i, (dx, dy, rot) in enumerate(((0, 1, 180), (-1, 0, 90), (0, -1, 0), (1, 0, -90))):
            fx.add(2 * i + 1, 1, [bm("fx_squirt", dx * 40, -10 + dy * 36, rot=rot, scale=1.2)])
    at = offset
    marks = {}
    for label, length, btw, stw, fxp, fxt in soap_labels():
        marks[label] = at
        face.add(at, length, face_place(), btw, label=label)
        bodyL.add(at, length, body_place(), btw)
        if label == "highlight":  # the ring lies on the floor, so it goes with the shadow
            shadow.add(at, length, [sy("soap_highlight_under_C", loop="once")])
        else:
            shadow.add(at, length, shadow_place(), stw)
        if fxp:
            fx.add(at, length, fxp, fxt)
        at += length
    end = at
    # Sound layers (kind sound: they draw nothing and add no length).
    S = lambda n: Layer(n, kind="sound")
    for i, c in enumerate(COLOUR_TEXT):
        v = S(f"sfx {c} 1")
        col = COLOURS[i][0]
        v.add(marks["targetreach"] + 4, 1, sound=f"{col}_voice_1")
        v.add(marks["targetbad"] + 2, 1, sound=f"{col}_voice_2")
        v.add(marks["fall"] + 1, 1, sound=f"{col}_voice_3")
        sounds.append(v)
        hit = S(f"sfx {c} hit")
        for k in range(3):
            hit.add(end + 10 + k, 1, sound=f"{col}_hit_{k + 1}")
        sounds.append(hit)
        scrub = S(f"sfx {c} 2").add(end + 20, 1, sound=f"{col}_scrub_1")
        scrub2 = S(f"sfx {c} 3").add(end + 20, 1, sound=f"{col}_scrub_2")
        sounds += [scrub, scrub2]
    for k in range(2):
        sounds.append(S("sfx target reach 1").add(marks["targetreach"] + 1, 1, sound=f"target_reach_{k + 1}"))
    sounds.append(S("sfx soap fall").add(marks["fall"] + 3, 1, sound="soap_fall"))
    for k in range(3):
        sounds.append(S("sfx start").add(marks["start"] + 1, 1, sound=f"appear_{k + 1}"))
    for k in range(3):
        sounds.append(S("sfx bump").add(marks["bump"], 1, sound=f"bump_{k + 1}"))
    sounds.append(S("sfx dust jump").add(marks["dust jump"], 1, sound="soap_hop"))
    if squirt:
        for k in range(2):
            sounds.append(S("sfx squirt").add(1, 1, sound=f"squirt_{k + 1}").add(3, 1, sound=f"squirt_{k + 1}")
                          .add(5, 1, sound=f"squirt_{k + 1}").add(7, 1, sound=f"squirt_{k + 1}"))
    return (name, None, sounds + [fx, face, bodyL, shadow])


def soap_file():
    syms = []
    face = soap_face()
    syms.append(("soap_retina_C", "The pupils, placed as soap_retina_C; looking moves them up to 10 units.",
                 [Layer("retina").add(0, 1, [bm("face_retina")])]))
    syms.append(("soap_face_C", "The face about the eye line: one face layer shows at a time (the others start hidden).", face))
    syms.append(("soap_face_mount_C", "The face set on the soap's base point, so that it squashes with the body.",
                 [Layer("face").add(0, 1, [sy("soap_face_C", 0, -44, loop="single")])]))
    bases = Layer("bodies")
    shadows = Layer("shadows")
    for i, c in enumerate(COLOURS):
        bases.add(i, 1, [bm(f"soap_body_{c[0]}")])
        shadows.add(i, 1, [bm("soap_shadow_board")])
    shadows.add(100, 1, [bm("soap_shadow_board")])
    syms.append(("soap_body_bases_C", "The body by colour: frame 0 red, 1 blue, 2 yellow, 3 green, 4 pink.", [bases]))
    syms.append(("soap_shadows_C", "The soft shadow by colour, frames as the bodies (and 100 for the liquid soap).", [shadows]))
    hl = [Layer("ring").add(0, 16, [bm("fx_highlight", 0, BASE_Y - 4)],
                            {"scale": "0:0.5 6:1.1 out 10:1 inout", "alpha": "0:0 3:1 12:1 16:0"}),
          Layer("shadow").add(0, 16, [sy("soap_shadows_C", 0, BASE_Y - 2, loop="single")],
                              {"scale": "0:1 5:0.68 out 10:1 in 16:1"})]
    syms.append(("soap_highlight_under_C", "Under a highlighted soap: its shadow and a ring on the floor.", hl))
    syms.append(soap_symbol("soap_C", None, "soap_body_bases_C", 1))
    syms.append(soap_symbol("soap_liquid_C", "soap_body_liquid", None, 8, squirt=True))
    write("soaps.yaml", """
The board's soaps. soap_C serves all five colours: the code shows frame colour of the child
soap_body_bases_C and of soap_shadows_C, and one face layer of soap_face_C at a time. Frame 0
is the soap at rest; every reaction is a labelled span (README.md lists them). The shadow is a
second copy of the soap showing only its layer "soap shadow".
""", syms)


def fx_file():
    syms = []
    ring = Layer("ring").add(0, 10, [bm("fx_ring")], {"scale": "0:0.2 8:1.2 out", "alpha": "0:1 4:0.9 10:0"})
    sp = Layer("sparkles")
    sp.add(0, 10, [bm("fx_sparkle", -16, -8), bm("fx_sparkle", 18, -20, scale=0.7)], {"scale": "0:0 4:1.2 out 10:0 in", "y": "0:0 10:-12"})
    syms.append(("fx_pop_ring", "A ring of foam and two sparkles: a piece popping up at the level's opening.", [sp, ring]))
    burst = []
    for k, (x, y) in enumerate(((-34, -40), (34, -44), (-40, 6), (42, 0), (0, -62))):
        burst.append(Layer(f"sparkle {k + 1}").add(0, 14, [bm("fx_sparkle")],
                                                   {"x": f"0:0 10:{x} out", "y": f"0:-20 10:{y} out",
                                                    "scale": "0:0.2 5:1.2 out 14:0 in", "rotation": "0:0 14:90"}))
    syms.append(("fx_sparkle_burst", "Sparkles flying out: arriving on a target, a teleport jump.", burst))
    hearts = []
    for k, (x, d) in enumerate(((-30, 0), (28, 12), (0, 24))):
        l = Layer(f"heart {k + 1}")
        l.add(d, 36 - d, [bm("fx_heart", x, 0)], {"y": "0:0 20:-40 out", "scale": "0:0.2 6:1 out 20:0.9", "alpha": "0:0 4:1 14:1 20:0"})
        if d:
            l.add(0, d, [bm("fx_heart", x, 0)], {"y": f"0:{-40 * (36 - d) / 20 if 36 - d < 20 else -40:.0f} {d}:-40", "alpha": "0:0"})
        hearts.append(l)
    syms.append(("fx_hearts_loop", "Little hearts and a sparkle rising over a soap at home on its target, looping.", hearts))
    gloom = Layer("drops").add(0, 24, [bm("fx_sweat", -14, 0, scale=0.8), bm("fx_sweat", 14, 6, scale=0.7)],
                               {"y": "0:0 12:5 inout 24:0 inout", "alpha": "0:0.7 12:1 24:0.7"})
    syms.append(("fx_gloom", "Two worried drops over a soap on a target of another colour.", [gloom]))
    splash = Layer("splash").add(0, 16, [bm("hole_splash")], {"scale": "0:0.3 8:1.1 out 16:1.2", "alpha": "0:0 6:1 16:0"})
    syms.append(("fx_splash", "The splash of a soap or roll going under.", [splash]))
    bonk = Layer("bonk").add(0, 10, [bm("fx_stars_dizzy")], {"scale": "0:0.3 4:1.1 out 10:0.8", "alpha": "0:1 7:1 10:0"})
    syms.append(("fx_bonk", "Three stars: a soap sent back by a one-way tile.", [bonk]))
    write("fx.yaml", "Small effects shared by the board's pieces.", syms)


def trail_bubble_file():
    syms = []
    fade = {"alpha": "0:0.95 4:0.8 13:0 in"}
    L = [Layer("sfx slide", kind="sound").add(0, 1, sound="slide_1").add(1, 1, sound="slide_2").add(2, 1, sound="slide_3")]
    names = ["mentes", "Layer 2", "Layer 3", "Layer 4", "Layer 5", "Layer 6", "Layer 7"]
    for k, n in enumerate(names):  # mentes covers the seventh cell, Layer 7 the first
        cell = 7 - k
        pic = "trail_segment_b" if cell % 2 == 0 else "trail_segment"  # two pieces in turn, so no pattern repeats
        L.append(Layer(n, visible=False).add(0, 14, [bm(pic, 0, -88 * (cell - 1))], fade))
    L.append(Layer("Layer 8").add(0, 14, [bm("trail_start")], {"alpha": "0:0.95 4:0.8 13:0 in"}))
    syms.append(("trail_C", """
A slide's wet trail, drawn pointing north from the cell where the slide began: "Layer 8" is the
start, "Layer 7" the first cell passed, up to "mentes" for the seventh. Frames 0..13 fade it out.""", L))
    b = Layer("bubble")
    b.add(0, 1, [bm("bubble")])
    b.add(1, 1, [bm("bubble", scale=[1.08, 0.94])])
    b.add(2, 1, [bm("bubble", scale=1.15), bm("bubble_pop", scale=0.7)])
    b.add(3, 1, [bm("bubble_pop", scale=1.0)])
    b.add(4, 1)
    syms.append(("bubble_C", "A soap bubble: frame 0 afloat, 1 about to burst, 2..3 the pop, 4 gone.", [b]))
    g = Layer("glitter").add(0, 10, [bm("glitter")], {"scale": "0:0 4:1.15 out 10:0 in", "rotation": "0:0 10:60"})
    syms.append(("glitter_C", "A sparkle along a brush's track, played once.", [g]))
    write("trails.yaml", "Trails, bubbles and sparkles that the pieces spawn.", syms)


def wall_file():
    """The wall: a block of 26 frames for each bathroom (frame = bathroom x 26 + k)."""
    snd = [Layer("sfx colorwall", kind="sound").add(0, 1, sound="colorwall_down_1").add(1, 1, sound="colorwall_down_2"),
           Layer("sfx colorwall block", kind="sound").add(0, 1, sound="colorwall_block_1")
           .add(1, 1, sound="colorwall_block_2").add(2, 1, sound="colorwall_block_3"),
           Layer("sfx wall hit", kind="sound").add(0, 1, sound="wall_hit_1").add(1, 1, sound="wall_hit_2")
           .add(2, 1, sound="wall_hit_3")]
    walls, shadows = Layer("falak"), Layer("arnyek")
    for b, bath in enumerate(BATHS):
        for c, col in enumerate(COLOURS):
            n, k = col[0], b * 26 + 4 * c
            walls.add(k, 1, [bm(f"colorwall_{n}_up")])
            walls.add(k + 1, 1, [bm(f"colorwall_{n}_half")])
            walls.add(k + 2, 1, [bm(f"colorwall_{n}_down")])
            walls.add(k + 3, 1, [bm(f"colorwall_{n}_up", 0, -2), bm("wall_flash", 0, -2)])
            shadows.add(k, 1, [bm("wall_shadow")])
            shadows.add(k + 1, 1, [bm("wall_shadow_half")])
            shadows.add(k + 3, 1, [bm("wall_shadow")])
        for look in range(3):
            k = b * 26 + 20 + 2 * look
            walls.add(k, 1, [bm(f"wall_{bath['name']}_{look}")])
            walls.add(k + 1, 1, [bm(f"wall_{bath['name']}_{look}", 0, -2), bm("wall_flash", 0, -2)])
        shadows.add(b * 26 + 20, 6, [bm("wall_shadow")])
    write("walls.yaml", """
The wall and its shadow. Frame = bathroom x 26 + k. Colour c: k = 4c standing, 4c+1 half sunk,
4c+2 sunk, 4c+3 lit (a soap of another colour ran into it). Plain wall: k = 20, 22, 24 (three
looks), each lit one frame later. Layer "falak" is the wall, "arnyek" its shadow.""",
          [("wall_C", None, snd + [walls, shadows])])


def target_file():
    syms = []
    t = Layer("dishes")
    sh = Layer("shadows")
    for i, c in enumerate(COLOURS):
        t.add(i, 1, [bm(f"target_{c[0]}")])
        sh.add(i, 1, [bm("target_shadow")])
    # The liquid soap's colour is 100: its dish fills the frames from 5 to that one.
    t.add(len(COLOURS), 101 - len(COLOURS), [bm("target_liquid")])
    sh.add(len(COLOURS), 101 - len(COLOURS), [bm("target_shadow")])
    syms.append(("tarto_C", "The target dish by colour: frame 0 red .. 4 pink, 100 the liquid soap's.", [t]))
    syms.append(("tarto_shadow_C", "The dish's shadow, frames as the dishes.", [sh]))
    body = Layer("soap body").add(0, 16, [sy("tarto_C", loop="single")],
                                  {"scaleX": "0:0 5:1.2 out 9:0.94 inout 13:1.02 inout 16:1 inout",
                                   "scaleY": "0:0 5:1.25 out 9:0.9 inout 13:1.03 inout 16:1 inout"}, label="start")
    body.add(16, 1, [sy("tarto_C", loop="single")])
    glow = Layer("glow").add(0, 16, [bm("target_glow")], {"alpha": "0:0 4:0.9 16:0", "scale": "0:0.4 8:1.1 out"})
    shadow = Layer("soap shadow").add(0, 16, [sy("tarto_shadow_C", loop="single")], {"scale": "0:0 6:1.1 out 16:1 inout"})
    shadow.add(16, 1, [sy("tarto_shadow_C", loop="single")])
    sounds = [Layer("sfx start", kind="sound").add(2, 1, sound=f"appear_{k + 1}") for k in range(3)]
    syms.append(("target_C", """
A target: "start" pops the dish up from the floor and ends at rest on the last frame (16).
The code shows frame colour of tarto_C and tarto_shadow_C; the shadow copy shows "soap shadow".""",
                 sounds + [body, shadow]))
    write("targets.yaml", "Targets: the dish where a soap of its colour belongs.", syms)


def flat_file():
    syms = []
    # Hole: 0 intact (closed), 1..15 cracking, 16 open.
    base = Layer("floor")
    base.add(0, 1, [bm("hole_closed")])
    base.add(1, 4, [bm("hole_cracking")], {"x": "0:0 1:-2 2:2 3:-1 4:0"})
    base.add(5, 11, [bm("hole_open")], {"scale": "0:0.3 4:1.08 out 8:0.97 inout 11:1 inout"})
    base.add(16, 1, [bm("hole_open")])
    shards = Layer("shards")
    shards.add(5, 11, [bm("hole_shard", -16, -14), bm("hole_shard", 16, -8, rot=120), bm("hole_shard", -8, 16, rot=220),
                       bm("hole_shard", 18, 16, rot=300)],
               {"scale": "0:1 11:0 in", "rotation": "0:0 11:40", "y": "0:0 11:8 in"})
    splash = Layer("splash").add(9, 7, [bm("hole_splash", scale=0.8)], {"scale": "0:0.4 7:1.1 out", "alpha": "0:1 7:0"})
    snd = Layer("sfx breakdown", kind="sound").add(1, 1, sound="hole_crack")
    syms.append(("hole_C", "A hole: frame 0 an intact floor that will crack, 1..15 the floor giving way, 16 open water.",
                 [snd, splash, shards, base]))
    # Teleport: 0..24 the transit (the soap goes under at frame 4), 25..117 the idle swirl.
    swirl = Layer("swirl")
    swirl.add(0, 25, [bm("teleport_swirl")], {"rotation": "0:0 25:-720 out", "scale": "0:1 4:0.6 in 12:1.2 out 25:1 inout"})
    swirl.add(25, 93, [bm("teleport_swirl")], {"rotation": "0:0 93:-360"})
    flash = Layer("flash").add(0, 20, [bm("teleport_flash")], {"scale": "0:0.3 4:1.1 out 20:0.8", "alpha": "0:0 3:1 20:0"})
    sparkles = Layer("sparkles")
    sparkles.add(25, 93, [bm("teleport_sparkle", -20, -6), bm("teleport_sparkle", 18, 12, scale=0.7)],
                 {"alpha": "0:0 20:1 inout 46:0 inout 70:1 inout 93:0 inout", "rotation": "0:0 93:30"})
    ring = Layer("base").add(0, 118, [bm("teleport_base")])
    snd = Layer("sfx teleport", kind="sound").add(0, 1, sound="teleport_1").add(1, 1, sound="teleport_2")
    syms.append(("teleport_C", "A teleport end: frames 0..24 the transit, 25..117 the idle swirl that loops.",
                 [snd, flash, sparkles, swirl, ring]))
    # One-way: frame = arrow, 0 north, 1 west, 2 south, 3 east; "inside" ripples when something is sent on.
    pulse = Layer("chevrons").add(0, 12, [bm("oneway_chevrons")], {"y": "0:0 4:-10 out 12:0 inout", "alpha": "0:1 4:0.6 12:1"})
    rip = Layer("ripple").add(0, 12, [bm("oneway_ripple")], {"y": "0:8 12:-18", "alpha": "0:0 3:1 12:0"})
    snd = [Layer("sfx oneway", kind="sound").add(1, 1, sound=f"oneway_{k + 1}") for k in range(2)]
    syms.append(("oneway_pulse_C", "The chevrons of a one-way tile, rushing ahead once; frame 0 at rest.", snd + [rip, pulse]))
    inside = Layer("inside")
    tile = Layer("tile")
    for f, rot in enumerate((0, 90, 180, -90)):
        inside.add(f, 1, [sy("oneway_pulse_C", rot=rot, loop="single")])
        tile.add(f, 1, [bm("oneway_tile")])
    syms.append(("oneway_C", "A one-way tile: frame 0 sends north, 1 west, 2 south, 3 east.", [inside, tile]))
    write("floor_pieces.yaml", "The pieces that lie flat on the floor: holes, the teleport pair and one-way tiles.", syms)


def blocks_file():
    syms = []
    # Brush: 0 horizontal at rest, 1 moving west, 2 east; 3 vertical at rest, 4 north, 5 south.
    b, sh, puff = Layer("Layer 1"), Layer("Layer 2"), Layer("dust")
    for f, (pic, rot, dx, dy) in enumerate((("brush_horizontal", 0, 0, 0), ("brush_horizontal", -8, -1, 0), ("brush_horizontal", 8, 1, 0),
                                            ("brush_vertical", 0, 0, 0), ("brush_vertical", 0, 0, -1), ("brush_vertical", 0, 0, 1))):
        sx = [1, 0.92, 0.92, 1, 1.04, 1.04][f]
        sy_ = [1, 1.03, 1.03, 1, 0.94, 0.94][f]
        # Dust flies up behind the brush: under it, except below a brush sweeping north.
        puffs = [bm("brush_dust", -dx * 40, {1: -34, -1: 46, 0: 24}[dy], scale=0.8)] if dx or dy else []
        b.add(f, 1, ([] if dy < 0 else puffs) + [bm(pic, 0, 0, scale=[sx, sy_], rot=rot)] + (puffs if dy < 0 else []))
        sh.add(f, 1, [bm("brush_shadow", 0, 0)])
    snd = [Layer("sfx brush 1", kind="sound").add(0, 1, sound="brush_sweep_1"),
           Layer("sfx brush 2", kind="sound").add(0, 1, sound="brush_sweep_2")]
    syms.append(("brush_C", """
A scrubbing brush. Frame 0 rests on a row (sweeps east and west), 1 sweeps west, 2 east; 3 rests
on a column, 4 sweeps north, 5 south. "Layer 1" is the brush, "Layer 2" its shadow.""", snd + [b, sh]))
    # Paper roll: frame 0 at rest; push wobbles by direction, and the fall.
    roll, shadow = Layer("Layer 1"), Layer("shadow")
    roll.add(0, 1, [bm("tpaper_roll")], label="rest")
    shadow.add(0, 1, [bm("tpaper_shadow")])
    at = 1
    for label, sx, sy_, rot, x, y in (("push RIGHT", 0.86, 1.08, 8, 4, 0), ("push LEFT", 0.86, 1.08, -8, -4, 0),
                                      ("push UP", 1.1, 0.9, 0, 0, -4), ("push DOWN", 1.1, 0.9, 0, 0, 4)):
        roll.add(at, 10, [bm("tpaper_roll")],
                 {"scaleX": f"0:{sx} 3:{2 - sx:.2f} out 6:{(sx + 2) / 3:.2f} inout 10:1 inout",
                  "scaleY": f"0:{sy_} 3:{2 - sy_:.2f} out 6:{(sy_ + 2) / 3:.2f} inout 10:1 inout",
                  "rotation": f"0:{rot} 3:{-rot / 2:.0f} out 6:{rot / 4:.0f} inout 10:0 inout",
                  "x": f"0:{x} 4:0 out", "y": f"0:{y} 4:0 out"}, label=label)
        shadow.add(at, 10, [bm("tpaper_shadow")], {"scaleX": f"0:{sx} 3:{2 - sx:.2f} out 10:1 inout"})
        at += 10
    roll.add(at, 18, [bm("tpaper_roll")], {"y": "0:0 3:-10 out 18:24 in", "scale": "0:1 3:1.06 out 18:0 in",
                                           "rotation": "0:0 18:140 in", "alpha": "0:1 12:1 18:0"}, label="fall")
    shadow.add(at, 18, [sy("tpaper_fall_under_C", loop="once")])
    under = ("tpaper_fall_under_C", "Under a falling roll: its shadow shrinking and the splash.",
             [Layer("splash").add(0, 18, [sy("fx_splash", 0, 10, loop="once")]),
              Layer("shadow").add(0, 18, [bm("tpaper_shadow")], {"scale": "0:1 18:0 in", "alpha": "0:1 18:0"})])
    snd = [Layer("sfx tpaper slide", kind="sound").add(0, 1, sound="floor_roll"),
           Layer("sfx tpaper no slide", kind="sound").add(0, 1, sound="roll_nudge_1").add(1, 1, sound="roll_nudge_2"),
           Layer("sfx tpaper fall", kind="sound").add(at + 1, 1, sound="roll_fall")]
    syms.append(("tpaper_C", """
A roll of toilet paper. Frame 0 at rest; "push RIGHT", "push LEFT", "push UP" and "push DOWN"
wobble it after a push; "fall" sinks it into a hole. "Layer 1" is the roll, "shadow" its shadow.""",
                 snd + [roll, shadow]))
    syms.insert(0, under)
    write("blocks.yaml", "The brush and the paper roll: pieces that stand tall and can be pushed.", syms)


def dust_file():
    """The dust creature. Every mood is a layer; the code shows one (two while poked) and sets
    the frame itself, so each layer's frames run from 0."""
    body = lambda **k: bm("dust_body", **k)
    face = lambda n, y=-2: bm("dust_face_" + n, -2, y)
    L = []
    # Sleeping: frames 0..38, a slow breath and a drifting z.
    sl = Layer("anim sleeping")
    sl.add(0, 39, [body(), face("sleep")],
           {"scaleX": "0:1 19:1.05 inout 39:1 inout", "scaleY": "0:1 19:0.95 inout 39:1 inout"})
    z = Layer("z")
    z.add(0, 39, [bm("dust_z", 24, -30)], {"x": "0:0 39:10", "y": "0:0 39:-20", "alpha": "0:0 8:1 30:1 39:0", "scale": "0:0.5 39:1.1"})
    # The z belongs to sleeping; it is a child layer so that only one mood layer is named.
    sleep_sym = ("dust_sleep_C", "Asleep: breathing with a z.", [z, sl])
    # Pushing (shown with sleeping): 0..7.999 squeezed by the finger, 8..16.999 springing back.
    pu = Layer("anim pushing", visible=False)
    pu.add(0, 8, [bm("dust_poke_lines"), bm("dust_question", 30, -36, scale=0.8)], {"scale": "0:0.6 4:1.1 out 8:1"})
    pu.add(8, 9, [bm("dust_question", 30, -36, scale=0.8)], {"alpha": "0:1 9:0", "y": "0:0 9:-8"})
    # Wake-ups: 13, 25 and 38 frames; ever crosser.
    w1 = Layer("anim wakeup 1", visible=False)
    w1.add(0, 10, [body(), face("peek")], {"scaleY": "0:1 3:1.1 out 8:1 inout 10:1", "scaleX": "0:1 3:0.95 out 8:1 inout 10:1"})
    w1.add(10, 4, [body(), face("sleep")])
    w2 = Layer("anim wakeup 2", visible=False)
    w2.add(0, 26, [body(), face("grumpy")], {"rotation": "0:0 4:-6 inout 8:6 inout 12:-4 inout 16:0 inout 26:0",
                                             "scaleY": "0:1 3:1.1 out 8:1 inout 26:1"})
    w3 = Layer("anim wakeup 3", visible=False)
    w3.add(0, 39, [body(), face("angry"), bm("dust_anger", 22, -30)],
           {"y": "0:0 4:-16 out 8:0 in 12:-16 out 16:0 in 20:-10 out 24:0 in 39:0",
            "scaleX": "0:1 8:1.2 in 9:0.95 out 16:1.2 in 17:0.95 out 24:1.15 in 26:1 out 39:1",
            "scaleY": "0:1 8:0.8 in 9:1.06 out 16:0.8 in 17:1.06 out 24:0.85 in 26:1 out 39:1"})
    # Cleaning: frames 0..9, a poof of foam and sparkles.
    cl = Layer("anim cleaning", visible=False)
    cl.add(0, 10, [body(), face("scared")], {"scale": "0:1 3:1.15 out 6:0 in", "rotation": "0:0 6:40"})
    poof = Layer("poof")
    poof.add(2, 8, [bm("dust_clean_cloud")], {"scale": "0:0.2 4:1.1 out 8:1.2", "alpha": "0:1 5:1 8:0"})
    clean_sym = ("dust_poof_C", "The foam cloud of a dust creature scrubbed away.", [poof])
    cl.spans[0]["place"].append(sy("dust_poof_C", loop="once"))
    # Start: 0..57, startled by the soaps arriving, then back to sleep.
    st = Layer("anim start", visible=False)
    st.add(0, 22, [body(), face("scared")],
           {"y": "0:0 4:-22 out 9:0 in 13:-6 out 16:0 in 22:0",
            "scaleX": "0:1 2:0.9 out 4:0.94 9:1.22 in 12:0.96 out 16:1 inout 22:1",
            "scaleY": "0:1 2:1.14 out 4:1.08 9:0.8 in 12:1.05 out 16:1 inout 22:1"})
    st.add(22, 18, [body(), face("peek")], {"scaleY": "0:1 9:0.97 inout 18:1 inout"})
    st.add(40, 18, [body(), face("sleep")], {"scaleX": "0:1 9:1.04 inout 18:1 inout", "scaleY": "0:1 9:0.96 inout 18:1 inout"})
    shadow = Layer("shadow").add(0, 58, [bm("dust_shadow", 0, 26)])
    sounds = []
    for n, clip in (("sfx wake 1 a", "dust_wake1_a"), ("sfx wake 1 b", "dust_wake1_b"), ("sfx wake 1 c", "dust_wake1_c"),
                    ("sfx wake 2 a", "dust_wake2_a"), ("sfx wake 2 b", "dust_wake2_b"), ("sfx wake 2 c", "dust_wake2_c"),
                    ("sfx wake 3 a", "dust_wake3_a"), ("sfx wake 3 b", "dust_wake3_b"), ("sfx wake 3 c", "dust_wake3_c"),
                    ("sfx wake 3 d", "dust_wake3_d")):
        sounds.append(Layer(n, kind="sound").add(1, 1, sound=clip))
    sounds.append(Layer("sfx cleaning 1", kind="sound").add(1, 1, sound="dust_clean_1"))
    sounds.append(Layer("sfx cleaning 2", kind="sound").add(1, 1, sound="dust_clean_2"))
    sounds.append(Layer("sfx start", kind="sound").add(2, 1, sound="dust_startle"))
    moods = []
    nested = [sleep_sym, clean_sym]
    for layer, sym, length in ((pu, "dust_poke_C", 17), (w1, "dust_wakeup1_C", 14), (w2, "dust_wakeup2_C", 26),
                               (w3, "dust_wakeup3_C", 39), (cl, "dust_cleaning_C", 10), (st, "dust_start_C", 58)):
        layer.visible = True
        nested.append((sym, None, [layer]))
        moods.append(Layer(layer.name, visible=False).add(0, length, [sy(sym, loop="loop")]))
    moods.append(Layer("anim sleeping").add(0, 39, [sy("dust_sleep_C", loop="loop")]))
    syms = nested + [
            ("dust_C", """
A dust creature. Seven mood layers, one shown at a time ("anim pushing" together with "anim
sleeping"): sleeping 0..38 looping, pushing 0..16, wakeup 1 0..13, wakeup 2 0..25, wakeup 3
0..38, cleaning 0..9, start 0..57. The code sets the frame.""", sounds + moods + [shadow])]
    write("dust.yaml", "The dust creatures that sleep on the floor until a soap scrubs them away.", syms)


def secret_file():
    syms = []
    star, glow, shadow = Layer("a star"), Layer("a glow"), Layer("shadow")
    star.add(0, 1, [bm("secret_star", 0, -6)])
    star.add(1, 30, [bm("secret_star", 0, -6)],
             {"y": "0:0 6:-40 out 16:-56 inout 30:-260 in", "scale": "0:0.6 6:1.4 out 12:1.2 inout 22:1.3 30:0.5 in",
              "rotation": "0:0 16:360 inout 30:400"})
    glow.add(1, 20, [bm("secret_burst", 0, -46)], {"scale": "0:0.2 8:1.3 out 20:1", "alpha": "0:0 4:1 14:1 20:0",
                                                   "rotation": "0:0 20:45"})
    shadow.add(0, 1, [bm("secret_shadow", 0, 22)])
    shadow.add(1, 30, [bm("secret_shadow", 0, 22)], {"scale": "0:1 6:0.6 out 30:0"})
    sounds = [Layer("sfx", kind="sound").add(2, 1, sound="secret_found")]
    for i, c in enumerate(COLOUR_TEXT):
        sounds.append(Layer(f"sfx {c}", kind="sound").add(6, 1, sound=f"{COLOURS[i][0]}_cheer"))
    syms.append(("star_C", """
The hidden secret: a little golden star. Frame 0 at rest (seen in the editor); 1..30 the
pick-up, leaping out of the floor and up towards the display. Layers whose name starts with
"a" are the secret; "shadow" is its shadow copy's.""", sounds + [glow, star, shadow]))
    disp_b, disp_s = Layer("bubble"), Layer("star")
    disp_b.add(0, 1, [bm("secret_display_bubble")])
    disp_s.add(0, 1, [bm("secret_star", scale=0.8)])
    disp_b.add(1, 12, [bm("secret_display_bubble")], {"scale": "0:1 3:1.2 out 7:0.94 inout 12:1 inout"})
    disp_s.add(1, 12, [bm("secret_star")], {"scale": "0:0.8 3:1.05 out 7:0.74 inout 12:0.8 inout",
                                             "rotation": "0:0 3:-12 out 7:10 inout 12:0 inout"})
    disp_b.add(13, 24, [bm("secret_display_bubble")], {"scale": "0:1 6:1.04 inout 12:1 inout 24:1"})
    disp_s.add(13, 24, [bm("secret_star")], {"scale": "0:0.8 6:0.86 inout 12:0.8 inout 24:0.8",
                                              "rotation": "0:0 4:-6 inout 8:6 inout 12:0 inout 24:0"})
    shine = Layer("shine").add(3, 24, [sy("fx_sparkle_burst", 0, 0, loop="once")])
    syms.append(("secret_display_C", """
The found secret at the top of the play screen: frame 0 at rest; played from the start it
bounces and sparkles (36 frames), as the board does every half minute.""", [shine, disp_s, disp_b]))
    write("secret.yaml", "The hidden secret and its display.", syms)


def takeoff_file():
    syms = []
    anim = Layer("body").add(0, 1, [sy("soap_body_bases_C", loop="single")])
    face = Layer("face").add(0, 1, [sy("soap_face_happy_C", 0, -44, loop="single")])
    syms.append(("soap_face_happy_C", "The face of a soap taking off.",
                 [Layer("eyes").add(0, 1, [bm("face_eyes_happy"), bm("face_mouth_laugh", 0, 15), bm("face_blush", 0, 8)])]))
    syms.append(("soap_anim", "A soap figure for the take-off: body by colour (soap_body_bases_C) and a happy face.", [face, anim]))
    # The take-off: 0..7 the soap squashes on its dish; 8..36 it shoots up and away.
    soapL = Layer("soap_anim")
    soapL.add(0, 8, [sy("soap_anim", 0, 34, loop="single")],
              {"scaleX": "0:1 3:1.12 out 6:1.22 inout 8:0.86 in", "scaleY": "0:1 3:0.9 out 6:0.76 inout 8:1.22 in"})
    soapL.add(8, 30, [sy("soap_anim", 0, 34, loop="single")],
              {"y": "0:0 4:-60 out 30:-1300 in", "scaleX": "0:0.86 4:0.92 out 10:1 inout 30:0.8",
               "scaleY": "0:1.22 4:1.14 out 10:1 inout 30:1.1", "rotation": "0:0 10:-10 inout 20:10 inout 30:0 inout"})
    target = Layer("target")
    target.add(0, 8, [sy("tarto_C", loop="single")], {"scaleX": "0:1 6:1.08 inout 8:1", "scaleY": "0:1 6:0.9 inout 8:1"})
    target.add(8, 30, [sy("tarto_C", loop="single")], {"scaleX": "0:1.1 4:0.96 out 8:1 inout", "scaleY": "0:0.86 4:1.06 out 8:1 inout"})
    tshadow = Layer("target shadow")
    tshadow.add(0, 8, [sy("tarto_shadow_C", loop="single")])
    tshadow.add(8, 30, [sy("tarto_shadow_C", loop="single")])
    ring = Layer("ring").add(8, 12, [bm("takeoff_ring", 0, 10)], {"scale": "0:0.4 12:1.5 out", "alpha": "0:1 12:0"})
    bubbles = []
    for k, (x, d) in enumerate(((-22, 10), (18, 13), (-6, 16), (24, 19))):
        bubbles.append(Layer(f"bubble {k + 1}").add(d, 38 - d, [bm("bubble", x, -20)],
                                                    {"y": f"0:{-80 - 40 * k} {38 - d}:{-300 - 140 * k} in",
                                                     "scale": "0:0.2 6:0.6 out", "alpha": "0:1 12:1 20:0"}))
    sounds = [Layer("sfx", kind="sound").add(8, 1, sound="takeoff_1"), Layer("sfx", kind="sound").add(8, 1, sound="takeoff_2")]
    for i, c in enumerate(COLOUR_TEXT):
        sounds.append(Layer(f"sfx {c}", kind="sound").add(3, 1, sound=f"{COLOURS[i][0]}_cheer"))
    syms.append(("spaceship_C", """
A solved level's take-off: the soap squashes on its dish and shoots up off the screen on a
trail of bubbles. The code colours it through the children soap_anim/soap_anim.xml (and _0),
target/tarto_C.xml (and _0) and target shadow/tarto_shadow_C.xml (and _0).""",
                 sounds + bubbles + [ring, soapL, target, tshadow]))
    write("takeoff.yaml", "The soaps' take-off at the end of a solved level.", syms)


def hint_banner_file():
    syms = []
    layers = []
    for n in ("right", "left", "up", "down"):
        layers.append(Layer(n).add(0, 24, [bm("hint_arrow", 0, -92)],
                                   {"y": "0:0 8:-14 inout 16:0 inout 24:0", "scaleX": "0:1 8:0.94 inout 16:1.06 inout 24:1 inout",
                                    "scaleY": "0:1 8:1.06 inout 16:0.94 inout 24:1 inout"}))
    ring = Layer("ring").add(0, 24, [bm("hint_ring")], {"scale": "0:0.94 12:1.04 inout 24:0.94 inout", "rotation": "0:0 24:38"})
    syms.append(("help_arrow_C", """
The hint arrow over a soap: the code shows one of "right", "left", "up" and "down" and turns the
arrow; each layer is the same arrow pointing north, so the turn alone gives the direction.""", layers + [ring]))
    badge, pips = Layer("badge"), Layer("pips")
    for n in range(5):
        badge.add(n, 1, [bm("hint_badge")])
        pips.add(n, 1, [bm("hint_pip", round(-7 * n + 14 * k, 1), 38) for k in range(n + 1)])
    sel = Layer("ring").add(0, 24, [bm("selection_ring")], {"scale": "0:1 12:1.08 inout 24:1 inout", "alpha": "0:1 12:0.8 inout 24:1 inout"})
    syms.append(("selection_C", "The selection marker: four golden corners around a cell, breathing as it loops.", [sel]))
    syms.append(("hint_indicator_C", "The badge of a level that carries its solution: frame = number of soaps - 1.",
                 [pips, badge]))
    # The level-name banner: the chapter and level on a foam cloud, popping in and out.
    words = Layer("text")
    shade = Layer("text shadow")
    cloud = Layer("cloud")
    tw_in = {"scale": "0:0 6:1.14 out 10:0.95 inout 14:1 inout 60:1 66:1.08 inout 72:0 in", "alpha": "0:1 66:1 72:0"}
    txt = {"text": "level_name", "size": 60, "color": "#2c7be5", "box": [-160, -40, 320, 80]}
    words.add(0, 72, [dict(txt, pos=[0, -8])], tw_in)
    sh = {"text": "LevelName", "size": 60, "color": "#14589c", "box": [-160, -40, 320, 80]}
    shade.add(0, 72, [dict(sh, pos=[0, -3]), dict(sh, pos=[-1.5, -5]), dict(sh, pos=[1.5, -5])], tw_in)
    cloud.add(0, 72, [bm("banner_cloud")], {"scaleX": "0:0 5:1.1 out 9:0.96 inout 13:1 inout 60:1 66:1.06 inout 72:0 in",
                                            "scaleY": "0:0 5:1.16 out 9:0.94 inout 13:1 inout 60:1 66:1.06 inout 72:0 in"})
    syms.append(("level_name_C", """
The level-name banner, played once at a campaign level's opening: "level_name" is the blue
number, "LevelName" its deeper blue shade below; the code writes "2 - 7" into both.""", [words, shade, cloud]))
    write("banner.yaml", "The hint arrow and the level-name banner.", syms)


def tiny_file():
    syms = []
    soap = Layer("figure")
    for i, c in enumerate(COLOURS):
        soap.add(i, 1, [bm(f"tiny_soap_{c[0]}")])
    soap.add(100, 1, [bm("tiny_soap_liquid")])
    wallc = Layer("figure")
    target = Layer("figure")
    for i, c in enumerate(COLOURS):
        wallc.add(i, 1, [bm(f"tiny_colorwall_{c[0]}")])
        target.add(i, 1, [bm(f"tiny_target_{c[0]}")])
    flow = Layer("figure")
    for f, rot in enumerate((0, 90, 180, -90)):
        flow.add(f, 1, [bm("tiny_flow", rot=rot)])
    one = lambda pic: [Layer("figure").add(0, 1, [bm(pic)])]
    figs = [("soap_tiny_C", "A soap by colour (frame 100: the liquid soap).", [soap]),
            ("wall_tiny_C", "A plain wall.", one("tiny_wall")),
            ("wall_col_tiny_C", "A colour wall by colour.", [wallc]),
            ("soaptarget_tiny_C", "A target by colour.", [target]),
            ("dust_tiny_C", "A dust creature.", one("tiny_dust")),
            ("hole_tiny_C", "A hole, open or closed.", one("tiny_hole")),
            ("teleport_tiny_C", "A teleport end.", one("tiny_teleport")),
            ("wall_tpaper_tiny_C", "A paper roll.", one("tiny_tpaper")),
            ("wall_ybrush_tiny_C", "A brush.", one("tiny_brush")),
            ("flow_tiny_C", "A one-way tile: 0 north, 1 west, 2 south, 3 east.", [flow])]
    # The thumbnail: its board, and one template of each figure parked out of sight in "Layer 2".
    parked = Layer("Layer 2")
    parked.add(0, 1, [sy(n, -2000 - 40 * k, 0, loop="single") for k, (n, _, _) in enumerate(figs)])
    board = Layer("Layer 1").add(0, 1, [bm("tiny_board")])
    write("thumbnails.yaml", """
A level's thumbnail: a small board (36.06 units a cell, cell (0, 0) at (-108.05, -144.53)) and
the figures that a thumbnail copies onto it, one template of each in "Layer 2".""",
          figs + [("level_thumbnail_C", "The thumbnail with its figure templates.", [parked, board])])


def bathroom_file():
    """Six bathrooms: each frame of a colour layer is one bathroom (0..4 the chapters, 5 the editor)."""
    names = [b["name"] for b in BATHS]
    water, floor, props, front = Layer("water"), Layer("floor"), Layer("props"), Layer("foam")
    P = {
        "bath": [("prop_duck", 80, -1050, 0.9, 0), ("prop_sponge", 40, -110, 1, -12), ("prop_bubbles", 700, -1110, 0.7, 0),
                 ("prop_towel", 690, -140, 1, 14), ("prop_bubbles", 700, -560, 0.8, 0), ("prop_duck", 30, -540, 0.6, 0)],
        "spa": [("prop_candle", 80, -1040, 1, 0), ("prop_lavender", 716, -900, 0.9, 20), ("prop_bottle", 690, -140, 0.9, 10),
                ("prop_candle", 26, -150, 0.8, 0), ("prop_bubbles", 700, -600, 0.8, 0), ("prop_lavender", 20, -560, 0.8, -20)],
        "seaside": [("prop_lifebuoy", 704, -880, 0.8, -10), ("prop_shell", 40, -130, 1, 10), ("prop_starfish", 80, -1040, 0.9, 12),
                    ("prop_starfish", 690, -120, 0.7, -20), ("prop_shell", 705, -580, 0.6, 30), ("prop_bubbles", 20, -600, 0.7, 0)],
        "jungle": [("prop_leaf", 60, -1040, 1, 40), ("prop_leaf", 716, -900, 0.9, -140), ("prop_lily", 680, -130, 1, 0),
                   ("prop_lily", 40, -120, 0.8, 20), ("prop_leaf", 712, -560, 0.7, -60), ("prop_bubbles", 16, -560, 0.7, 0)],
        "night": [("prop_candle", 80, -1040, 1, 0), ("prop_candle", 40, -140, 1, 0), ("prop_duck", 706, -880, 0.6, 0),
                  ("prop_bubbles", 690, -150, 0.8, 0), ("prop_candle", 712, -580, 0.7, 0), ("prop_bubbles", 14, -560, 0.7, 0)],
        "workshop": [("prop_ruler", 706, -330, 0.8, 80), ("prop_pencil", 690, -880, 0.7, 60), ("prop_sponge", 680, -130, 0.8, 10),
                     ("prop_pencil", 50, -120, 0.7, 140), ("prop_bubbles", 700, -600, 0.7, 0), ("prop_duck", 24, -580, 0.6, 0)],
    }
    # Far props: beyond the 9:16 screen, seen only on tall (up to 9:21) and wide (up to 3:4) screens.
    FAR = [("prop_foam", 120, -1230, 1.2, 0), ("prop_foam", 600, 110, 1.3, 0), ("prop_bubbles", 560, -1250, 1, 0),
           ("prop_foam", -40, -760, 1, 90), ("prop_foam", 760, -360, 1, -90), ("prop_bubbles", 160, 120, 0.9, 0)]
    # The console's screen: the board turned fills the middle; props stand left and right of it,
    # clear of the level's name at the top left and of the hints at the bottom right, which leave
    # no room for the third.
    CONSOLE = [(100, -450, 1.5), (110, -150, 1.6), None, (1190, -420, 1.4), (64, -310, 1.2), (1220, -260, 1.0)]
    # The editor's bathroom shows on the console only round the editor's tool column and its
    # shelf, so its first pencil lies on the floor below the column, turned flat, not half under
    # it: (x, y, scale, rotation) by the prop's place in the list.
    CONSOLE_OWN = {"workshop": {1: (120, -62, 1.3, -10)}}
    FAR_CONSOLE = [("prop_foam", 40, -700, 1.1, 0), ("prop_foam", 1250, -20, 1.1, 0), ("prop_bubbles", 180, -30, 0.9, 0)]
    cwater, cfloor, cprops, cfront = Layer("water"), Layer("floor"), Layer("props"), Layer("foam")
    for b, n in enumerate(names):
        water.add(b, 1, [bm(f"water_{n}")])
        floor.add(b, 1, [bm(f"floor_{n}")])
        props.add(b, 1, [bm(p, x, y, scale=s, rot=r) for p, x, y, s, r in P[n] + FAR])
        front.add(b, 1, [bm("prop_foam", 70, -1130, 1, 0), bm("prop_foam", 650, -1138, 1, 0),
                         bm("prop_foam", 50, 4, 1, 0), bm("prop_foam", 676, -4, 1, 0)])
        cwater.add(b, 1, [bm(f"water_console_{n}")])
        cfloor.add(b, 1, [bm(f"floor_console_{n}")])
        places = [CONSOLE_OWN.get(n, {}).get(k, at) for k, at in enumerate(CONSOLE)]
        cprops.add(b, 1, [bm(p[0], at[0], at[1], scale=round(p[3] * at[2], 2), rot=at[3] if len(at) > 3 else p[4])
                          for p, at in zip(P[n], places) if at]
                   + [bm(p, x, y, scale=s, rot=r) for p, x, y, s, r in FAR_CONSOLE])
        cfront.add(b, 1, [bm("prop_foam", 1240, -712, 0.9, 0), bm("prop_foam", 30, 0, 0.9, 0)])
    syms = [("bathroom_C", "The water, the board's floor and the props, one bathroom a frame (5: the editor).",
             [props, floor, water]),
            ("bathroom_front_C", "The foam at the screen's corners, drawn over the board, one bathroom a frame.", [front]),
            ("bathroom_console_C", "The console's bathrooms (1280 x 720, the board turned), frames as bathroom_C.",
             [cprops, cfloor, cwater]),
            ("bathroom_front_console_C", "The foam over the console's board, frames as bathroom_C.", [cfront])]
    write("bathrooms.yaml", "The six bathrooms: five chapters and the editor.", syms)


def playfield_file(console=False):
    """The play screen: the layers the board fills, top first, and the pool's templates parked
    out of sight to the left (x -1000), where no screen from 3:4 to 9:21 reaches."""
    PX, PY = (-1000, -360) if console else (-1000, -568)
    suffix = "_console" if console else ""
    banner, secret, badge = ((150, -620), (1170, -630), (1170, -500)) if console else ((360, -1040), (632, -1040), (546, -1048))
    L = []
    L.append(Layer("level name").add(0, 1, [sy("level_name_C", *banner, loop="single", nm="levelName")]))
    L.append(Layer("secret display").add(0, 1, [sy("secret_display_C", *secret, loop="single", nm="secretDisplay")]))
    L.append(Layer("hint indicator").add(0, 1, [sy("hint_indicator_C", *badge, loop="single", scale=0.8, nm="hint")]))
    L.append(Layer("front").add(0, 1, [sy("bathroom_front" + suffix + "_C", loop="single", nm="colorFront")]))
    L.append(Layer("hint").add(0, 1, [sy("help_arrow_C", PX, PY, nm="helpArrow")]))
    L.append(Layer("selection").add(0, 1, [sy("selection_C", PX, PY, nm="selection")]))
    L.append(Layer("spaceship").add(0, 1, [sy("spaceship_C", PX, PY, loop="single", nm="spaceship")]))
    L.append(Layer("bubbles").add(0, 1, [sy("bubble_C", PX, PY, loop="single", nm="bubble"),
                                         sy("glitter_C", PX, PY, loop="single", nm="glitter")]))
    L.append(Layer("soap-wall").add(0, 1, [sy("soap_C", PX, PY, loop="single", nm="soap"),
                                           sy("soap_liquid_C", PX, PY, loop="single", nm="soapLiquid"),
                                           sy("wall_C", PX, PY, loop="single", nm="wall"),
                                           sy("target_C", PX, PY, loop="single", nm="target"),
                                           sy("tpaper_C", PX, PY, loop="single", nm="tpaper"),
                                           sy("brush_C", PX, PY, loop="single", nm="brush")]))
    L.append(Layer("colorwall dust").add(0, 1, [sy("dust_C", PX, PY, loop="single", nm="dust"),
                                                sy("star_C", PX, PY, loop="single", nm="star")]))
    L.append(Layer("trails").add(0, 1, [sy("trail_C", PX, PY, loop="single", nm="trail")]))
    L.append(Layer("shadows").add(0, 1, [sy("soap_C", PX, PY, loop="single", nm="soapShadow"),
                                         sy("wall_C", PX, PY, loop="single", nm="wallShadow"),
                                         sy("target_C", PX, PY, loop="single", nm="targetShadow"),
                                         sy("tpaper_C", PX, PY, loop="single", nm="tpaperShadow"),
                                         sy("brush_C", PX, PY, loop="single", nm="brushShadow"),
                                         sy("star_C", PX, PY, loop="single", nm="starShadow")]))
    L.append(Layer("floor pieces").add(0, 1, [sy("hole_C", PX, PY, loop="single", nm="hole"),
                                              sy("oneway_C", PX, PY, loop="single", nm="oneway"),
                                              sy("teleport_C", PX, PY, loop="single", nm="teleportL"),
                                              sy("teleport_C", PX, PY, loop="single", nm="teleportR")]))
    L.append(Layer("bathroom").add(0, 1, [sy("bathroom" + suffix + "_C", loop="single", nm="colorBathroom")]))
    return ("playfield" + suffix + "_C", None, L)


def playfield_files():
    write("playfield.yaml", """
The play screens. playfield_C: the phone stage at its true geometry (720 x 1136, y from -1136
at the top to 0; cell (0, 0) at (95.85, -919), 88 units a cell). playfield_console_C: the
console's 1280 x 720 stage, the board turned (cell (0, 0) at (288, -624), columns running down).
Layers, top first; the board's templates wait out of sight at x -1000 for the pool to copy them
into their layer.""", [playfield_file(), playfield_file(console=True)])


def preview_file(bg=0):
    """A still of a board in play for looking at the pieces together (not used by the game)."""
    def cell(x, y):
        return 95.85 + 88 * x, -919 + 88 * y
    P = []
    shadows = []
    flat = []
    def put(layer, name, x, y, first=0, rot=None):
        cx, cy = cell(x, y)
        layer.append(sy(name, round(cx, 2), cy, loop="single", first=first, rot=rot))
    for x, y, f in ((0, 0, 20), (1, 0, 22), (5, 2, 24), (0, 8, 20), (3, 4, 4), (0, 5, 12), (4, 5, 14)):
        put(shadows, "wall_C", x, y, f + 26 * bg)
        put(P, "wall_C", x, y, f + 26 * bg)
    put(flat, "teleport_C", 5, 0, 30)
    put(flat, "teleport_C", 0, 6, 60)
    put(flat, "oneway_C", 4, 3, 2)
    put(flat, "oneway_C", 1, 8, 3)
    put(flat, "hole_C", 6, 4, 16)
    put(flat, "hole_C", 2, 5, 0)
    for x, y, c in ((6, 1, 0), (4, 8, 1), (6, 8, 2), (2, 7, 3)):
        put(shadows, "target_C", x, y, 16)
        put(P, f"preview_target_{c}", x, y)
    put(P, "dust_C", 3, 0, 10)
    put(P, "dust_C", 2, 6, 30)
    put(P, "tpaper_C", 1, 4)
    put(P, "brush_C", 3, 7, 3)
    put(shadows, "brush_C", 3, 7, 3)
    put(P, "preview_soap_0", 2, 2)
    put(P, "preview_soap_1", 5, 5)
    put(P, "preview_soap_2", 6, 8)
    put(P, "preview_soap_3", 1, 1)
    cx, cy = cell(5, 5)
    hint = sy("help_arrow_C", round(cx, 2), cy, loop="single", rot=-90)
    L = [Layer("banner").add(0, 1, [sy("level_name_C", 360, -1040, loop="single", first=20),
                                    sy("secret_display_C", 632, -1040, loop="single", first=0),
                                    sy("hint_indicator_C", 546, -1048, loop="single", first=3, scale=0.8)]),
         Layer("front").add(0, 1, [sy("bathroom_front_C", loop="single", first=bg)]),
         Layer("hint").add(0, 1, [hint]),
         Layer("pieces").add(0, 1, P),
         Layer("shadows").add(0, 1, shadows),
         Layer("flat").add(0, 1, flat),
         Layer("bathroom").add(0, 1, [sy("bathroom_C", loop="single", first=bg)])]
    syms = [(f"board_preview_in_{bg}", None, L)] if bg else [("board_preview", None, L)]
    if bg:
        return syms
    for c in range(5):
        syms.append((f"preview_soap_{c}", None, [
            Layer("face").add(0, 1, [sy("soap_face_mount_C", 0, BASE_Y, loop="single")]),
            Layer("body").add(0, 1, [sy("soap_body_bases_C", 0, BASE_Y, loop="single", first=c)]),
            Layer("shadow").add(0, 1, [sy("soap_shadows_C", 0, BASE_Y - 2, loop="single")])]))
        syms.append((f"preview_target_{c}", None, [Layer("dish").add(0, 1, [sy("tarto_C", loop="single", first=c)])]))
    tiny = lambda x, y: [round(-108.05 + 36.06 * x, 2), round(143.95 - 36.06 * (8 - y), 2)]
    figs = [("wall_tiny_C", 0, 0, 0), ("wall_tiny_C", 1, 0, 0), ("soap_tiny_C", 2, 2, 0), ("soap_tiny_C", 5, 5, 1),
            ("soaptarget_tiny_C", 6, 1, 0), ("soaptarget_tiny_C", 4, 8, 1), ("wall_col_tiny_C", 3, 4, 1),
            ("dust_tiny_C", 3, 0, 0), ("hole_tiny_C", 6, 4, 0), ("teleport_tiny_C", 5, 0, 0), ("teleport_tiny_C", 0, 6, 0),
            ("wall_tpaper_tiny_C", 1, 4, 0), ("wall_ybrush_tiny_C", 3, 7, 0), ("flow_tiny_C", 4, 3, 2), ("flow_tiny_C", 1, 8, 3),
            ("soap_tiny_C", 6, 8, 100), ("wall_col_tiny_C", 0, 5, 3)]
    faces = []
    k = 0
    for layer in soap_face():
        if layer.name == "cheeks":
            continue
        for span in layer.spans[:4] if layer.name in ("blink", "doubleblink") else layer.spans[:1]:
            x = 100 * k
            parts = [dict(p, pos=[x + p.get("pos", [0, 0])[0], -10 + p.get("pos", [0, 0])[1]]) for p in span["place"]]
            faces.append(Layer(f"face {k}").add(0, 1, parts + [bm("face_cheeks", x, 2)]))
            faces.append(Layer(f"body {k}").add(0, 1, [sy("soap_body_bases_C", x, 34, loop="single", first=k % 5)]))
            k += 1
    syms.append(("faces_preview", None, faces))
    syms.append(("thumbnail_preview", None, [
        Layer("figures").add(0, 1, [dict(sy(n, loop="single", first=f), pos=tiny(x, y)) for n, x, y, f in figs]),
        Layer("board").add(0, 1, [bm("tiny_board")])]))
    for b in range(6):
        syms.append((f"board_preview_{b}", None, [Layer("bathroom").add(0, 1, [
            sy("bathroom_front_C", loop="single", first=b), sy("bathroom_C", loop="single", first=b)])]))
        syms.append((f"board_preview_console_{b}", None, [Layer("bathroom").add(0, 1, [
            sy("bathroom_front_console_C", loop="single", first=b), sy("bathroom_console_C", loop="single", first=b)])]))
    for b in range(1, 6):
        syms += preview_file(b)
    write("preview.yaml", "Stills of the board for looking at its pieces together (no screen shows them).", syms)


if __name__ == "__main__":
    soap_file()
    fx_file()
    trail_bubble_file()
    wall_file()
    target_file()
    flat_file()
    blocks_file()
    dust_file()
    secret_file()
    takeoff_file()
    hint_banner_file()
    tiny_file()
    bathroom_file()
    playfield_files()
    preview_file()
    if MISSING:
        print(f"{len(MISSING)} clips are not in content/sounds yet; their spans are silent")
