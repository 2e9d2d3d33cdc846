"""The pictures that are not square: the two logos and the world map of the sun's position."""

from canvas import Canvas, arc, box, disc, line, outline
from land import land
from pictures import DARK, LIGHT, light

SUNLIGHT = (250, 184, 60)

# A ray that leaves a light and bounces, on the icons' grid.
MARK = [(line(2, (5, 29.5), (27, 29.5)), (98, 108, 126)), (line(3.4, (6, 6), (16, 26), (25, 8)), LIGHT),
        (disc(25.5, 7, 4.6), SUNLIGHT)]

# "VANTOR", 108 x 20 units.
WORD = light(
    line(2.4, (2, 2), (9, 18), (16, 2)),
    line(2.4, (18, 18), (25, 2), (32, 18)), line(2.4, (21, 13), (29, 13)),
    line(2.4, (38, 18), (38, 2), (50, 18), (50, 2)),
    line(2.4, (56, 2), (69, 2)), line(2.4, (62.5, 2), (62.5, 18)),
    outline(disc(81, 10, 8.2), 2.4),
    line(2.4, (95, 18), (95, 2), *arc(101, 6.5, 4.5, -90, 90), (95, 11)), line(2.4, (101, 11), (106, 18)))


def backdrop(width, height, colour):
    return Canvas(width, height).draw([(box(0, 0, width, height), colour)])


def logo():
    return backdrop(410, 264, DARK).draw(MARK, 4.4, 135, 24).draw(WORD, 2.4, 75, 186)


def mini_logo():
    return backdrop(410, 56, DARK).draw(MARK, 1.4, 104, 5).draw(WORD, 1.3, 164, 15)


def world_map():
    scale = 600 / 360
    meridians = [line(1 if x == 180 else 0.4, (x, 0), (x, 180)) for x in range(30, 360, 30)]
    parallels = [line(1 if y == 90 else 0.4, (0, y), (360, y)) for y in range(30, 180, 30)]
    layers = [(shape, (66, 102, 138)) for shape in meridians + parallels]
    layers += [(land(scale), (176, 196, 156))]
    return backdrop(600, 300, (36, 66, 100)).draw(layers, scale)


BANNERS = {"Logo": logo, "LogoMini": mini_logo, "WorldLatLong": world_map}
