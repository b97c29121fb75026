#!/usr/bin/env python3
"""Writes the demo's pictures: picture.bmp (64 x 32, 24 bits: green with a
magenta square in its right half) and demo.ico (32 x 32, 24 bits, a blue
disc on a transparent ground).  Run it here to regenerate them."""
import struct


def bmp24(width, height, pixel):
    row = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        data += line + bytes(row - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 54) + header + data


def picture(x, y):
    return (255, 0, 255) if 40 <= x < 56 and 8 <= y < 24 else (0, 192, 0)


def ico24(size):
    inside = lambda x, y: (x - 15.5) ** 2 + (y - 15.5) ** 2 <= 14 ** 2
    xor = bytearray()
    mask = bytearray()
    mask_row = (size + 31) // 32 * 4
    for y in range(size - 1, -1, -1):
        for x in range(size):
            xor += bytes((255, 0, 0)) if inside(x, y) else bytes(3)
        bits = 0
        line = bytearray()
        for x in range(size):
            bits = (bits << 1) | (0 if inside(x, y) else 1)
            if x % 8 == 7:
                line.append(bits)
                bits = 0
        mask += line + bytes(mask_row - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 24, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    entry = struct.pack('<BBBBHHII', size, size, 0, 0, 1, 24, len(image), 6 + 16)
    return struct.pack('<HHH', 0, 1, 1) + entry + image


with open('picture.bmp', 'wb') as f:
    f.write(bmp24(64, 32, picture))
with open('demo.ico', 'wb') as f:
    f.write(ico24(32))
