#!/usr/bin/env python3
"""Makes the site of this case: one image of each of the kit's fourteen formats,
and beside each a reference picture (.ref.ppm) that check.sh compares the made
bitmap with. The tool-made fixtures come with reference decodes by other tools
(tests/fixtures/kit); IAX, KIPS and YUV12C, for which no tool exists, are built here
with pixels known by construction.

    python3 tests/golden/img_every_format/make_site.py
"""
import os
import shutil
import struct

here = os.path.dirname(os.path.abspath(__file__))
site = os.path.join(here, "site")
fixtures = os.path.join(here, "..", "..", "fixtures", "kit")
os.makedirs(site, exist_ok=True)

# name in the site <- (fixture, its reference decode)
copies = {
    "bitmap.bmp": ("colours-win8.bmp", "colours.ppm"),
    "gif.gif": ("gif/four.gif", "gif/four.ppm"),
    "pcx.pcx": ("pcx/indexed8.pcx", "pcx/indexed8.ppm"),
    "tiff.tif": ("tiff/grey8-lzw.tif", "tiff/grey8-lzw.ppm"),
    "targa.tga": ("tga/rgb24.tga", "tga/rgb24.ppm"),
    "ilbm.iff": ("ilbm/planes4.iff", "ilbm/planes4.ppm"),
    "greymap.pgm": ("ramp-raw.pgm", "ramp.pgm"),
    "pixmap.ppm": ("colours-raw.ppm", "colours.ppm"),
    "xbitmap.xbm": ("xbm/pattern-x11.xbm", "xbm/pattern.pbm"),
    "sprite.spr": ("sprite/mode15-8bpp.spr", "sprite/mode15-8bpp.ppm"),
    "pseg.pse": ("pseg/simple.pseg", "pseg/simple.pbm"),
}
for name, (image, reference) in copies.items():
    shutil.copyfile(os.path.join(fixtures, image), os.path.join(site, name))
    shutil.copyfile(os.path.join(fixtures, reference), os.path.join(site, name + ".ref"))


def ppm(path, width, height, pixels):
    with open(path, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height) + bytes(c for p in pixels for c in p))


# IAX: no header, 512 pixels a row, the top row first; a grey ramp palette.
iax_rows = [[x % 256 for x in range(512)], [255 - x % 256 for x in range(512)]]
with open(os.path.join(site, "iax.iax"), "wb") as out:
    out.write(bytes(v for row in iax_rows for v in row))
ppm(os.path.join(site, "iax.iax.ref"), 512, 2, [(v, v, v) for row in iax_rows for v in row])

# KIPS: "DFIMAG00", height, width, 20 unread bytes, then indices; the companion
# kips.pal holds 256 entries of red, blue, green and one unread byte.
colours = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)]
indices = [0, 1, 2, 3, 3, 2]  # 3 wide, 2 high, top row first
with open(os.path.join(site, "kips.kps"), "wb") as out:
    out.write(b"DFIMAG00" + struct.pack("<HH", 2, 3) + bytes(20) + bytes(indices))
with open(os.path.join(site, "kips.pal"), "wb") as out:
    for i in range(256):
        r, g, b = colours[i] if i < len(colours) else (0, 0, 0)
        out.write(bytes([r, b, g, 0]))
ppm(os.path.join(site, "kips.kps.ref"), 3, 2, [colours[i] for i in indices])

# YUV12C: a 16-byte header, then groups of 6 bytes for 4 pixels. With both chroma
# values 0 each pixel is grey at its luma: the 7-bit values 10, 50, 90 and 127 give
# 20, 100, 180 and 254.
lumas = [10, 50, 90, 127]
p = [0] * 6
p[1] |= lumas[0] >> 3
p[0] |= (lumas[0] & 7) << 5
p[3] |= lumas[1] << 1
p[2] |= lumas[2] >> 3
p[5] |= (lumas[2] & 7) << 5
p[4] |= lumas[3] << 1
with open(os.path.join(site, "yuv.vid"), "wb") as out:
    out.write(b"YUV12C" + bytes(6) + struct.pack("<HH", 4, 1) + bytes(p))
ppm(os.path.join(site, "yuv.vid.ref"), 4, 1, [(2 * y, 2 * y, 2 * y) for y in lumas])
