#!/usr/bin/env python3
"""Writes the application's art, one SVG per piece, into assets/art/.

Flat shapes only (no filters, patterns or clip paths), so every piece renders the
same with Qt's SVG renderer. Texts use the embedded Tahoma faces. A clip's frames
are top-level groups with the frame's label, or f1, f2, ... for unlabelled frames;
each frame is drawn in the file's full view box.

Run from the repository root: python3 tools/make_art.py
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")
FONT = "Tahoma"

# ---------------------------------------------------------------- helpers


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def attrs(fill=None, stroke=None, sw=None, op=None, extra=""):
    a = f' fill="{fill}"' if fill else ' fill="none"'
    if stroke:
        a += f' stroke="{stroke}" stroke-width="{sw if sw is not None else 1}"'
    if op is not None:
        a += f' opacity="{op}"'
    return a + (" " + extra if extra else "")


def rect(x, y, w, h, r=0, fill=None, stroke=None, sw=None, op=None, extra=""):
    rr = f' rx="{r}" ry="{r}"' if r else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{rr}{attrs(fill, stroke, sw, op, extra)}/>'


def circle(cx, cy, r, fill=None, stroke=None, sw=None, op=None, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}"{attrs(fill, stroke, sw, op, extra)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, op=None, extra=""):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"{attrs(fill, stroke, sw, op, extra)}/>'


def path(d, fill=None, stroke=None, sw=None, op=None, extra=""):
    return f'<path d="{d}"{attrs(fill, stroke, sw, op, extra)}/>'


def poly(points, fill=None, stroke=None, sw=None, op=None, extra=""):
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f'<polygon points="{pts}"{attrs(fill, stroke, sw, op, extra)}/>'


def line(x1, y1, x2, y2, stroke, sw=1, op=None, extra=""):
    o = f' opacity="{op}"' if op is not None else ""
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}"'
            f' stroke-linecap="round"{o} {extra}/>')


def text(x, y, s, size, fill="#ffffff", anchor="middle", bold=True, op=None):
    w = ' font-weight="bold"' if bold else ""
    o = f' opacity="{op}"' if op is not None else ""
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}"{w} fill="{fill}"'
            f' text-anchor="{anchor}"{o}>{s}</text>')


def shadow_text(x, y, s, size, fill="#ffffff", shade="#000000", dy=1.5, anchor="middle", op=0.45):
    return text(x, y + dy, s, size, shade, anchor, op=op) + text(x, y, s, size, fill, anchor)


def group(body, gid=None, transform=None, op=None):
    a = f' id="{gid}"' if gid else ""
    a += f' transform="{transform}"' if transform else ""
    a += f' opacity="{op}"' if op is not None else ""
    return f"<g{a}>{body}</g>"


def stops_xml(stops):
    out = ""
    for st in stops:
        o, c = st[0], st[1]
        a = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        out += f'<stop offset="{o}" stop-color="{c}"{a}/>'
    return out


def lgrad(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = stops_xml(stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')


def rgrad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = stops_xml(stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


# Suit shapes in a 100 x 100 box.
HEART = ("M50 90 C22 68 4 50 4 30 C4 14 16 4 29 4 C39 4 46 10 50 18 "
         "C54 10 61 4 71 4 C84 4 96 14 96 30 C96 50 78 68 50 90 Z")
SPADE = ("M50 4 C22 30 5 44 5 60 C5 73 15 81 27 81 C37 81 44 76 47 69 C46 81 40 89 31 96 L69 96 "
         "C60 89 54 81 53 69 C56 76 63 81 73 81 C85 81 95 73 95 60 C95 44 78 30 50 4 Z")
DIAMOND = "M50 3 L87 50 L50 97 L13 50 Z"


def suit(kind, x, y, size, fill):
    t = f"translate({x},{y}) scale({size / 100})"
    if kind == "club":
        body = (circle(50, 27, 21, fill) + circle(27, 59, 21, fill) + circle(73, 59, 21, fill)
                + circle(50, 52, 12, fill)
                + path("M45 55 C45 76 39 88 29 96 L71 96 C61 88 55 76 55 55 Z", fill))
    else:
        body = path({"heart": HEART, "spade": SPADE, "diamond": DIAMOND}[kind], fill)
    return group(body, transform=t)


def star_points(cx, cy, ro, ri, n, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def gear_path(cx, cy, ro, ri, teeth, rot):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(rot + i * 360 / (teeth * 4))
        r = ro if (i % 4) in (1, 2) else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


FILES = {}


def put(name, content):
    FILES[name] = content


def darker(hexcol, k):
    c = [int(hexcol[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, int(v * k))):02x}" for v in c)


def lighter(hexcol, k):
    c = [int(hexcol[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, int(v + (255 - v) * k))):02x}" for v in c)


# ---------------------------------------------------------------- buttons and windows


def button(name, w, h, r, top, bottom, border, pressed=False):
    defs = lgrad("g", [(0, bottom), (1, top)] if pressed else [(0, top), (1, bottom)])
    body = (rect(0.5, 0.5, w - 1, h - 1, r, darker(border, 0.9))
            + rect(1.5, 1.5, w - 3, h - 4, r - 1, "url(#g)", border, 1)
            + (line(r, 3, w - r, 3, "#ffffff", 1, op=0.35) if not pressed else ""))
    put(name, svg(w, h, body, defs))


def window(name, w, h, r, fill, border, inner=None):
    body = rect(1, 1, w - 2, h - 2, r, fill, border, 2)
    if inner:
        body += rect(5, 5, w - 10, h - 10, r - 4, None, inner, 1)
    put(name, svg(w, h, body))


GREEN = ("#5fd27a", "#2e9d46", "#1d6a2f")
RED = ("#f06a6a", "#c8302f", "#7f1c1c")
YELLOW = ("#ffc933", "#e48f00", "#9a5d00")
BLUE = ("#66a6f2", "#2f6fcf", "#1c4585")


def make_controls():
    button("Button_Green", 120, 40, 8, *GREEN)
    button("Button_Red", 120, 40, 8, *RED)
    button("ButtonYellow", 120, 40, 8, *YELLOW)
    button("Button_Blue", 120, 40, 8, *BLUE)
    button("GreenUpSkin", 120, 40, 8, *GREEN)
    button("GreenOverSkin", 120, 40, 8, lighter(GREEN[0], 0.2), lighter(GREEN[1], 0.2), GREEN[2])
    button("GreenDownSkin", 120, 40, 8, *GREEN, pressed=True)
    button("BigYellowUpSkin", 200, 60, 12, *YELLOW)
    button("BigYellowOverSkin", 200, 60, 12, lighter(YELLOW[0], 0.25), lighter(YELLOW[1], 0.2), YELLOW[2])
    button("BigYellowDownSkin", 200, 60, 12, *YELLOW, pressed=True)
    button("SendButton", 60, 20, 6, "#4f9be8", "#2a64b8", "#173f7a")
    button("SendButtonOver", 60, 20, 6, "#74b3f2", "#3f7fd0", "#173f7a")

    window("Win_Beige", 300, 200, 12, "#f4e8cc", "#b89b62", "#ffffff")
    window("Win_White", 300, 200, 10, "#ffffff", "#a9a9a9", "#ececec")
    window("Win_White_Corners", 470, 365, 18, "#ffffff", "#b5b5b5")
    window("Win_Grey_Corners", 185, 365, 18, "#3b4046", "#1f2226", "#565c63")

    put("Input_Background", svg(200, 30, rect(0.5, 0.5, 199, 29, 4, "#ffffff", "#8e8e8e", 1)
                                 + line(4, 2.5, 196, 2.5, "#d6d6d6", 1.5)))
    put("Combo_Background", svg(250, 25, rect(0.5, 0.5, 249, 24, 4, "#ffffff", "#8e8e8e", 1)
                                 + path("M219 1 L245 1 Q249 1 249 5 L249 20 Q249 24 245 24 L219 24 Z", "#dcdcdc")
                                 + line(219, 1, 219, 24, "#8e8e8e", 1)
                                 + poly([(228, 10), (240, 10), (234, 17)], "#404040")))
    put("CellRendererSkin", svg(235, 30, rect(0, 0, 235, 30, 0, "#ffffff") + line(4, 29.5, 231, 29.5, "#d0d0d0", 1)))
    put("CellRendererSelectedSkin", svg(235, 30, rect(0, 0, 235, 30, 0, "#cfe3fb") + line(4, 29.5, 231, 29.5, "#9dbfe8", 1)))

    put("TabActive", svg(180, 26, rect(1, 1, 178, 24, 6, "#fff1bf", "#c49a2c", 1.5)))
    put("TabInactive", svg(180, 26, rect(1, 1, 178, 24, 6, "#c8ccd0", "#8d949b", 1)))

    def chat_tab(name, w, h, left, right, active):
        fill, border = ("#fdf6e3", "#c9a96b") if active else ("#9aa1a8", "#6b7278")
        rl, rr = (8 if left else 1), (8 if right else 1)
        d = (f"M0.5 {h} L0.5 {rl + 0.5} Q0.5 0.5 {rl + 0.5} 0.5 L{w - rr - 0.5} 0.5 "
             f"Q{w - 0.5} 0.5 {w - 0.5} {rr + 0.5} L{w - 0.5} {h} Z")
        body = path(d, fill, border, 1)
        if active:
            body += line(3, 3, w - 3, 3, "#ffffff", 1.5, op=0.8)
        put(name, svg(w, h, body))

    for active, suffix in ((True, "Active"), (False, "Inactive")):
        chat_tab("Left" + suffix, 120, 30, True, False, active)
        chat_tab("Middle" + suffix, 122, 31, False, False, active)
        chat_tab("Right" + suffix, 121, 30, False, True, active)

    # Scroll bar parts.
    for name, up, fill in (("UpArrow", True, "#5b6168"), ("UpArrowOver", True, "#808890"),
                           ("DownArrow", False, "#5b6168"), ("DownArrowOver", False, "#808890")):
        tri = [(4, 10.5), (12, 10.5), (8, 5)] if up else [(4, 5.5), (12, 5.5), (8, 11)]
        put(name, svg(16, 16, rect(0.5, 0.5, 15, 15, 3, fill, darker(fill, 0.7), 1) + poly(tri, "#ffffff")))
    for name, fill in (("Tracker", "#5b6168"), ("TrackerOver", "#808890")):
        grip = "".join(line(5, y, 11, y, "#ffffff", 1, op=0.7) for y in (17, 20, 23))
        put(name, svg(16, 40, rect(1, 0.5, 14, 39, 4, fill, darker(fill, 0.7), 1) + grip))

    put("ShapeInset", svg(300, 30, rect(0.5, 0.5, 299, 29, 10, "#16281d", "#0a140e", 1)
                           + line(10, 2.5, 290, 2.5, "#000000", 2, op=0.35)
                           + line(10, 28, 290, 28, "#ffffff", 1, op=0.12), ""))
    put("OnlineBackground", svg(60, 24, rect(0.5, 0.5, 59, 23, 11.5, "#2b2f33", "#15181a", 1)
                                 + line(10, 3, 50, 3, "#ffffff", 1, op=0.15)))
    put("MenuBackground", svg(150, 200, rect(0, 0, 150, 200, 0, "#141414", None)
                               + line(0.5, 0, 0.5, 200, "#cccccc", 1) + line(149.5, 0, 149.5, 200, "#cccccc", 1)
                               + line(0, 199.5, 150, 199.5, "#cccccc", 1)))
    put("ButtonScroll", svg(208, 11, path("M0 11 L0 5 Q0 0 5 0 L203 0 Q208 0 208 5 L208 11 Z", "#000000")))

    # Facebook login: a blue bar with the "f" mark in a square at its left; the label is the caller's.
    fb = ("#4f6fb8", "#3b5998", "#263d6e")
    defs = lgrad("g", [(0, fb[0]), (1, fb[1])])
    body = (rect(0.5, 0.5, 199, 35, 6, "url(#g)", fb[2], 1)
            + rect(6, 6, 24, 24, 4, "#ffffff")
            + path("M21.5 30 L21.5 20.5 L25 20.5 L25.5 17 L21.5 17 L21.5 14.8 C21.5 13.8 21.9 13.2 23.2 13.2 "
                   "L25.6 13.2 L25.6 10 C25 9.9 24 9.8 22.8 9.8 C19.9 9.8 17.9 11.5 17.9 14.6 L17.9 17 "
                   "L14.6 17 L14.6 20.5 L17.9 20.5 L17.9 30 Z", fb[1])
            + line(36, 6, 36, 30, "#ffffff", 1, op=0.3))
    put("FacebookLogin", svg(200, 36, body, defs))
    put("FacebookIcon", svg(14, 14, rect(0.5, 0.5, 13, 13, 2.5, "#3b5998", "#ffffff", 1)
                             + path("M8.2 13.5 L8.2 8.2 L10 8.2 L10.3 6.3 L8.2 6.3 L8.2 5.2 C8.2 4.6 8.4 4.3 9.1 4.3 "
                                    "L10.3 4.3 L10.3 2.6 C10 2.5 9.5 2.5 8.9 2.5 C7.4 2.5 6.3 3.4 6.3 5 L6.3 6.3 "
                                    "L4.6 6.3 L4.6 8.2 L6.3 8.2 L6.3 13.5 Z", "#ffffff")))
    put("MobilePhone", svg(10, 16, rect(0.5, 0.5, 9, 15, 2, "#2b2f33", "#ffffff", 1)
                            + rect(2, 2.5, 6, 9, 0.5, "#8fd0ff") + circle(5, 13.3, 1, "#ffffff")))


# ---------------------------------------------------------------- icons


def make_icons():
    put("IconHelp", svg(32, 32, circle(16, 16, 15, "#2f74c9", "#1c4585", 1.5)
                        + text(16, 23.5, "?", 21, "#ffffff")))
    g = gear_path(16, 16, 15, 12, 8, 0)
    put("IconOptions", svg(32, 32, poly(g, "#6b737b", "#3e444a", 1) + circle(16, 16, 5, "#ffffff")))
    put("IconHome", svg(16, 16, poly([(8, 1.5), (15, 8), (13, 8), (13, 14.5), (9.8, 14.5), (9.8, 10.5),
                                       (6.2, 10.5), (6.2, 14.5), (3, 14.5), (3, 8), (1, 8)], "#ffffff")))
    put("IconClose", svg(16, 16, line(3.5, 3.5, 12.5, 12.5, "#ffffff", 3) + line(12.5, 3.5, 3.5, 12.5, "#ffffff", 3)))
    put("IconX", svg(20, 20, circle(10, 10, 9.5, "#d93a3a") + line(6, 6, 14, 14, "#ffffff", 2.6)
                     + line(14, 6, 6, 14, "#ffffff", 2.6)))
    put("CompCheckboxCheck", svg(20, 20, circle(10, 10, 9.5, "#2e9d46")
                                 + path("M5.2 10.4 L8.6 13.8 L14.8 6.6", None, "#ffffff", 2.6,
                                        extra='stroke-linecap="round" stroke-linejoin="round"')))
    put("DoorOut", svg(28, 28, rect(4, 2, 13, 24, 1.5, None, "#ffffff", 2.2)
                       + path("M4 2 L12 5 L12 28 L4 26 Z", "#ffffff")
                       + line(15, 14, 25, 14, "#ffffff", 2.4)
                       + path("M21 9.5 L25.8 14 L21 18.5", None, "#ffffff", 2.4,
                              extra='stroke-linecap="round" stroke-linejoin="round"')))
    put("ChatSpeakIcon", svg(25, 25, path("M3 2 L22 2 Q24 2 24 4 L24 16 Q24 18 22 18 L11 18 L5 23.5 L6.5 18 L3 18 "
                                          "Q1 18 1 16 L1 4 Q1 2 3 2 Z", "#2f6fd0", "#ffffff", 1.2)
                             + circle(7.5, 10, 1.8, "#ffffff") + circle(12.5, 10, 1.8, "#ffffff")
                             + circle(17.5, 10, 1.8, "#ffffff")))
    for name, fill in (("BtnCircleGreen", "#2e9d46"), ("BtnCircleRed", "#d23a3a")):
        put(name, svg(28, 28, circle(14, 14, 13.2, fill, "#ffffff", 1.5)
                      + path("M6 10 A9 9 0 0 1 22 10", None, "#ffffff", 1.2, op=0.35)))
    for name, fill in (("BtnSitDownSeat", "#2e9d46"), ("BtnSitDownSeatOver", "#53c46c")):
        put(name, svg(25, 25, circle(12.5, 12.5, 11.7, fill, "#ffffff", 1.6)
                      + line(12.5, 6, 12.5, 16, "#ffffff", 2.6)
                      + path("M8 12.5 L12.5 17.5 L17 12.5", None, "#ffffff", 2.6,
                             extra='stroke-linecap="round" stroke-linejoin="round"')))
    for name, fill in (("ButtonClose", "#d23a3a"), ("ButtonCloseOver", "#ee6262")):
        put(name, svg(30, 30, circle(15, 15, 14, fill, "#ffffff", 2)
                      + line(10, 10, 20, 20, "#ffffff", 3) + line(20, 10, 10, 20, "#ffffff", 3)))
    put("ButtonArrows", svg(30, 14, poly([(1, 7), (9, 1), (9, 13)], "#ffffff") + poly([(29, 7), (21, 1), (21, 13)], "#ffffff")
                           + line(12, 4, 12, 10, "#ffffff", 1.4) + line(15, 4, 15, 10, "#ffffff", 1.4)
                           + line(18, 4, 18, 10, "#ffffff", 1.4)))
    put("TablelistArrow", svg(40, 20, poly([(2, 3), (38, 3), (20, 18)], "#f2c14e", "#7a5a10", 1.5)))
    # Winner mark: a gold ribbon with a crown.
    body = (poly([(0, 6), (10, 6), (10, 22), (5, 18), (0, 22)], "#b8860b")
            + poly([(84, 6), (74, 6), (74, 22), (79, 18), (84, 22)], "#b8860b")
            + rect(7, 2, 70, 18, 4, "#f2c14e", "#8a6508", 1)
            + poly([(32, 16), (31, 7), (36.5, 11), (42, 5), (47.5, 11), (53, 7), (52, 16)], "#ffffff", "#8a6508", 0.8)
            + poly(star_points(18, 11, 5, 2.2, 5), "#ffffff") + poly(star_points(66, 11, 5, 2.2, 5), "#ffffff"))
    put("Winner", svg(84, 24, body))
    # Seat boxes: dark glass, and the same lit in gold while the player has the turn.
    put("Backgr", svg(130, 105, rect(1, 1, 128, 103, 10, "#0b1a11", "#8fb89c", 1.5, op=None,
                                     extra='fill-opacity="0.82"')))
    put("BackgrYellow", svg(130, 105, rect(1.5, 1.5, 127, 102, 10, "#3d3208", "#ffd23f", 3,
                                           extra='fill-opacity="0.9"')
                            + rect(5, 5, 120, 95, 7, None, "#fff1a8", 1, op=0.5)))


# ---------------------------------------------------------------- backgrounds


def felt_suits(w, h, step, size, op):
    kinds = ["spade", "heart", "club", "diamond"]
    out = []
    i = 0
    for row, y in enumerate(range(-size // 2, h, step)):
        for x in range(-size // 2 + (step // 2 if row % 2 else 0), w, step):
            out.append(suit(kinds[i % 4], x, y, size, "#ffffff"))
            i += 1
    return group("".join(out), op=op)


def make_backgrounds():
    defs = rgrad("g", [(0, "#237a43"), (0.7, "#14532c"), (1, "#0b3019")], 0.5, 0.45, 0.75)
    put("Login_Background", svg(800, 480, rect(0, 0, 800, 480, 0, "url(#g)") + felt_suits(800, 480, 96, 30, 0.05), defs))
    put("Lobby_Background", svg(800, 430, rect(0, 0, 800, 430, 0, "url(#g)") + felt_suits(800, 430, 96, 30, 0.05), defs))
    # The table: a felt oval in a wooden rail on a dark room, seats around it.
    defs = (rgrad("felt", [(0, "#33a45c"), (0.75, "#1f7a3f"), (1, "#175f31")], 0.5, 0.45, 0.55)
            + lgrad("wood", [(0, "#8a5430"), (0.5, "#6a3c1d"), (1, "#4a2811")])
            + rgrad("room", [(0, "#1c3326"), (1, "#08130c")], 0.5, 0.45, 0.7))
    body = (rect(0, 0, 800, 480, 0, "url(#room)")
            + ellipse(400, 219, 334, 176, "#000000", op=0.35)
            + ellipse(400, 215, 332, 172, "url(#wood)", "#2e180a", 2)
            + ellipse(400, 215, 318, 158, None, "#a9713f", 1.5, op=0.6)
            + ellipse(400, 215, 306, 148, "url(#felt)", "#10461f", 2)
            + ellipse(400, 215, 262, 112, None, "#ffffff", 1.5, op=0.14)
            + group(suit("spade", 322, 228, 30, "#ffffff") + suit("heart", 362, 228, 30, "#ffffff")
                    + suit("club", 402, 228, 30, "#ffffff") + suit("diamond", 442, 228, 30, "#ffffff"), op=0.1))
    put("TableBackground", svg(800, 480, body, defs))
    # The lobby's table picture.
    defs = (rgrad("felt", [(0, "#33a45c"), (1, "#1a6b36")], 0.5, 0.45, 0.6)
            + lgrad("wood", [(0, "#8a5430"), (1, "#4a2811")]))
    body = (ellipse(230, 73, 228, 66, "#000000", op=0.3)
            + ellipse(230, 70, 228, 66, "url(#wood)", "#2e180a", 1.5)
            + ellipse(230, 70, 214, 55, "url(#felt)", "#10461f", 1.5)
            + ellipse(230, 70, 180, 38, None, "#ffffff", 1, op=0.15))
    put("TablelistTable", svg(460, 140, body, defs))
    # Slot machine room.
    defs = rgrad("g", [(0, "#5a1f6e"), (0.6, "#34103f"), (1, "#1a0620")], 0.5, 0.4, 0.75)
    rays = "".join(poly([(400, 200), (400 + 900 * math.cos(math.radians(a)), 200 + 900 * math.sin(math.radians(a))),
                         (400 + 900 * math.cos(math.radians(a + 7)), 200 + 900 * math.sin(math.radians(a + 7)))],
                        "#ffffff", op=0.04) for a in range(0, 360, 18))
    put("SlotmachineBackground", svg(800, 430, rect(0, 0, 800, 430, 0, "url(#g)") + rays, defs))


# ---------------------------------------------------------------- chips and cards

CHIP_VALUES = [(1, "1", "#f4f4f4", "#1b1b1b"), (5, "5", "#d62f2f", "#ffffff"), (10, "10", "#2f6fd6", "#ffffff"),
               (50, "50", "#e8871e", "#ffffff"), (100, "100", "#222222", "#ffffff"),
               (500, "500", "#7d3cc4", "#ffffff"), (1000, "1K", "#f2c81d", "#1b1b1b"),
               (5000, "5K", "#e85fa8", "#ffffff"), (10000, "10K", "#29b6c9", "#10343a"),
               (50000, "50K", "#2e9d46", "#ffffff"), (100000, "100K", "#8b5a2b", "#ffffff"),
               (500000, "500K", "#b3a3ec", "#1b1b1b"), (1000000, "1M", "#b8860b", "#fff6c9")]


def chip(w, colour, label=None, text_col="#ffffff", variant=0, thick=4):
    """A chip seen from above at an angle: top face and a rim `thick` high."""
    rx = w / 2
    ry = w * 0.21
    cx, cy = rx, ry
    side = darker(colour, 0.72)
    edge = "#ffffff" if colour not in ("#f4f4f4",) else "#2f6fd6"
    out = path(f"M0 {cy} L0 {cy + thick} A{rx} {ry} 0 0 0 {w} {cy + thick} L{w} {cy} Z", side)
    # White insets on the rim, spaced around the chip; the variant turns them.
    for k in range(6):
        a = math.radians(variant * 20 + k * 60)
        if math.sin(a) <= 0.15:
            continue
        x = cx + rx * math.cos(a) * 0.97
        width = max(1.0, w * 0.09 * math.sin(a))
        out += rect(round(x - width / 2, 2), round(cy + ry * math.sin(a) * 0.9 - 0.2, 2), round(width, 2),
                    round(thick * 0.9, 2), 0, edge)
    out += ellipse(cx, cy, rx - 0.3, ry - 0.2, colour, darker(colour, 0.55), 0.6)
    out += ellipse(cx, cy, rx * 0.84, ry * 0.8, None, edge, w * 0.055,
                   extra=f'stroke-dasharray="{w * 0.12:.2f},{w * 0.1:.2f}" stroke-dashoffset="{variant * w * 0.07:.2f}"')
    out += ellipse(cx, cy, rx * 0.6, ry * 0.56, lighter(colour, 0.15), darker(colour, 0.6), 0.5)
    if label:
        size = w * (0.3 if len(label) <= 2 else 0.26 if len(label) == 3 else 0.23)
        out += f'<g transform="translate({cx},{cy + size * 0.36}) scale(1,0.78)">' + text(0, 0, label, round(size, 2), text_col) + "</g>"
    return out


def make_chips():
    w, h = 24, 14
    frames = "".join(group(chip(w, col, label, tc, thick=4), f"c{v}") for v, label, col, tc in CHIP_VALUES)
    put("ChipClass", svg(w, h, frames))
    colours = {"Black": "#202020", "Red": "#d12b2b", "Blue": "#2463c9", "Green": "#23954a"}
    for name, col in colours.items():
        for i in (1, 2, 3):
            put(f"{name}_{i}", svg(50, 26, chip(50, col, None, variant=i * 2 - 2, thick=5)))


CARD_W, CARD_H = 50, 70


def card_face(court=None):
    out = rect(0.5, 0.5, CARD_W - 1, CARD_H - 1, 4, "#ffffff", "#8d8d8d", 0.9)
    if court:
        robe, trim, head = {"jack": ("#2f6fd6", "#f2c14e", "#f0c9a0"),
                            "queen": ("#c8302f", "#f2c14e", "#f3cfae"),
                            "king": ("#6d3cc4", "#f2c14e", "#e9bf95")}[court]
        x0, y0, w, h = 21, 4, CARD_W - 25, CARD_H - 8
        out += rect(x0, y0, w, h, 2.5, "#fbf5e4", "#c9ad6c", 0.8)
        cx = x0 + w / 2
        # Robe, collar, face.
        out += path(f"M{x0 + 2} {y0 + h - 2} L{x0 + 4} {y0 + 34} Q{cx} {y0 + 26} {x0 + w - 4} {y0 + 34} "
                    f"L{x0 + w - 2} {y0 + h - 2} Z", robe)
        out += path(f"M{cx - 6} {y0 + 30} L{cx} {y0 + 44} L{cx + 6} {y0 + 30} Z", trim)
        out += line(cx, y0 + 44, cx, y0 + h - 3, trim, 1.4)
        out += circle(cx, y0 + 22, 6.2, head, "#9a6b45", 0.6)
        out += circle(cx - 2.2, y0 + 21.5, 0.8, "#3a2a1a") + circle(cx + 2.2, y0 + 21.5, 0.8, "#3a2a1a")
        out += path(f"M{cx - 2} {y0 + 25} Q{cx} {y0 + 26.6} {cx + 2} {y0 + 25}", None, "#8a3b2b", 0.7)
        if court == "jack":
            out += path(f"M{cx - 7} {y0 + 18} Q{cx} {y0 + 7} {cx + 7} {y0 + 18} Z", robe, "#1c4585", 0.6)
            out += rect(cx - 7.5, y0 + 16.5, 15, 2.6, 1, trim)
            out += path(f"M{cx + 3} {y0 + 12} Q{cx + 9} {y0 + 6} {cx + 11} {y0 + 9}", None, "#c8302f", 1.4)
        elif court == "queen":
            out += path(f"M{cx - 8} {y0 + 24} Q{cx - 9} {y0 + 13} {cx} {y0 + 13} Q{cx + 9} {y0 + 13} {cx + 8} {y0 + 24} "
                        f"L{cx + 6} {y0 + 20} Q{cx} {y0 + 14} {cx - 6} {y0 + 20} Z", "#6a3d1e")
            out += poly([(cx - 5.5, y0 + 16), (cx - 5, y0 + 10), (cx - 2.5, y0 + 13), (cx, y0 + 8),
                         (cx + 2.5, y0 + 13), (cx + 5, y0 + 10), (cx + 5.5, y0 + 16)], trim, "#8a6508", 0.5)
            out += circle(cx, y0 + 11, 1, "#c8302f")
        else:
            out += poly([(cx - 7, y0 + 17), (cx - 7.5, y0 + 7), (cx - 3.5, y0 + 11), (cx, y0 + 5),
                         (cx + 3.5, y0 + 11), (cx + 7.5, y0 + 7), (cx + 7, y0 + 17)], trim, "#8a6508", 0.6)
            out += circle(cx, y0 + 9.5, 1.1, "#c8302f") + circle(cx - 4.5, y0 + 12, 0.8, "#2f6fd6") + circle(cx + 4.5, y0 + 12, 0.8, "#2f6fd6")
            out += path(f"M{cx - 5} {y0 + 26} Q{cx} {y0 + 35} {cx + 5} {y0 + 26} Q{cx} {y0 + 29} {cx - 5} {y0 + 26} Z", "#8a8a8a")
        # Sceptre or sword along the right edge.
        out += line(x0 + w - 4, y0 + 30, x0 + w - 4, y0 + h - 4, "#8a6508", 1.3)
        out += circle(x0 + w - 4, y0 + 30, 1.6, trim)
    return out


def card_back():
    out = rect(0.5, 0.5, CARD_W - 1, CARD_H - 1, 4, "#ffffff", "#8d8d8d", 0.9)
    out += rect(3, 3, CARD_W - 6, CARD_H - 6, 2.5, "#b3202a")
    for j in range(13):
        for i in range(9):
            x = 6.5 + i * 5 + (2.5 if j % 2 else 0)
            y = 6.5 + j * 4.75
            if x > CARD_W - 6.5 or y > CARD_H - 6.5:
                continue
            out += poly([(x, y - 2.1), (x + 1.9, y), (x, y + 2.1), (x - 1.9, y)], "#d9545d")
    out += rect(5, 5, CARD_W - 10, CARD_H - 10, 1.5, None, "#ffffff", 0.8, op=0.8)
    out += circle(CARD_W / 2, CARD_H / 2, 8, "#b3202a", "#ffffff", 1)
    out += suit("spade", CARD_W / 2 - 5, CARD_H / 2 - 5, 10, "#ffffff")
    return out


def make_cards():
    frames = (group(card_back(), "hide") + group(card_face(), "show") + group(card_face("jack"), "jack")
              + group(card_face("queen"), "queen") + group(card_face("king"), "king"))
    put("CardClass", svg(CARD_W, CARD_H, frames))
    # Splash: three cards fanned, leaning left, so the chip stacks behind stay in view.

    def mini_card(rank, kind, colour):
        return (rect(0, 0, 60, 84, 5, "#ffffff", "#7d7d7d", 1)
                + text(11, 21, rank, 17, colour) + suit(kind, 3.5, 25, 15, colour)
                + suit(kind, 17, 30, 34, colour))

    body = (group(mini_card("A", "spade", "#111111"), transform="translate(8,62) rotate(-24)")
            + group(mini_card("K", "heart", "#cc0033"), transform="translate(34,50) rotate(-8)")
            + group(mini_card("A", "diamond", "#cc0033"), transform="translate(68,46) rotate(8)"))
    put("FrontpageCards", svg(150, 140, body))


# ---------------------------------------------------------------- logos


def make_logos():
    body = (circle(20, 20, 18, "#f2c14e", "#9a6f08", 1.5) + suit("spade", 8.5, 8, 23, "#1b1b1b")
            + shadow_text(43, 29, "Quarlix", 25, "#ffffff", anchor="start"))
    put("Quarlix_Logo", svg(150, 40, body))
    defs = lgrad("g", [(0, "#ffe27a"), (1, "#d99a0b")])
    body = (rect(1, 4, 518, 42, 21, "#000000", op=0.35)
            + rect(3, 2, 514, 42, 21, "#0f3a20", "url(#g)", 2.5)
            + suit("spade", 22, 11, 24, "#ffffff") + suit("heart", 52, 11, 24, "#e23b4b")
            + suit("club", 444, 11, 24, "#ffffff") + suit("diamond", 474, 11, 24, "#e23b4b")
            + shadow_text(260, 33, "FIVE CARD DRAW POKER", 24, "url(#g)"))
    put("TexasHoldemLogo", svg(520, 50, body, defs))


# ---------------------------------------------------------------- badges and small clips

BADGE_COLOURS = ["#b87333", "#b9c0c7", "#f2c14e", "#2ecc71", "#3498db", "#e74c3c", "#9b59b6", "#2c3e50"]


def make_badges():
    frames = ""
    for n, col in enumerate(BADGE_COLOURS, start=1):
        body = (poly(star_points(20, 20, 19.5, 16, 12), col, darker(col, 0.6), 1)
                + circle(20, 20, 13.5, lighter(col, 0.25), darker(col, 0.55), 1.2)
                + circle(20, 20, 11, None, "#ffffff", 1, op=0.55))
        if n == 8:
            body += circle(20, 20, 15.2, None, "#f2c14e", 1.2)
        # Small pips along the bottom tell the levels apart without the number.
        for k in range(min(n, 4)):
            body += circle(20 + (k - (min(n, 4) - 1) / 2) * 4, 36.5, 1.2, "#ffffff")
        frames += group(body, f"f{n}")
    put("Badges", svg(40, 40, frames))
    # The scroll hint's arrow; left playing, it only pulses.
    frames = (group(poly([(1, 1.5), (15, 1.5), (8, 9)], "#ffffff", "#333333", 1), "f1")
              + group(poly([(1, 1.5), (15, 1.5), (8, 9)], "#d8d8d8", "#333333", 1), "f2"))
    put("Arrows", svg(16, 10, frames))


def make_gear():
    frames = ""
    for i in range(9):
        rot = i * 5
        body = (rect(0, 0, 50, 50, 10, "#000000", op=0.55)
                + poly(gear_path(25, 25, 19, 15, 8, rot), "#f2c14e", "#8a6508", 1)
                + circle(25, 25, 6.5, "#1b1b1b") + circle(25, 25, 10.5, None, "#8a6508", 1.2))
        frames += group(body, f"f{i + 1}")
    put("Gear_Stage", svg(50, 50, frames))


def overlay_frames(icon, n=8):
    """A dimmed screen with a centred panel: the icon and three dots that light in turn."""
    frames = ""
    for i in range(n):
        body = (rect(0, 0, 800, 480, 0, "#000000", op=0.55)
                + rect(300, 150, 200, 130, 16, "#13291b", "#f2c14e", 2))
        body += icon(i)
        for k in range(3):
            lit = (i // 2) % 4 > k
            body += circle(380 + k * 20, 256, 5, "#f2c14e" if lit else "#4a5a4f")
        frames += group(body, f"f{i + 1}")
    return frames


def make_connect():
    def link(i):
        # A phone on the left, the server on the right, a signal travelling between them.
        out = (rect(334, 190, 22, 36, 4, "#ffffff") + rect(337, 194, 16, 25, 1, "#13291b")
               + "".join(rect(444, 190 + k * 12, 28, 10, 2.5, "#ffffff") + circle(467, 195 + k * 12, 1.6, "#2e9d46")
                         for k in range(3))
               + line(364, 208, 436, 208, "#4a5a4f", 3, extra='stroke-dasharray="4,5"'))
        return out + circle(368 + i * 9.4, 208, 5, "#f2c14e")
    put("Connect_Class", svg(800, 480, overlay_frames(link)))

    def lock(i):
        lift = [0, 1, 2, 3, 4, 3, 2, 1][i]
        return (path(f"M386 {206 - lift} L386 {192 - lift} A14 14 0 0 1 414 {192 - lift} L414 {206 - lift}",
                     None, "#ffffff", 5)
                + rect(378, 204, 44, 34, 6, "#f2c14e", "#8a6508", 1.5)
                + circle(400, 216, 4, "#13291b") + rect(398, 218, 4, 10, 1, "#13291b"))
    put("Auth_Class", svg(800, 480, overlay_frames(lock)))


# ---------------------------------------------------------------- slot machine

REEL_X = [113 + 116 * c for c in range(5)]
REEL_Y, REEL_W, REEL_H = 77, 105, 315


def make_slot():
    defs = (lgrad("body", [(0, "#d9463b"), (1, "#8e1c16")])
            + lgrad("chrome", [(0, "#fafafa"), (0.5, "#b9bec4"), (1, "#f0f0f0")], 0, 0, 1, 0))
    outer = "M40 20 L760 20 Q780 20 780 40 L780 430 L20 430 L20 40 Q20 20 40 20 Z"
    holes = "".join(f"M{x - 2} {REEL_Y} L{x + REEL_W + 2} {REEL_Y} L{x + REEL_W + 2} {REEL_Y + REEL_H} "
                    f"L{x - 2} {REEL_Y + REEL_H} Z" for x in REEL_X)
    body = (path(outer + " " + holes, "url(#body)", "#4a0e0a", 2, extra='fill-rule="evenodd"')
            + "".join(rect(x - 6, REEL_Y - 4, REEL_W + 12, REEL_H + 8, 6, None, "url(#chrome)", 5) for x in REEL_X)
            + rect(20, 398, 760, 32, 0, "#5a120d")
            + line(20, 398, 780, 398, "#f2c14e", 2)
            + "".join(circle(60 + k * 40, 46, 5, "#ffd23f" if k % 2 == 0 else "#fff6c9", "#8a6508", 1) for k in range(18))
            # The pay line across the middle cell.
            + poly([(REEL_X[0] - 16, 218), (REEL_X[0] - 4, 230), (REEL_X[0] - 16, 242)], "#ffd23f", "#8a6508", 1)
            + poly([(REEL_X[3] + REEL_W + 16, 218), (REEL_X[3] + REEL_W + 4, 230), (REEL_X[3] + REEL_W + 16, 242)],
                   "#ffd23f", "#8a6508", 1))
    put("TheSlotMachine", svg(800, 430, body, defs))
    defs = lgrad("g", [(0, "#b8b8b8"), (0.2, "#f4f4f4"), (0.5, "#ffffff"), (0.8, "#f4f4f4"), (1, "#b8b8b8")])
    put("WheelBgSlotMachine", svg(105, 315, rect(0, 0, 105, 315, 0, "url(#g)"), defs))
    defs = lgrad("g", [(0, "#000000", 0.65), (0.22, "#000000", 0.0), (0.78, "#000000", 0.0), (1, "#000000", 0.65)])
    put("WheelTopLayerSlotMachine", svg(105, 315, rect(0, 0, 105, 315, 0, "url(#g)")
                                        + rect(0, 92, 105, 1.5, 0, "#000000", op=0.25)
                                        + rect(0, 214, 105, 1.5, 0, "#000000", op=0.25), defs))
    # Digit cells 0 to 9.
    frames = ""
    for d in range(10):
        frames += group(text(52.5 + 3, 96 + 3, str(d), 92, "#000000", op=0.25) + text(52.5, 96, str(d), 92, "#c8302f"),
                        f"f{d + 1}")
    put("NumbersSlotMachine", svg(105, 122, frames))
    # Game cells: poker, holdem, rentz, whist, backgammon, chess, stack rummy, rummy.
    frames = ""

    def cell(icon):
        return rect(8, 10, 89, 102, 10, "#ffffff", "#d0d0d0", 1.5) + icon

    def small_card(x, y, r, rank, kind, col, scale=1.0):
        return group(rect(0, 0, 34, 48, 4, "#ffffff", "#555555", 1.2) + text(9, 15, rank, 12, col)
                     + suit(kind, 9, 19, 20, col), transform=f"translate({x},{y}) rotate({r}) scale({scale})")

    poker = (small_card(22, 38, -15, "A", "spade", "#111111") + small_card(36, 32, 0, "A", "heart", "#cc0033")
             + small_card(50, 30, 15, "A", "club", "#111111"))
    holdem = (small_card(24, 30, -10, "K", "diamond", "#cc0033") + small_card(46, 26, 10, "Q", "spade", "#111111")
              + group(chip(34, "#2f6fd6", thick=5), transform="translate(36,78)"))
    rentz = (suit("heart", 22, 22, 62, "#d62f2f") + poly([(38, 38), (38, 22), (45, 30), (52.5, 18), (60, 30), (67, 22), (67, 38)],
                                                         "#f2c14e", "#8a6508", 1))
    whist = suit("spade", 20, 18, 40, "#111111") + suit("club", 46, 46, 40, "#111111") + rect(26, 92, 54, 8, 3, "#2f6fd6")
    bg = rect(16, 24, 73, 78, 4, "#7a4a22")
    for k in range(4):
        bg += poly([(20 + k * 17, 28), (34 + k * 17, 28), (27 + k * 17, 60)], "#f4e8cc" if k % 2 else "#c8302f")
        bg += poly([(20 + k * 17, 98), (34 + k * 17, 98), (27 + k * 17, 66)], "#c8302f" if k % 2 else "#f4e8cc")
    bg += circle(44, 82, 6, "#ffffff", "#333333", 1) + circle(62, 44, 6, "#111111", "#555555", 1)
    chess = (path("M37 98 L68 98 L68 92 L63 88 L61 72 Q70 68 70 58 Q70 40 50 36 L44 30 L40 38 Q34 44 34 54 "
                  "L44 54 L38 66 Q36 72 44 72 L44 88 L37 92 Z", "#1b1b1b")
             + circle(53, 46, 2, "#ffffff") + rect(34, 96, 37, 5, 2, "#1b1b1b"))

    def tile(x, y, n, col):
        return rect(x, y, 26, 36, 4, "#fffaf0", "#8a7a5a", 1.2) + text(x + 13, y + 25, str(n), 17, col)

    stack = tile(22, 66, 7, "#c8302f") + tile(40, 56, 8, "#2f6fd6") + tile(58, 46, 9, "#1b1b1b") + \
        rect(18, 100, 70, 5, 2, "#7a4a22")
    rummy = tile(16, 44, 3, "#c8302f") + tile(40, 44, 4, "#c8302f") + tile(64, 44, 5, "#c8302f") + \
        rect(12, 84, 82, 8, 3, "#2e9d46")
    for n, icon in enumerate([poker, holdem, rentz, whist, bg, chess, stack, rummy], start=1):
        frames += group(cell(icon), f"f{n}")
    put("GamesSlotMachine", svg(105, 122, frames))

    def console_button(name, w, h, top, bottom, border, pressed=False, grey=False):
        defs = lgrad("g", [(0, top), (1, bottom)])
        depth = 3 if pressed else 7
        body = (rect(0.5, depth, w - 1, h - depth - 0.5, 10, darker(border, 0.8))
                + rect(0.5, 0.5 + (7 - depth), w - 1, h - 8, 10, "url(#g)", border, 1.2))
        if not grey:
            body += line(14, 4 + (7 - depth), w - 14, 4 + (7 - depth), "#ffffff", 1.5, op=0.45)
        put(name, svg(w, h, body, defs))

    console_button("RedButtonSlotMachine", 153, 40, "#f06a6a", "#c8302f", "#7f1c1c")
    console_button("RedButtonGraySlotMachine", 153, 40, "#b3b3b3", "#8a8a8a", "#5a5a5a", grey=True)
    console_button("YellowButtonSlotMachine", 153, 40, "#ffe27a", "#f2b705", "#9a6d00")
    console_button("YellowButtonGraySlotMachine", 153, 40, "#c4c4c4", "#9a9a9a", "#5a5a5a", grey=True)

    def spin(name, top, bottom, border, label, pressed=False):
        defs = lgrad("g", [(0, top), (1, bottom)])
        depth = 4 if pressed else 12
        off = 12 - depth
        body = (rect(1, depth, 298, 91 - depth, 24, darker(border, 0.8))
                + rect(1, 1 + off, 298, 78, 24, "url(#g)", border, 2)
                + line(30, 8 + off, 270, 8 + off, "#ffffff", 2, op=0.4)
                + shadow_text(150, 56 + off, label, 40, "#ffffff", dy=2.5))
        put(name, svg(300, 92, body, defs))

    spin("SpinButtonSlotMachine", "#6fe08a", "#22913e", "#145a26", "SPIN")
    spin("SpinButtonOffSlotMachine", "#3fb85e", "#18702f", "#0e4a1e", "SPIN", pressed=True)
    spin("SpinButtonDisabledSlotMachine", "#b8b8b8", "#8a8a8a", "#5a5a5a", "SPIN")


def make_avatar():
    # The neutral face of a seat whose player's picture has not come: a calm
    # silhouette on slate, quiet enough to sit beside any loaded picture.
    defs = lgrad("g", [(0, "#56657a"), (1, "#2c3645")])
    body = (rect(0, 0, 70, 70, 8, "url(#g)")
            + circle(35, 27, 13, "#c9d3de")
            + path("M11 70 C11 52 21 44 35 44 C49 44 59 52 59 70 Z", "#c9d3de")
            + rect(0.75, 0.75, 68.5, 68.5, 7.5, None, "#1d2530", 1.5))
    put("AvatarNeutral", svg(70, 70, body, defs))


def main():
    make_controls()
    make_icons()
    make_backgrounds()
    make_chips()
    make_cards()
    make_logos()
    make_badges()
    make_gear()
    make_connect()
    make_slot()
    make_avatar()
    os.makedirs(OUT, exist_ok=True)
    for name, content in sorted(FILES.items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(content)
    print(f"{len(FILES)} pieces written to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
