"""The square icons, each a list of layers on a grid of 32 x 32 units.

A node's icon is a tile in the colour of its family with a light glyph; the other icons are bare glyphs that read on
Maya's dark interface.
"""

import math

from canvas import arc, box, disc, line, mix, outline, polar, polygon, within, without

LIGHT, GREY, DARK = (246, 246, 242), (160, 165, 172), (34, 37, 44)
RED, GREEN, BLUE = (240, 92, 80), (120, 214, 110), (96, 170, 255)

MATERIAL = (196, 84, 54)
TEXTURE = (44, 112, 186)
MAPPING = (120, 88, 186)
LIGHTING = (200, 140, 20)
MEDIUM = (24, 138, 142)
GEOMETRY = (66, 140, 70)
PIPELINE = (98, 108, 126)

BALL = disc(16, 16, 10.5)
CARD = box(6, 6, 26, 26, 1)


def painted(paint, *shapes):
    return [(shape, paint) for shape in shapes]


def light(*shapes):
    return painted(LIGHT, *shapes)


def rays(cx, cy, inner, outer, angles=range(0, 360, 45)):
    return [line(2, polar(cx, cy, inner, angle), polar(cx, cy, outer, angle)) for angle in angles]


def arrow(start, end, width=2.4):
    heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    head = polygon(end, polar(*end, 6.5, heading + 147), polar(*end, 6.5, heading - 147))
    return [line(width, start, polar(*end, 4, heading + 180)), head]


def shaded(bright, shadow):
    return lambda x, y: mix(bright, shadow, (math.hypot(x - 12, y - 11) - 3) / 15)


def checks(colour):
    cells = [(6 + 5 * i, 6 + 5 * j) for i in range(4) for j in range(4) if (i + j) % 2]
    return light(CARD) + painted(colour, *(box(x, y, x + 5, y + 5) for x, y in cells))


def landscape(sky, hills, sun):
    return [(CARD, sky), (polygon((7, 25), (13, 15), (17, 21), (20, 17), (25, 25)), hills), (disc(21, 11, 2.6), sun)]


def cube(top=LIGHT, left=(205, 208, 210), right=(150, 156, 162)):
    centre, corners = (16, 16), [polar(16, 16, 11.5, 30 + 60 * i) for i in range(6)]
    return [(polygon(*corners), right), (polygon(centre, *corners[1:4]), left), (polygon(centre, *corners[3:]), top)]


def diamond(y):
    return polygon((16, y - 5.5), (27, y), (16, y + 5.5), (5, y))


def wave(y, height, width=2):
    return line(width, *((6 + i, y + height * math.sin(i * math.pi / 5)) for i in range(21)))


def convert(*badge):
    return [(disc(9, 9, 8), GREY), (disc(22, 22, 9.5), MATERIAL), *light(*arrow((8, 8), (25, 25), 3)), *badge]


def pin(x, y, radius):
    return [(disc(x, y, radius), GREEN), (disc(x, y, radius * 0.4), DARK)]


BULB = [disc(16, 13, 7.5), polygon((11, 18), (21, 18), (19, 23), (13, 23)), line(2, (13.5, 26), (18.5, 26))]
CAMERA = light(box(2, 9, 22, 25, 3), polygon((21, 17), (30, 10), (30, 24)))

