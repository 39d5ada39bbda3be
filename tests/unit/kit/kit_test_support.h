// Helpers for the image kit's tests: the whole read of an image as a program does it,
// pixels as colours from the top row down, and little-endian byte building.
#pragma once

#include "kit/image_kit.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillon::kit::testing {

// Where the first failing step of a read stopped.
enum class Stage { guess, header, palette, allocate, pixels, done };

struct Decoded {
    Stage stage = Stage::guess;
    KitStatus status = KitStatus::ok;
    int format = -1;
    Bitmap bitmap;
    bool ok() const { return stage == Stage::done; }
};

// Companion files held in memory, by exact name.
inline CompanionReader companionsIn(std::map<std::string, std::string> files) {
    return [files = std::move(files)](const std::string& name) -> std::optional<std::string> {
        const auto found = files.find(name);
        if (found == files.end()) return std::nullopt;
        return found->second;
    };
}

// readHeader, readPalette, allocatePixels, readPixels as `format`, in this order.
inline Decoded decodeAs(const std::string& name, const std::string& bytes, int format,
                        CompanionReader companions = {}) {
    Decoded result;
    result.format = format;
    const ImageHandle file = imageHandle(bytes, std::move(companions));
    result.stage = Stage::header;
    if ((result.status = readHeader(name, file, result.format, result.bitmap, "")) != KitStatus::ok) return result;
    result.stage = Stage::palette;
    if ((result.status = readPalette(file, result.format, result.bitmap)) != KitStatus::ok) return result;
    result.stage = Stage::allocate;
    if (!result.bitmap.allocatePixels()) return result;
    result.stage = Stage::pixels;
    if ((result.status = readPixels(file, result.format, result.bitmap)) != KitStatus::ok) {
        result.bitmap.releasePixels();
        return result;
    }
    result.stage = Stage::done;
    return result;
}

// guessFormat, then the reads of decodeAs.
inline Decoded decode(const std::string& name, const std::string& bytes, CompanionReader companions = {}) {
    int format = -1;
    if (const KitStatus status = guessFormat(name, format); status != KitStatus::ok) {
        Decoded result;
        result.status = status;
        return result;
    }
    return decodeAs(name, bytes, format, std::move(companions));
}

// The palette index of pixel (x, y), y counted from the top row.
inline int indexAt(const Bitmap& bitmap, int x, int y) {
    const auto row = bitmap.row(bitmap.height - 1 - y);
    switch (bitmap.bitsPerPixel) {
    case 1:
        return (row[static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
    case 4:
        return (row[static_cast<std::size_t>(x / 2)] >> (x % 2 == 0 ? 4 : 0)) & 0x0F;
    case 8:
        return row[static_cast<std::size_t>(x)];
    default:
        return -1;
    }
}

// The colour of pixel (x, y), y counted from the top row.
inline Rgb colourAt(const Bitmap& bitmap, int x, int y) {
    if (bitmap.bitsPerPixel == 24) {
        const auto row = bitmap.row(bitmap.height - 1 - y);
        const std::size_t at = static_cast<std::size_t>(x) * 3;
        return Rgb{row[at + 2], row[at + 1], row[at]};
    }
    return bitmap.palette[static_cast<std::size_t>(indexAt(bitmap, x, y))];
}

// Every pixel's colour, top row first.
inline std::vector<Rgb> colours(const Bitmap& bitmap) {
    std::vector<Rgb> all;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            all.push_back(colourAt(bitmap, x, y));
    return all;
}

// 64-bit FNV-1a over the red, green and blue bytes of every pixel, top row first.
inline std::uint64_t colourChecksum(const Bitmap& bitmap) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const Rgb& c : colours(bitmap)) {
        for (std::uint8_t byte : {c.red, c.green, c.blue}) {
            hash ^= byte;
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

inline void putLe16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

inline void putLe32(std::string& out, std::uint32_t value) {
    putLe16(out, value & 0xFFFF);
    putLe16(out, value >> 16);
}

inline std::string bytesOf(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

inline std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string fixturePath(const std::string& name) {
    return std::string(QUILLON_KIT_FIXTURES) + "/" + name;
}

inline std::string fixture(const std::string& name) {
    const auto bytes = readFile(fixturePath(name));
    return bytes ? *bytes : std::string();
}

} // namespace quillon::kit::testing

namespace quillon::kit {
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << '(' << int{c.red} << ',' << int{c.green} << ',' << int{c.blue} << ')';
}
inline std::ostream& operator<<(std::ostream& out, KitStatus s) {
    return out << code(s) << " (" << kitStatusText(s) << ')';
}
} // namespace quillon::kit
