// What the kit reads an image from: the whole file's bytes, a way to read a file that
// sits beside it (the KIPS palette), and the size the page asks the picture to have.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillon {
class FileSystem;
}

namespace quillon::kit {

// The bytes of the named file, or none when it cannot be read.
using CompanionReader = std::function<std::optional<std::string>(const std::string& name)>;

// A picture's size in pixels, as a page asks for it.
struct PictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

struct ImageHandle {
    std::span<const std::uint8_t> bytes;
    CompanionReader readCompanion; // may be empty: then no companion file can be read
    // A format drawn at any size (SVG) is drawn at this one; the others keep their own.
    std::optional<PictureSize> requestedSize;
};

// A handle over bytes the caller keeps alive (a FileSystem::readBinary result).
ImageHandle imageHandle(std::string_view bytes, CompanionReader readCompanion = {});

// Companion files read through the host, found whatever their letter case.
CompanionReader companionsFrom(FileSystem& fileSystem);

} // namespace quillon::kit
