"""The world's land, from Natural Earth's public-domain 1:110m outlines as the package world-atlas 2.0.2 has them."""

import json
from itertools import accumulate
from pathlib import Path

from canvas import bounded

SAMPLES = 4  # along each side of a pixel


def rings():
    """Every coast as a list of (x, y) in degrees from the top left corner. The file is TopoJSON."""
    topology = json.loads((Path(__file__).parent / "world-atlas/land-110m.json").read_text())
    (scale_x, scale_y), (west, south) = topology["transform"]["scale"], topology["transform"]["translate"]
    arcs = [[(x * scale_x + west + 180, 90 - y * scale_y - south) for x, y in zip(*map(accumulate, zip(*steps)))]
            for steps in topology["arcs"]]
    for geometry in topology["objects"]["land"]["geometries"]:
        for polygon in geometry["arcs"]:
            for ring in polygon:
                yield unwrapped([point for index in ring for point in (arcs[index] if index >= 0 else arcs[~index][::-1])])


def unwrapped(ring):
    """Lets a coast run on across the date line. The one that goes round the globe is closed through the south pole."""
    points = ring[:1]
    for x, y in ring[1:]:
        points.append((x + 360 * round((points[-1][0] - x) / 360), y))
    if abs(points[-1][0] - points[0][0]) > 180:
        points += [(points[-1][0], 180), (points[0][0], 180), points[0]]
    return points


def land(scale):
    """A shape for a canvas of `scale` pixels to the degree. It is filled by rows: a polygon() would take minutes."""
    fine = scale * SAMPLES
    width, height = round(360 * fine), round(180 * fine)
    filled = [bytearray(width) for _ in range(height)]
    for ring in rings():
        crossings = {}
        for (ax, ay), (bx, by) in zip(ring, ring[1:]):
            for row in range(round(min(ay, by) * fine), round(max(ay, by) * fine)):
                crossings.setdefault(row, []).append(ax + ((row + 0.5) / fine - ay) * (bx - ax) / (by - ay))
        for row, xs in crossings.items():
            xs.sort()
            for start, end in zip(xs[::2], xs[1::2]):
                for column in range(round(start * fine), round(end * fine)):
                    filled[row][column % width] ^= 1  # a ring inside another is a sea

    def distance(x, y):
        left, top = int(x * scale) * SAMPLES, int(y * scale) * SAMPLES
        coverage = sum(sum(row[left:left + SAMPLES]) for row in filled[top:top + SAMPLES]) / SAMPLES**2
        return (0.5 - coverage) / scale

    return bounded(distance, 0, 0, 360, 180)
