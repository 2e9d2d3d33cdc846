"""A small anti-aliasing painter that writes PNG files.

A shape is a function from a point to its signed distance from the outline (negative inside). A paint is an RGB triple
of 0..255, or a function from a point to one. y runs downwards.
"""

import math
import struct
import zlib


def bounded(shape, left, top, right, bottom):
    """Notes the box outside of which a shape needs no look."""
    shape.box = (left, top, right, bottom)
    return shape


def disc(cx, cy, radius):
    return bounded(lambda x, y: math.hypot(x - cx, y - cy) - radius, cx - radius, cy - radius, cx + radius, cy + radius)


def box(left, top, right, bottom, corner=0):
    def distance(x, y):
        dx = max(left + corner - x, x - right + corner)
        dy = max(top + corner - y, y - bottom + corner)
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - corner

    return bounded(distance, left, top, right, bottom)


def _to_segment(x, y, start, end):
    (ax, ay), (bx, by) = start, end
    along = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2 or 1)
    along = min(max(along, 0), 1)
    return math.hypot(x - ax - along * (bx - ax), y - ay - along * (by - ay))


def _around(shape, points, margin):
    xs, ys = zip(*points)
    return bounded(shape, min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin)


def line(width, *points):
    segments = list(zip(points, points[1:]))
    return _around(lambda x, y: min(_to_segment(x, y, *s) for s in segments) - width / 2, points, width / 2)


def polygon(*points):
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges)
        return min(_to_segment(x, y, *edge) for edge in edges) * (-1 if crossings % 2 else 1)

    return _around(distance, points, 0)


def polar(cx, cy, radius, degrees):
    return cx + radius * math.cos(math.radians(degrees)), cy + radius * math.sin(math.radians(degrees))


def arc(cx, cy, radius, start, end):
    """The points of an arc, for line() or polygon()."""
    return [polar(cx, cy, radius, start + (end - start) * i / 20) for i in range(21)]


def outline(shape, width):
    left, top, right, bottom = shape.box
    return bounded(lambda x, y: abs(shape(x, y)) - width / 2, left - width, top - width, right + width, bottom + width)


def within(shape, other):
    return bounded(lambda x, y: max(shape(x, y), other(x, y)), *shape.box)


def without(shape, other):
    return bounded(lambda x, y: max(shape(x, y), -other(x, y)), *shape.box)


def mix(first, second, amount):
    amount = min(max(amount, 0), 1)
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]  # premultiplied; alpha is 0..1

    def draw(self, layers, scale=1, left=0, top=0):
        """Paints (shape, paint) pairs from back to front, at `scale` pixels to the unit."""
        for shape, paint in layers:
            x0, y0, x1, y1 = (edge * scale for edge in shape.box)
            for row in range(max(int(y0 + top) - 1, 0), min(int(y1 + top) + 2, self.height)):
                for column in range(max(int(x0 + left) - 1, 0), min(int(x1 + left) + 2, self.width)):
                    x, y = (column - left + 0.5) / scale, (row - top + 0.5) / scale
                    coverage = min(0.5 - shape(x, y) * scale, 1)
                    if coverage > 0:
                        colour = paint(x, y) if callable(paint) else paint
                        self.pixels[row][column] = mix(self.pixels[row][column], (*colour, 1), coverage)
        return self

    def save(self, path):
        def straight(red, green, blue, alpha):
            return bytes(round(value) for value in (red / alpha, green / alpha, blue / alpha, alpha * 255)) if alpha else bytes(4)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        rows = b"".join(b"\0" + b"".join(straight(*pixel) for pixel in row) for row in self.pixels)
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)  # 8-bit RGBA
        chunks = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
        path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunks)
