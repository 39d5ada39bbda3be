// The bytes that files of a format hold at fixed places, for a file whose name does not
// lead to a reader that accepts it. A row holds one or two marks, the bytes at an
// offset; a negative offset counts from the file's end (the Targa 2.0 footer), and a
// mark of an XML format (SVG) stands where the root element starts, after the prolog.
// Only formats whose documents fix such bytes are here: not Targa 1.0, IAX, XBitmap or
// Sprite files, which have none. The rows go in the format table's order; the first
// row whose marks a file holds names its format, and that format's reader judges it.
#pragma once

#include "kit/format_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quillon::kit {

// Where a mark's bytes stand.
enum class MarkPlace {
    offset,      // at its offset
    rootElement, // where the root element of an XML document starts (kit/xml_root.h)
};

struct SignatureMark {
    std::ptrdiff_t offset = 0;
    std::string_view bytes; // empty: no mark
    MarkPlace place = MarkPlace::offset;
};

struct SignatureRow {
    SignatureMark mark;
    int format;
    SignatureMark secondMark{}; // also held, when it has bytes
};

// The bytes of a literal without its closing zero, keeping any zero byte inside it.
template <std::size_t Size> constexpr std::string_view markBytes(const char (&text)[Size]) {
    return std::string_view(text, Size - 1);
}

inline constexpr std::array<SignatureRow, 23> kSignatureTable{{
    {{0, markBytes("BM")}, format::kBitmap},
    {{0, markBytes("BA")}, format::kBitmap}, // an OS/2 bitmap array
    {{0, markBytes("GIF87a")}, format::kGif},
    {{0, markBytes("GIF89a")}, format::kGif},
    // The manufacturer byte, then the version (several), then run-length encoding.
    {{0, markBytes("\x0A")}, format::kPcx, {2, markBytes("\x01")}},
    {{0, markBytes("II*\0")}, format::kTiff},
    {{0, markBytes("MM\0*")}, format::kTiff},
    {{0, markBytes("II+\0")}, format::kTiff}, // BigTIFF
    {{0, markBytes("MM\0+")}, format::kTiff},
    {{-18, markBytes("TRUEVISION-XFILE.\0")}, format::kTarga},
    {{0, markBytes("FORM")}, format::kIlbm, {8, markBytes("ILBM")}},
    {{0, markBytes("FORM")}, format::kIlbm, {8, markBytes("PBM ")}},
    {{0, markBytes("YUV12C")}, format::kYuv12c},
    {{0, markBytes("P5")}, format::kGreymap},
    {{0, markBytes("P6")}, format::kPixmap},
    {{0, markBytes("DFIMAG00")}, format::kKips},
    // A Begin Page Segment field, after its two length bytes, with or without the
    // carriage control byte before them.
    {{2, markBytes("\xD3\xA8\x5F")}, format::kPseg},
    {{0, markBytes("\x5A")}, format::kPseg, {3, markBytes("\xD3\xA8\x5F")}},
    {{0, markBytes("\x89PNG\r\n\x1A\n")}, format::kPng},
    {{0, markBytes("\xFF\xD8\xFF")}, format::kJpeg}, // the start of image and the next marker
    // An svg root element, with or without an XML declaration (and comments, a
    // document type) before it; gzip's magic and its deflate method, for SVGZ.
    {{0, markBytes("<svg"), MarkPlace::rootElement}, format::kSvg},
    {{0, markBytes("\x1F\x8B\x08")}, format::kSvg},
    {{0, markBytes("RIFF")}, format::kWebp, {8, markBytes("WEBP")}},
}};

constexpr bool signaturesFollowTheFormatTable() {
    for (std::size_t i = 0; i < kSignatureTable.size(); ++i) {
        const SignatureRow& row = kSignatureTable[i];
        if (row.format < 0 || row.format >= static_cast<int>(kFormatTable.size()) || row.mark.bytes.empty())
            return false;
        if (i > 0 && row.format < kSignatureTable[i - 1].format) return false;
    }
    return true;
}
static_assert(signaturesFollowTheFormatTable(), "every row names a format, has a mark and keeps the table's order");

} // namespace quillon::kit
