// The format a file's bytes name by the signature they carry: the signatures of the
// format documents, bytes that carry none, the format passed over, and files whose
// name says one format and whose content is another.
#include "kit_test_support.h"

#include "kit/signature_table.h"

#include <gtest/gtest.h>

namespace quillon::kit {
namespace {

using namespace testing;

// The 26-byte footer that ends a Targa 2.0 file: no extension or developer area.
const std::string kTargaFooter = std::string(8, '\0') + std::string("TRUEVISION-XFILE.\0", 18);

// The span does not own its bytes, so the string must outlive each use of it. In formatByContent
// that holds, since the string belongs to the caller for the length of the call.
std::span<const std::uint8_t> spanOf(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// The format the bytes name, or -1 with the status when they name none.
int formatByContent(const std::string& bytes, KitStatus& status, int passedOver = KitHeader::kNoFormat) {
    // Starting at -1 means that the caller also sees -1 when guessFormatFromContent leaves the
    // format untouched.
    int format = -1;
    status = guessFormatFromContent(spanOf(bytes), format, passedOver);
    return format;
}

// Each signature, as the format's document gives it, in bytes made here.
TEST(ContentSignatures, NameTheFormatOfEachSignature) {
    // Filler that puts something after a signature, so that most rows are not just the bare mark.
    const std::string zeros(16, '\0');
    // Texts with a zero byte inside are built with an explicit length, because a std::string made
    // from a plain literal ends at the first zero: "II*\0" without the 4 would be three bytes.
    // "BA(\0" does lose its zero that way, but the filler supplies the next one. The footer cut
    // with substr(8) keeps its last 18 bytes, which shows that the mark is found from the end of
    // the file and needs nothing before it. The document type row hides "]>" in a quoted value and
    // "] >" in a comment, and neither may end the subset.
    struct Case {
        const char* what;
        std::string bytes;
        int format;
    } cases[] = {
        {"Windows or OS/2 bitmap", "BM" + zeros, format::kBitmap},
        {"OS/2 bitmap array", "BA(\0" + zeros, format::kBitmap},
        {"GIF87a", "GIF87a" + zeros, format::kGif},
        {"GIF89a", "GIF89a" + zeros, format::kGif},
        {"PCX version 5", bytesOf({0x0A, 5, 1, 8}) + zeros, format::kPcx},
        {"PCX version 0", bytesOf({0x0A, 0, 1, 1}) + zeros, format::kPcx},
        {"little-endian TIFF", std::string("II*\0", 4) + zeros, format::kTiff},
        {"big-endian TIFF", std::string("MM\0*", 4) + zeros, format::kTiff},
        {"little-endian BigTIFF", std::string("II+\0", 4) + zeros, format::kTiff},
        {"big-endian BigTIFF", std::string("MM\0+", 4) + zeros, format::kTiff},
        {"Targa 2.0 footer", bytesOf({0, 0, 2}) + zeros + kTargaFooter, format::kTarga},
        {"Targa 2.0 footer alone", kTargaFooter.substr(8), format::kTarga},
        {"IFF ILBM", std::string("FORM\0\0\0\x04ILBM", 12), format::kIlbm},
        {"IFF PBM", std::string("FORM\0\0\0\x04PBM ", 12), format::kIlbm},
        {"YUV12C frame", "YUV12C" + zeros, format::kYuv12c},
        {"binary greymap", "P5\n1 1\n255\n", format::kGreymap},
        {"binary pixmap", "P6 1 1 255 ", format::kPixmap},
        {"KIPS image", "DFIMAG00" + zeros, format::kKips},
        {"page segment", bytesOf({0x00, 0x10, 0xD3, 0xA8, 0x5F}) + zeros, format::kPseg},
        {"page segment with carriage control", bytesOf({0x5A, 0x00, 0x10, 0xD3, 0xA8, 0x5F}) + zeros, format::kPseg},
        {"PNG", "\x89PNG\r\n\x1A\n" + zeros, format::kPng},
        {"JPEG (JFIF)", bytesOf({0xFF, 0xD8, 0xFF, 0xE0}) + zeros, format::kJpeg},
        {"JPEG (Adobe)", bytesOf({0xFF, 0xD8, 0xFF, 0xEE}), format::kJpeg},
        {"SVG", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", format::kSvg},
        {"SVG, its name ending at a line end", "<svg\nwidth='1'/>", format::kSvg},
        {"SVG after an XML declaration", "<?xml version=\"1.0\"?>\n<svg>", format::kSvg},
        {"SVG after a byte-order mark", "\xEF\xBB\xBF<svg>", format::kSvg},
        {"SVG after a comment and a processing instruction",
         "<!-- made by hand --><?xml-stylesheet href=\"a.css\"?>\n\t<svg>", format::kSvg},
        {"SVG after a document type with an internal subset", "<!DOCTYPE svg [ <!ENTITY a \"]>\"> <!-- ] > --> ]><svg>",
         format::kSvg},
        {"SVGZ (gzip, deflate)", bytesOf({0x1F, 0x8B, 0x08, 0x00}) + zeros, format::kSvg},
        {"WebP", "RIFF" + bytesOf({0x1A, 0, 0, 0}) + "WEBPVP8L" + zeros, format::kWebp},
    };
    for (const Case& c : cases) {
        KitStatus status = KitStatus::ok;
        // A wrong format is an EXPECT, so one failing row does not hide the results of the rows
        // after it.
        EXPECT_EQ(formatByContent(c.bytes, status), c.format) << c.what;
        EXPECT_EQ(status, KitStatus::ok) << c.what;
    }
}

// No row is hidden by an earlier one: the marks of each row alone, in a file of zero
// bytes long enough for them, name that row's format.
TEST(ContentSignatures, EveryRowIsReachable) {
    // Walks the real table, so a row added to it is tested without a change here. Only the format
    // is compared: an earlier row that also matches is noticed when it names another format, not
    // when it names the same one.
    for (const SignatureRow& row : kSignatureTable) {
        // The length must cover the offset and bytes of each mark, from either end. A mark
        // starting beyond it makes replace throw, and one running past the end would lengthen the
        // file and move the place that end-based offsets refer to.
        std::string bytes(64, '\0');
        // Both marks go into the same file, because a row with two is tested as a pair. A mark
        // without bytes replaces nothing and leaves the file as it was.
        for (const SignatureMark& mark : {row.mark, row.secondMark}) {
            // A negative offset counts back from the end of the file: -18 in these 64 bytes gives
            // position 46. The minus is applied before the cast, so the subtraction works on a
            // positive number.
            const std::size_t at = mark.offset < 0 ? bytes.size() - static_cast<std::size_t>(-mark.offset)
                                                   : static_cast<std::size_t>(mark.offset);
            bytes.replace(at, mark.bytes.size(), mark.bytes);
        }
        KitStatus status = KitStatus::ok;
        EXPECT_EQ(formatByContent(bytes, status), row.format) << queryFormat(row.format)->shortName;
    }
}

// Bytes that carry no signature, a signature cut short or changed, and the formats
// that have none (raw pixels, text, Targa 1.0) are of no format.
TEST(ContentSignatures, BytesWithoutASignatureAreOfUnknownFormat) {
    const std::string png = "\x89PNG\r\n\x1A\n";
    // Most rows are near misses that differ from a real signature in one respect, such as a
    // version, a length or a position, so a check that became too loose would show here. In the
    // sound row the literal is split after \x04 because a hexadecimal escape takes in each hex
    // digit that follows, and the 8 of "8SVX" would become part of it.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"text", "not an image\n"},
        {"one byte of a bitmap", "B"},
        {"GIF of no version", "GIF88a and more"},
        {"GIF cut short", "GIF89"},
        {"TIFF with a wrong version", std::string("II*\x01", 4)},
        {"TIFF of mixed byte order", std::string("IM*\0", 4)},
        {"PCX of no run-length encoding", bytesOf({0x0A, 5, 0, 8, 0, 0})},
        {"PCX cut after its version", bytesOf({0x0A, 5})},
        {"Targa 1.0 (no footer)", bytesOf({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0, 1, 2, 3})},
        {"Targa footer not at the end", kTargaFooter + "x"},
        {"IFF sound", std::string("FORM\0\0\0\x04"
                                  "8SVX",
                                  12)},
        {"ILBM type without FORM", std::string("LIST\0\0\0\x04ILBM", 12)},
        {"ASCII pixmap", "P3\n1 1\n255\n0 0 0\n"},
        {"binary bitmap", "P4\n8 1\n\x55"},
        {"X bitmap", "#define x_width 8\n#define x_height 1\n"},
        {"raw IAX pixels", std::string(1024, '\x20')},
        {"KIPS of another version", "DFIMAG01"},
        {"page segment of another field", bytesOf({0x00, 0x10, 0xD3, 0xEE, 0xEE})},
        {"PNG with its seventh byte a blank", png.substr(0, 7) + " "},
        {"PNG with its fourth byte lower case", "\x89PNg\r\n\x1A\n"},
        {"PNG cut short", png.substr(0, 7)},
        {"JPEG start of image alone", bytesOf({0xFF, 0xD8})},
        {"an XML root of another name that begins with svg", "<svgx/>"},
        {"an svg root with a namespace prefix", "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\"/>"},
        {"XHTML holding an svg element", "<?xml version=\"1.0\"?><html><svg/></html>"},
        {"text before the svg root", "logo: <svg/>"},
        {"an XML declaration never closed", "<?xml version=\"1.0\" <svg>"},
        {"a comment never closed", "<!-- <svg>"},
        {"a document type never closed", "<!DOCTYPE svg [ <svg>"},
        {"CDATA before the root", "<![CDATA[x]]><svg/>"},
        {"gzip of another method", bytesOf({0x1F, 0x8B, 0x07, 0x00})},
        {"RIFF of another form", "RIFF" + bytesOf({0x1A, 0, 0, 0}) + "WAVEfmt "},
        {"WebP cut before its form", "RIFF" + bytesOf({0x1A, 0, 0, 0}) + "WEB"},
    };
    for (const Case& c : cases) {
        KitStatus status = KitStatus::ok;
        // Both results are checked, since callers may look at either: the format stays -1 and the
        // status says why.
        EXPECT_EQ(formatByContent(c.bytes, status), -1) << c.what;
        EXPECT_EQ(status, KitStatus::unknownFormat) << c.what;
    }
    // The wording itself is fixed here, so a change to the status text has to be made in this line
    // too.
    EXPECT_EQ(kitStatusText(KitStatus::unknownFormat), "no format's signature in the file");
}

// The format that has just refused the file is never named again; a later row of
// another format still is.
TEST(ContentSignatures, PassOverTheFormatThatRefusedTheFile) {
    const std::string png = fixture("png/rgb.png");
    // Carries two signatures at once, "BM" at its start and the Targa footer in the last 26 of its
    // 68 bytes. It is only good for guessing, as the zeros between them describe no picture.
    const std::string bitmapWithFooter = "BM" + std::string(40, '\0') + kTargaFooter;
    struct Case {
        const char* what;
        // Points at the two strings above, which live until the end of the test, so several rows
        // can share one without copying it.
        const std::string* bytes;
        int passedOver;
        int format; // -1: none
    } cases[] = {
        {"a PNG, nothing passed over", &png, KitHeader::kNoFormat, format::kPng},
        {"a PNG, another format passed over", &png, format::kJpeg, format::kPng},
        {"a PNG, PNG passed over", &png, format::kPng, -1},
        {"two signatures, the first", &bitmapWithFooter, KitHeader::kNoFormat, format::kBitmap},
        {"two signatures, the first passed over", &bitmapWithFooter, format::kBitmap, format::kTarga},
    };
    for (const Case& c : cases) {
        KitStatus status = KitStatus::ok;
        EXPECT_EQ(formatByContent(*c.bytes, status, c.passedOver), c.format) << c.what;
        // The expected status follows from the expected format: passing over the only format that
        // matches must end in unknownFormat, just as if the file carried no signature.
        EXPECT_EQ(status, c.format < 0 ? KitStatus::unknownFormat : KitStatus::ok) << c.what;
    }
}

// The tool-made fixtures of the formats that have a signature carry the one of the
// format their name says.
TEST(ContentSignatures, FixturesCarryTheSignatureOfTheirFormat) {
    // Each name needs an extension that guessFormat knows, as the expected format is taken from
    // the name and not written beside it. Formats without a signature have no place in this list.
    const char* fixtures[] = {
        "colours-win8.bmp",     "colours-os2-24.bmp", "twotone-os2-1.bmp",  "gif/gif87a.gif",        "gif/four.gif",
        "pcx/ega-version3.pcx", "pcx/rgb24.pcx",      "tiff/grey8-lzw.tif", "ilbm/planes4.iff",      "ilbm/chunky.iff",
        "ramp-raw.pgm",         "colours-raw.ppm",    "pseg/simple.pseg",   "pseg/plain.pseg38pp",   "png/rgb.png",
        "png/palette1.png",     "jpeg/baseline.jpg",  "jpeg/cmyk.jpg",      "svg/two-colours.svg",   "svg/prolog.svg",
        "svg/two-colours.svgz", "svg/no-size.svg",    "webp/lossless.webp", "webp/lossy-alpha.webp",
    };
    for (const char* name : fixtures) {
        const std::string bytes = fixture(name);
        // Stops with the fixture's name; empty bytes would otherwise show up further down as a
        // signature that was not recognised.
        ASSERT_FALSE(bytes.empty()) << name;
        int byName = -1;
        // Without a format from the name there is nothing to compare with: byName could still be
        // -1, and an unrecognised content would then count as a match.
        ASSERT_EQ(guessFormat(name, byName), KitStatus::ok) << name;
        KitStatus status = KitStatus::ok;
        EXPECT_EQ(formatByContent(bytes, status), byName) << name;
    }
}

// A file named as one format that holds another: the name's reader refuses it, its
// signature names its own format passing over the name's, and that format reads the
// same picture as under its own name.
TEST(ContentSignatures, AFileNamedAsAnotherFormatIsReadAsItsContent) {
    // The footer is appended to give the file a signature the guess can find. The picture is later
    // compared with that of the plain fixture, so this row also checks that the extra 26 bytes do
    // not alter what is read.
    const std::string targa20 = fixture("tga/rgb24.tga") + kTargaFooter;
    // The bytes are kept apart from the fixture's name because the Targa row decodes something
    // other than the fixture itself. Some pairs are close relatives, such as a binary greymap
    // named .ppm, where the reader has to refuse its neighbour's mark.
    struct Case {
        const char* fixture; // read under its own name for the picture
        const char* misleadingName;
        std::string bytes;
        int format;
    } cases[] = {
        {"png/rgb.png", "pic.jpg", fixture("png/rgb.png"), format::kPng},
        {"png/palette8.png", "pic.gif", fixture("png/palette8.png"), format::kPng},
        {"jpeg/baseline.jpg", "pic.png", fixture("jpeg/baseline.jpg"), format::kJpeg},
        {"gif/four.gif", "pic.bmp", fixture("gif/four.gif"), format::kGif},
        {"tiff/palette8-packbits.tif", "pic.pcx", fixture("tiff/palette8-packbits.tif"), format::kTiff},
        {"pcx/indexed8.pcx", "pic.tif", fixture("pcx/indexed8.pcx"), format::kPcx},
        {"colours-win4.bmp", "pic.iff", fixture("colours-win4.bmp"), format::kBitmap},
        {"ilbm/planes4.iff", "pic.xbm", fixture("ilbm/planes4.iff"), format::kIlbm},
        {"ramp-raw.pgm", "pic.ppm", fixture("ramp-raw.pgm"), format::kGreymap},
        {"colours-raw.ppm", "pic.pgm", fixture("colours-raw.ppm"), format::kPixmap},
        {"pseg/simple.pseg", "pic.spr", fixture("pseg/simple.pseg"), format::kPseg},
        {"tga/rgb24.tga", "pic.bmp", targa20, format::kTarga},
        {"svg/prolog.svg", "pic.png", fixture("svg/prolog.svg"), format::kSvg},
        {"svg/two-colours.svgz", "pic.gif", fixture("svg/two-colours.svgz"), format::kSvg},
        {"webp/lossless-alpha.webp", "pic.jpg", fixture("webp/lossless-alpha.webp"), format::kWebp},
        {"png/rgb.png", "pic.webp", fixture("png/rgb.png"), format::kPng},
        {"jpeg/baseline.jpg", "pic.svg", fixture("jpeg/baseline.jpg"), format::kJpeg},
    };
    for (const Case& c : cases) {
        // Follows the order a caller would use: decode by name, guess from the content with the
        // refused format passed over, then decode as the guessed format. The first result is
        // needed even though it failed, because its format field is what the guess is told to
        // skip.
        const Decoded byName = decode(c.misleadingName, c.bytes);
        EXPECT_FALSE(byName.ok()) << c.misleadingName << " holding " << c.fixture;
        KitStatus status = KitStatus::ok;
        const int format = formatByContent(c.bytes, status, byName.format);
        // An ASSERT, since decoding as a wrong format or as -1 would only add misleading failures;
        // it ends the whole test, including the rows still to come.
        ASSERT_EQ(format, c.format) << c.fixture << ": " << status;
        // The misleading name is passed again on purpose: the format given here must decide, not
        // the extension.
        const Decoded byContent = decodeAs(c.misleadingName, c.bytes, format);
        ASSERT_TRUE(byContent.ok()) << c.fixture << ": " << byContent.status;
        const Decoded own = decode(c.fixture, fixture(c.fixture));
        ASSERT_TRUE(own.ok()) << c.fixture;
        // The depth is compared as well as the colours, because a palette bitmap and a true-colour
        // one can show the same colours.
        EXPECT_EQ(byContent.bitmap.bitsPerPixel, own.bitmap.bitsPerPixel) << c.fixture;
        EXPECT_EQ(colours(byContent.bitmap), colours(own.bitmap)) << c.fixture;
    }
}

} // namespace
} // namespace quillon::kit