# Written at 16, 32 and 64 pixels.
NODE_GLYPHS = {
    MATERIAL: {
        "DiffuseMat": [(BALL, shaded(LIGHT, (170, 160, 156)))],
        "GlossyMat": [(BALL, shaded(GREY, DARK)), (disc(12, 11.5, 3), LIGHT)],
        "SpecularMat": [(BALL, (232, 164, 144)), *light(outline(BALL, 1.6), line(2, *arc(16, 16, 6.5, 190, 260)))],
        "MixMat": [(BALL, DARK), (within(BALL, box(0, 0, 16, 32)), LIGHT)],
        "PortalMat": light(outline(box(8, 7, 24, 25), 2), line(2, (16, 7), (16, 25)), line(2, (8, 15), (24, 15))),
        "VpakMat": cube(),
        "MetallicMat": [(BALL, lambda x, y: mix(LIGHT, DARK, (y - 6) / 24 if y < 16 else (27 - y) / 11))],
        "ToonMat": [(BALL, GREY), (within(BALL, disc(13, 13, 9.5)), LIGHT), (outline(BALL, 2), DARK)],
        "Layer": [(diamond(21.5), DARK), (diamond(16), GREY), (diamond(10.5), LIGHT)],
    },
    TEXTURE: {
        "TexProcedural": checks(RED),
        "TexProceduralBW": checks(DARK),
        "TexSpectrum": [(disc(16, 11, 6), RED), (disc(10.5, 20.5, 6), GREEN), (disc(21.5, 20.5, 6), (170, 212, 255))],
        "TexSpectrumBW": [(disc(16, 11, 6), LIGHT), (disc(10.5, 20.5, 6), GREY), (disc(21.5, 20.5, 6), DARK)],
        "TexBitmap": landscape(LIGHT, GEOMETRY, RED),
        "TexBitmapBW": landscape(LIGHT, DARK, GREY),
        "TexAlpha": checks(GREY) + [(disc(16, 16, 6.5), DARK)],
        "TexMix": [(box(5, 5, 21, 21, 1), LIGHT), (box(11, 11, 27, 27, 1), DARK), (box(11, 11, 21, 21), GREY)],
        "TexGradient": [(CARD, lambda x, y: mix(DARK, LIGHT, (x - 6) / 20))],
        "TexTriplanar": cube(GREEN, RED, (170, 212, 255)),
        "TexOsl": light(line(2.2, (10, 11), (5, 16), (10, 21)), line(2.2, (22, 11), (27, 16), (22, 21)),
                        line(2.2, (18, 9), (14, 23))),
    },
    MAPPING: {
        "Transform": light(*arrow((9, 23), (9, 4)), *arrow((9, 23), (28, 23)), *arrow((9, 23), (22, 10))),
        "Projection": [(polygon((7, 16), (24, 7), (24, 25)), (184, 166, 224)),
                       *light(disc(7.5, 16, 3), line(2.6, (25, 6), (25, 26)))],
    },
    LIGHTING: {
        "VantorSun": light(disc(16, 16, 5.5), *rays(16, 16, 9, 12)),
        "Light": light(*BULB),
        "LightToonPoint": painted(DARK, disc(16, 16, 7), *rays(16, 16, 10, 12)) + light(disc(16, 16, 5)),
        "LightToonDirectional": [layer for x in (8, 16, 24) for layer in painted(DARK, *arrow((x, 7), (x, 27)))],
        "EmitterBBody": [(polygon((17, 4), *arc(16, 19, 8, -30, 205)), LIGHT),
                         (polygon((16, 15), *arc(16, 22, 3.6, -30, 210)), RED)],
        "EmitterTex": [*light(box(8, 15, 24, 27), *rays(16, 20, 10, 15, (-125, -90, -55))),
                       *painted(DARK, box(8, 15, 16, 21), box(16, 21, 24, 27))],
    },
    MEDIUM: {
        "Medium": light(wave(9, 1.6), wave(16, 1.6), wave(23, 1.6)),
        "Volume": light(disc(10, 19, 5), disc(16, 14, 6.5), disc(22.5, 19, 5), box(10, 17, 22, 24)),
    },
    GEOMETRY: {
        "Scene": cube(),
        "Displacement": light(polygon((5, 25), (5, 20), (12, 8), (17, 18), (21, 13), (27, 20), (27, 25))),
    },
    PIPELINE: {
        "Kernel": light(without(disc(16, 16, 8.5), disc(16, 16, 4)),
                        *(line(4, polar(16, 16, 8, a), polar(16, 16, 10, a)) for a in range(0, 360, 45))),
        "Passes": [(box(5, 6, 19, 18, 1), RED), (box(9, 10, 23, 22, 1), GREEN), (box(13, 14, 27, 26, 1), LIGHT)],
        "Imager": light(outline(BALL, 2),
                        *(line(1.5, polar(16, 16, 4.5, a), polar(16, 16, 10, a + 55)) for a in range(0, 360, 60))),
        "PostProcessing": light(polygon(*(polar(16, 16, 4 if i % 2 else 13, 45 * i) for i in range(8)))),
        "Lut": [(line(1.6, (6, 6), (6, 26), (26, 26)), DARK),
                *light(line(2.4, *((9 + i, 15 + 7.5 * math.cos(i * math.pi / 17)) for i in range(18))))],
    },
}


def tile(colour, glyph):
    return [(box(0, 0, 32, 32, 6), colour), *glyph]


NODE_PICTURES = {name: tile(colour, glyph) for colour, glyphs in NODE_GLYPHS.items() for name, glyph in glyphs.items()}

# File name without its extension: (pixels, layers).
OTHER_PICTURES = {
    "LightIES64": (64, tile(LIGHTING, [(polygon((16, 7), *arc(16, 19, 8, -40, 220)), LIGHT),
                                       (line(3, (10, 6.5), (22, 6.5)), DARK)])),
    "Camera32": (32, CAMERA),
    "Camera16": (16, CAMERA),
    "CameraPin16": (16, CAMERA + pin(12, 17, 6.5)),
    "PinIcon16": (16, pin(16, 16, 10)),
    "PinIcon12": (12, pin(16, 16, 12)),
    "EmptyValue": (12, []),
    "ValBool16": (16, light(outline(box(5, 5, 27, 27, 3), 2.5), line(3.5, (10, 16), (14.5, 21), (22, 11)))),
    "ValInt16": (16, light(line(3.5, (11, 11), (17, 6), (17, 26)), line(3.5, (11, 26), (23, 26)))),
    "ValFloat16": (16, light(disc(7, 25, 2.8), outline(box(14, 7, 26, 26, 6), 3.5))),
    "ValFile16": (16, [(polygon((6, 4), (19, 4), (26, 11), (26, 28), (6, 28)), LIGHT),
                       (polygon((19, 4), (26, 11), (19, 11)), GREY)]),
    "RenderStart": (32, [(polygon((8, 4), (28, 16), (8, 28)), GREEN)]),
    "Pause": (32, light(box(7, 6, 14, 26, 1.5), box(18, 6, 25, 26, 1.5))),
    "Stop": (32, [(box(6, 6, 26, 26, 2.5), RED)]),
    "Reload": (32, painted(BLUE, line(3.6, *arc(16, 17, 10, 20, 305)), polygon((28, 4), (28, 15), (17, 14)))),
    "Help": (32, [(disc(16, 16, 14), TEXTURE),
                  *light(line(3, *arc(16, 12, 4.5, 190, 420), (16, 18.5)), disc(16, 23.5, 2))]),
    "VantorMtlConv": (32, convert()),
    "VantorSelMtlConv": (32, convert((outline(box(1, 1, 31, 31, 2), 1.8), GREEN))),
    "VantorUnNamesConv": (32, [(polygon((2, 16), (11, 7), (30, 7), (30, 25), (11, 25)), MATERIAL),
                               *light(disc(9, 16, 2), line(2.2, (15, 13), (26, 13)), line(2.2, (15, 19), (22, 19)))]),
}
