#!/usr/bin/env python3
"""Makes the site of this case: one image of each colour space, depth and variant the
kit's readers were mended to read, and one malformed image they refuse, each copied
from the kit's fixtures (tests/fixtures/kit) with, beside each image that is read,
the picture its fixture's generator gives it (.ref), which check.sh compares the made
bitmap with.

    python3 tests/golden/img_colours_and_depths/make_site.py
"""
import os
import shutil

here = os.path.dirname(os.path.abspath(__file__))
site = os.path.join(here, "site")
fixtures = os.path.join(here, "..", "..", "fixtures", "kit")
os.makedirs(site, exist_ok=True)

# name in the site <- (fixture, its picture; none for an image that is refused)
copies = {
    "lab.tif": ("tiff/lab8.tif", "tiff/lab8.ppm"),
    "premultiplied.tif": ("tiff/rgb-premultiplied.tif", "tiff/rgb-premultiplied.ppm"),
    "grey12.tif": ("tiff/grey12-lzw.tif", "tiff/grey12-lzw.pgm"),
    "cmyk16.tif": ("tiff/cmyk16.tif", "tiff/cmyk16.ppm"),
    "palette.tif": ("tiff/palette-v256.tif", "tiff/palette-v256.ppm"),
    "grey16.pgm": ("grey65535.pgm", "grey65535-8.pgm"),
    "clip.dib": ("colours-win8.dib", "colours.ppm"),
    "greyalpha.tga": ("tga/grey-alpha-rle.tga", "tga/grey-alpha-rle.ppm"),
    "short.tif": ("tiff/planes-short.tif", None),
}
for name, (image, picture) in copies.items():
    shutil.copyfile(os.path.join(fixtures, image), os.path.join(site, name))
    if picture:
        shutil.copyfile(os.path.join(fixtures, picture), os.path.join(site, name + ".ref"))
