// What the kit reads an image from: the whole file's bytes, a way to read a file that
// sits beside it (the KIPS palette), the size the page asks the picture to have, and
// where to hand back the bytes a reader has done with.
#pragma once

#include <cstddef>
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

// Told that the reader has done with bytes [offset, offset + length): their owner may
// let them leave memory, but reading them again must still give them.
using ByteRelease = std::function<void(std::size_t offset, std::size_t length)>;

// A reader hands bytes back in pieces of at least this many, so that the owner is
// told seldom.
constexpr std::size_t kReleaseStep = std::size_t{1} << 20;

struct ImageHandle {
    std::span<const std::uint8_t> bytes;
    CompanionReader readCompanion; // may be empty: then no companion file can be read
    // A format drawn at any size (SVG) is drawn at this one; the others keep their own.
    std::optional<PictureSize> requestedSize;
    ByteRelease releaseBytes; // may be empty: then the bytes stay as they are
    std::size_t releaseStep = kReleaseStep;

    void release(std::size_t offset, std::size_t length) const {
        if (releaseBytes && length > 0) releaseBytes(offset, length);
    }
};

// A handle over bytes the caller keeps alive (a FileSystem::readBinary result, or a
// mapped file that `release` hands bytes back to).
ImageHandle imageHandle(std::string_view bytes, CompanionReader readCompanion = {}, ByteRelease release = {});

// Companion files read through the host, found whatever their letter case.
CompanionReader companionsFrom(FileSystem& fileSystem);

} // namespace quillon::kit
