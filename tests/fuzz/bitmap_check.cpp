// The check of a written bitmap against its headers.
#include "bitmap_check.h"

#include "kit/kit_limits.h"

#include <cstdint>
#include <cstdio>

namespace quillon::fuzz {

namespace {

// Reads the fields of a bitmap's two headers from fixed offsets and compares them with each other
// and with the length of the data, returning a phrase for the first disagreement, or none. The
// length test has to come first, because the field readers index the data without a bounds check;
// the last field read ends at byte 38, inside the 54 bytes of headers. The trapping check prints
// that phrase as the end of its sentence and stops the process, so that a fuzz run keeps the
// input.
constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint64_t kInfoHeaderSize = 40;

// Low byte first. The cast through uint8_t keeps a byte of 0x80 or more from being sign-extended
// over the upper bits.
std::uint32_t u16(std::string_view file, std::size_t at) {
    return static_cast<std::uint8_t>(file[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(file[at + 1]))
                                                     << 8;
}

std::uint32_t u32(std::string_view file, std::size_t at) {
    return u16(file, at) | u16(file, at + 2) << 16;
}

} // namespace

std::optional<std::string> findBitmapFault(std::string_view file) {
    if (file.size() < kFileHeaderSize + kInfoHeaderSize) return "shorter than its headers";
    if (file.substr(0, 2) != "BM") return "no BM signature";
    if (u32(file, 2) != file.size()) return "the file header's size is not the file's";
    if (u32(file, 14) != kInfoHeaderSize) return "the information header is not of 40 bytes";
    // Read as signed, so that 0xFFFFFFFF becomes -1 and is refused; past that test the casts to
    // unsigned keep the value.
    const std::int32_t width = static_cast<std::int32_t>(u32(file, 18));
    const std::int32_t height = static_cast<std::int32_t>(u32(file, 22));
    if (width <= 0 || height <= 0) return "a width or height that is not positive";
    if (u16(file, 26) != 1) return "planes other than 1";
    const std::uint32_t depth = u16(file, 28);
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24) return "a depth other than 1, 4, 8 or 24 bits";
    if (u32(file, 30) != 0) return "compressed";
    // Four bytes a colour: 8 bits give 256 colours and 1024 bytes, so the pixels begin at 1078; 24
    // bits have no palette.
    const std::uint64_t paletteBytes = depth <= 8 ? (std::uint64_t{1} << depth) * 4 : 0;
    if (u32(file, 10) != kFileHeaderSize + kInfoHeaderSize + paletteBytes)
        return "the pixel offset is not the end of the palette";
    // Each row is padded to four bytes: 3 pixels of 24 bits are 72 bits, which makes 12 bytes. In
    // 64 bits even the largest width and height do not overflow.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * depth + 31) / 32 * 4;
    const std::uint64_t pixelBytes = rowBytes * static_cast<std::uint64_t>(height);
    if (u32(file, 34) != pixelBytes) return "the image size is not the rows' size";
    if (u32(file, 10) + pixelBytes != file.size()) return "the rows do not end at the file's end";
    if (width > kit::kMaxDimension || height > kit::kMaxDimension || pixelBytes > kit::kMaxPixelBytes)
        return "larger than the kit's limits";
    return std::nullopt;
}

void checkBitmap(std::string_view file) {
    const std::optional<std::string> fault = findBitmapFault(file);
    if (!fault) return;
    std::fprintf(stderr, "bitmap check: the bitmap written (%zu bytes) is %s\n", file.size(), fault->c_str());
    __builtin_trap();
}

} // namespace quillon::fuzz
