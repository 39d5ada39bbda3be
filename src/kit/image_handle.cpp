// Handles over bytes already read, and companion files read through the host.
#include "kit/image_handle.h"

#include "host/file_system.h"

namespace quillon::kit {

ImageHandle imageHandle(std::string_view bytes, CompanionReader readCompanion, ByteRelease release) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return ImageHandle{std::span<const std::uint8_t>(data, bytes.size()), std::move(readCompanion), std::nullopt,
                       std::move(release), kReleaseStep};
}

CompanionReader companionsFrom(FileSystem& fileSystem) {
    return [&fileSystem](const std::string& name) { return fileSystem.readBinary(name); };
}

} // namespace quillon::kit
