#!/usr/bin/env python3
"""Checks that an uncompressed bitmap (1, 4, 8 or 24 bits, the 40-byte information
header of OS/2 2.0 and Windows 3.0) shows the picture of a netpbm file (P1 to P6).

    bitmap_matches_picture.py BITMAP PICTURE

Prints the first pixel that differs and exits 1 when the pictures differ.
"""
import struct
import sys


def read_pnm(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    kind = data[:2]
    count = 3 if kind in (b"P1", b"P4") else 4
    while len(fields) < count:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            while data[pos:pos + 1] not in (b"\n", b""):
                pos += 1
            continue
        start = pos
        while pos < len(data) and not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    width, height = int(fields[1]), int(fields[2])
    maxval = int(fields[3]) if count == 4 else 1
    pos += 1
    pixels = []
    if kind == b"P4":
        stride = (width + 7) // 8
        for y in range(height):
            row = data[pos + y * stride:pos + (y + 1) * stride]
            for x in range(width):
                black = row[x // 8] >> (7 - x % 8) & 1
                pixels.append((0, 0, 0) if black else (255, 255, 255))
    elif kind in (b"P5", b"P6"):
        step = 1 if kind == b"P5" else 3
        for i in range(width * height):
            sample = data[pos + i * step:pos + (i + 1) * step]
            rgb = tuple(sample) * 3 if step == 1 else tuple(sample)
            pixels.append(tuple(round(v * 255 / maxval) for v in rgb))
    else:
        values = [int(v) for v in data[pos:].split()]
        if kind == b"P1":
            pixels = [(0, 0, 0) if v else (255, 255, 255) for v in values]
        elif kind == b"P2":
            pixels = [(round(v * 255 / maxval),) * 3 for v in values]
        else:
            pixels = [tuple(round(v * 255 / maxval) for v in values[i:i + 3]) for i in range(0, len(values), 3)]
    return width, height, pixels[:width * height]


def read_bitmap(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        sys.exit(f"{path}: not a bitmap file")
    offset = struct.unpack_from("<I", data, 10)[0]
    info, width, height, _planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    if info != 40 or compression != 0:
        sys.exit(f"{path}: header of {info} bytes, compression {compression}")
    palette = []
    if bits <= 8:
        for i in range(1 << bits):
            b, g, r = data[54 + 4 * i:57 + 4 * i]
            palette.append((r, g, b))
    stride = (width * bits + 31) // 32 * 4
    pixels = []
    for y in range(height - 1, -1, -1):
        row = data[offset + y * stride:offset + (y + 1) * stride]
        for x in range(width):
            if bits == 24:
                b, g, r = row[3 * x:3 * x + 3]
                pixels.append((r, g, b))
            else:
                per_byte = 8 // bits
                index = row[x // per_byte] >> (8 - bits * (x % per_byte + 1)) & ((1 << bits) - 1)
                pixels.append(palette[index])
    return width, height, pixels


def main():
    bitmap, picture = read_bitmap(sys.argv[1]), read_pnm(sys.argv[2])
    if bitmap[:2] != picture[:2]:
        print(f"{sys.argv[1]}: {bitmap[0]}x{bitmap[1]}, the picture is {picture[0]}x{picture[1]}")
        sys.exit(1)
    for i, (got, want) in enumerate(zip(bitmap[2], picture[2])):
        if got != want:
            print(f"{sys.argv[1]}: pixel {i % bitmap[0]},{i // bitmap[0]} is {got}, the picture has {want}")
            sys.exit(1)


if __name__ == "__main__":
    main()
