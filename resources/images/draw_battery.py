#!/usr/bin/env python3
"""Draws the gauge's battery outline: a rounded body with a terminal nub,
transparent inside and out, so the fill bar shows through. Geometry is in
the gauge's 128-point square: the bar spans x 11..115, y 35..93.

    python3 draw_battery.py 128 battery.png       # the app's, 1x
    python3 draw_battery.py 256 battery@2x.png    # the add-on's, 2x
"""
import struct
import sys
import zlib

BODY = (7.0, 31.0, 119.0, 97.0)  # left, top, right, bottom in points
BODY_RADIUS = 11.0
STROKE = 3.5
NUB = (120.5, 52.0, 126.0, 76.0)
NUB_RADIUS = 2.5
COLOUR = (255, 255, 255)
SAMPLES = 4


def inside_rounded(x, y, rect, radius):
    left, top, right, bottom = rect
    if x < left or x > right or y < top or y > bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def covered(x, y):
    left, top, right, bottom = BODY
    outer = inside_rounded(x, y, BODY, BODY_RADIUS)
    inner = inside_rounded(x, y, (left + STROKE, top + STROKE, right - STROKE, bottom - STROKE), BODY_RADIUS - STROKE)
    return (outer and not inner) or inside_rounded(x, y, NUB, NUB_RADIUS)


def draw(size):
    scale = size / 128.0
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / scale
                    y = (py + (sy + 0.5) / SAMPLES) / scale
                    hits += covered(x, y)
            alpha = round(255 * hits / (SAMPLES * SAMPLES))
            row += bytes(COLOUR) + bytes([alpha])
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    size = int(sys.argv[1])
    with open(sys.argv[2], "wb") as out:
        out.write(png(size, draw(size)))
