#!/usr/bin/python3
"""Writes one picture in every format the image kit reads, each in a folder of its own
beside a one-page site (index.htm) that names it, for the kit's benchmark.

The picture is SIZE x SIZE pixels (4000 unless told): colour gradients over a seeded
noise, with a few hard-edged shapes, so that the compressed formats have both smooth
areas and detail to code. Python's imaging library writes the formats it writes; the
others are written here from their layouts. An IAX image is always 512 pixels wide, so
its picture has the same number of pixels in rows of 512, at most the 8,192 rows the
kit takes.

Usage: generate_pictures.py OUT [SIZE]
Prints one line a format: NAME FILE (the folder is OUT/NAME).
"""
import os
import random
import struct
import sys

from PIL import Image, ImageDraw


def picture(size):
    """The picture in RGB."""
    lin = Image.linear_gradient("L").resize((size, size), Image.BILINEAR)
    rad = Image.radial_gradient("L").resize((size, size), Image.BILINEAR)
    base = Image.merge("RGB", (lin, rad, lin.transpose(Image.ROTATE_90)))
    rng = random.Random(18)
    noise = Image.frombytes("L", (size, size), rng.randbytes(size * size))
    noisy = Image.merge("RGB", (noise, noise.transpose(Image.FLIP_LEFT_RIGHT),
                                noise.transpose(Image.FLIP_TOP_BOTTOM)))
    image = Image.blend(base, noisy, 0.15)
    draw = ImageDraw.Draw(image)
    for i in range(40):
        x, y = rng.randrange(size), rng.randrange(size)
        r = rng.randrange(size // 40, size // 8)
        colour = (rng.randrange(256), rng.randrange(256), rng.randrange(256))
        if i % 2:
            draw.ellipse((x - r, y - r, x + r, y + r), fill=colour)
        else:
            draw.rectangle((x - r, y - r // 2, x + r, y + r // 2), fill=colour)
    return image


def kips(image, path):
    """A KIPS image: a 32-byte header, index rows from the top, and its .pal file."""
    indexed = image.quantize(256)
    width, height = indexed.size
    header = b"DFIMAG00" + struct.pack("<HH", height, width)
    with open(path, "wb") as out:
        out.write(header.ljust(32, b"\0") + indexed.tobytes())
    palette = indexed.getpalette()[:768]
    palette += [0] * (768 - len(palette))
    entries = bytearray()
    for i in range(256):
        red, green, blue = palette[3 * i:3 * i + 3]
        entries += bytes([red, blue, green, 0])  # red, blue, green, unused
    with open(path[:-3] + "pal", "wb") as out:
        out.write(bytes(entries))


def iax(image, path):
    """Rows of 512 grey bytes from the top, as many as hold the picture's pixels, but
    no more than the kit's 8,192 rows a side."""
    width, height = image.size
    rows = min(width * height // 512, 8192)
    with open(path, "wb") as out:
        out.write(image.convert("L").resize((512, rows), Image.BILINEAR).tobytes())


def yuv12c(image, path):
    """A YUV12C frame: its 16-byte header and groups of six bytes for four pixels. Any
    bytes make a valid frame; seeded ones stand for the picture."""
    width, height = image.size
    header = b"YUV12C".ljust(12, b"\0") + struct.pack("<HH", width, height)
    with open(path, "wb") as out:
        out.write(header + random.Random(18).randbytes(width // 4 * 6 * height))


def ilbm(image, path):
    """A FORM ILBM of 24 planes (red, green, blue, low bit first), uncompressed."""
    width, height = image.size
    planes = []
    for channel in image.split():
        for bit in range(8):
            plane = channel.point(lambda v, b=bit: 255 if (v >> b) & 1 else 0).convert("1", dither=Image.NONE)
            planes.append(plane.tobytes())  # rows of whole bytes, first pixel in the top bit
    row = (width + 7) // 8
    padded = (width + 15) // 16 * 2
    body = bytearray()
    pad = bytes(padded - row)
    for y in range(height):
        for plane in planes:
            body += plane[y * row:(y + 1) * row] + pad
    bmhd = struct.pack(">HHhhBBBBHBBhh", width, height, 0, 0, 24, 0, 0, 0, 0, 10, 11, width, height)

    def chunk(name, data):
        return name + struct.pack(">I", len(data)) + data + (b"\0" if len(data) % 2 else b"")

    form = b"ILBM" + chunk(b"BMHD", bmhd) + chunk(b"BODY", bytes(body))
    with open(path, "wb") as out:
        out.write(b"FORM" + struct.pack(">I", len(form)) + form)


def sprite(image, path):
    """A RISC OS sprite file holding one 32-bit sprite (red in the lowest byte)."""
    width, height = image.size
    pixels = image.convert("RGBX").tobytes()
    mode = 6 << 27 | 90 << 14 | 90 << 1 | 1
    header = struct.pack("<I12s7I", 44 + len(pixels), b"picture", width - 1, height - 1, 0, 31, 44, 44, mode)
    with open(path, "wb") as out:
        out.write(struct.pack("<III", 1, 16, 16 + len(header) + len(pixels)) + header + pixels)


def pseg(image, path):
    """A page segment holding one simple IM image, 1 bit, black the significant points."""
    width, height = image.size
    bits = image.convert("1").point(lambda v: 255 - v).convert("1", dither=Image.NONE).tobytes()

    def field(ident, data=b""):
        return b"\x5a" + struct.pack(">H", 8 + len(data)) + ident.to_bytes(3, "big") + b"\0\0\0" + data

    def name(text):
        return text.ljust(8).encode("cp500")

    descriptor = (bytes.fromhex("000009600960000000000000") + b"\0\0" + struct.pack(">HH", 2400, 2400)
                  + struct.pack(">HH", width, height) + bytes.fromhex("000000002D00")
                  + struct.pack(">HH", 0, 0) + b"\0\x01" + struct.pack(">H", 0xFFFF))
    parts = [field(0xD3A85F, name("BENCH")), field(0xD3A87B, name("IMG1")), field(0xD3A67B, descriptor)]
    step = 32000
    parts += [field(0xD3EE7B, bits[at:at + step]) for at in range(0, len(bits), step)]
    parts += [field(0xD3A97B, name("IMG1")), field(0xD3A95F, name("BENCH"))]
    with open(path, "wb") as out:
        out.write(b"".join(parts))


def svg(image, path):
    """A drawing of the picture's size: a gradient under the shapes of picture(), drawn
    by the kit at its intrinsic size."""
    size = image.size[0]
    rng = random.Random(18)
    shapes = []
    for i in range(40):
        x, y = rng.randrange(size), rng.randrange(size)
        r = rng.randrange(size // 40, size // 8)
        colour = "#%02x%02x%02x" % (rng.randrange(256), rng.randrange(256), rng.randrange(256))
        if i % 2:
            shapes.append('<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.8"/>' % (x, y, r, colour))
        else:
            shapes.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x - r, y - r // 2, 2 * r, r,
                                                                                     colour))
    with open(path, "w") as out:
        out.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">\n' % (size, size))
        out.write('<defs><linearGradient id="g" x2="1" y2="1"><stop offset="0" stop-color="#204080"/>'
                  '<stop offset="1" stop-color="#f0c040"/></linearGradient></defs>\n')
        out.write('<rect width="100%" height="100%" fill="url(#g)"/>\n')
        out.write("\n".join(shapes) + "\n</svg>\n")


# Name, file, and how it is written: a format and options of the imaging library, or a
# writer above. The library reads the first eleven.
FORMATS = [
    ("bmp", "picture.dib", ("BMP", {})),
    ("gif", "picture.gif", ("GIF", {"quantize": True})),
    ("png", "picture.png", ("PNG", {})),
    ("jpeg", "picture.jpg", ("JPEG", {"quality": 90})),
    ("tiff", "picture.tif", ("TIFF", {})),
    ("targa", "picture.tga", ("TGA", {})),
    ("pcx", "picture.pcx", ("PCX", {})),
    ("ppm", "picture.ppm", ("PPM", {})),
    ("pgm", "picture.pgm", ("PPM", {"mode": "L"})),
    ("xbm", "picture.xbm", ("XBM", {"mode": "1"})),
    ("webp", "picture.webp", ("WEBP", {"quality": 80})),
    ("ilbm", "picture.iff", ilbm),
    ("sprite", "picture.spr", sprite),
    ("kips", "picture.kps", kips),
    ("iax", "picture.iax", iax),
    ("yuv12c", "picture.vid", yuv12c),
    ("pseg", "picture.pseg", pseg),
    ("svg", "picture.svg", svg),
]


def main():
    out = sys.argv[1]
    size = int(sys.argv[2]) if len(sys.argv) > 2 else 4000
    image = picture(size)
    for name, file, how in FORMATS:
        folder = os.path.join(out, name)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, file)
        if callable(how):
            how(image, path)
        else:
            kind, options = how
            options = dict(options)
            shown = image
            if options.pop("quantize", False):
                shown = image.quantize(256)
            if "mode" in options:
                shown = image.convert(options.pop("mode"))
            shown.save(path, kind, **options)
        with open(os.path.join(folder, "index.htm"), "w") as page:
            page.write('<html><head><title>One picture</title></head><body>\n<img src="%s" alt="picture">\n'
                       "</body></html>\n" % file)
        print(name, file)


if __name__ == "__main__":
    main()
