#!/usr/bin/env python3
"""Checks that a file is an uncompressed bitmap of the layout OS/2 2.0 and Windows 3.0
share (14-byte file header, 40-byte information header, four-byte palette entries for
1, 4 and 8 bits, rows bottom-up padded to four bytes) and that it shows a given picture.

    check_bitmap.py FILE BITS ROWS

BITS is the expected depth; ROWS the picture from the top row down, rows separated by
"/" and pixels by ",", each pixel as six hex digits rrggbb. Prints what differs and
exits 1 when anything does.
"""
import struct
import sys


def fail(message):
    print(f"{sys.argv[1]}: {message}")
    sys.exit(1)


def main():
    path, bits, rows_text = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    expected = [[bytes.fromhex(px) for px in row.split(",")] for row in rows_text.split("/")]
    width, height = len(expected[0]), len(expected)
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 54 or data[:2] != b"BM":
        fail("no bitmap file header")
    file_size, _, _, offset = struct.unpack_from("<IHHI", data, 2)
    if file_size != len(data):
        fail(f"file size field {file_size}, file has {len(data)} bytes")
    (info_size, w, h, planes, bpp, compression, _image_size, _xres, _yres, used,
     _important) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    if info_size != 40:
        fail(f"information header of {info_size} bytes, not 40")
    if (w, h, planes, bpp, compression) != (width, height, 1, bits, 0):
        fail(f"width {w} height {h} planes {planes} bits {bpp} compression {compression}, "
             f"expected {width} {height} 1 {bits} 0")
    palette = []
    if bits <= 8:
        entries = used if used else 1 << bits
        if entries > 1 << bits:
            fail(f"{entries} palette entries for {bits} bits")
        start = 14 + 40
        palette = [data[start + 4 * i:start + 4 * i + 3][::-1] for i in range(entries)]
        if offset != start + 4 * entries:
            fail(f"pixel offset {offset}, palette ends at {start + 4 * entries}")
    elif offset != 54:
        fail(f"pixel offset {offset}, expected 54")
    stride = (width * bits + 31) // 32 * 4
    if offset + stride * height != len(data):
        fail(f"{len(data) - offset} bytes of pixels, expected {stride * height}")
    for y, row in enumerate(expected):
        line = data[offset + stride * (height - 1 - y):offset + stride * (height - y)]
        for x, want in enumerate(row):
            if bits == 24:
                got = line[3 * x:3 * x + 3][::-1]
            else:
                bit = x * bits
                index = (line[bit // 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1)
                if index >= len(palette):
                    fail(f"pixel ({x},{y}) has index {index} beyond the palette")
                got = palette[index]
            if got != want:
                fail(f"pixel ({x},{y}) is {got.hex()}, expected {want.hex()}")


if __name__ == "__main__":
    main()
