// Image conversion: read an image through the kit, write it as an OS/2 2.0 bitmap.
#include "tags/image_conversion.h"

#include "host/file_system.h"
#include "host/temporary_file.h"
#include "kit/image_kit.h"
#include "messages/message_catalogue.h"

#include <memory>
#include <optional>

namespace quillon {

namespace {

constexpr int kKitFailure = 0x8000;
constexpr int kNoMemory = 1;
constexpr int kCannotOpen = 2;
constexpr int kCannotCreate = 3;
constexpr int kDepthNotWritable = 4;
constexpr std::string_view kBitmapOptions = "2.0";

int kitFailure(kit::KitStatus status) {
    return kKitFailure + kit::code(status);
}

// The header, palette and pixel reads of the image as the format `format`.
int readAs(const std::string& imagePath, const kit::ImageHandle& file, int format, std::string_view options,
           kit::Bitmap& bitmap) {
    if (const kit::KitStatus status = kit::readHeader(imagePath, file, format, bitmap, options);
        status != kit::KitStatus::ok)
        return kitFailure(status);
    if (const kit::KitStatus status = kit::readPalette(file, format, bitmap); status != kit::KitStatus::ok)
        return kitFailure(status);
    if (!bitmap.allocatePixels()) return kNoMemory;
    if (const kit::KitStatus status = kit::readPixels(file, format, bitmap); status != kit::KitStatus::ok) {
        bitmap.releasePixels();
        return kitFailure(status);
    }
    return 0;
}

} // namespace

int readBitmap(FileSystem& files, const std::string& imagePath, std::string_view options, kit::Bitmap& bitmap,
               std::optional<kit::PictureSize> size) {
    int byName = kit::KitHeader::kNoFormat;
    const kit::KitStatus named = kit::guessFormat(imagePath, byName);
    // Mapped, not copied: a reader hands back the bytes it has done with, so a large
    // picture and its bitmap are not both held whole.
    const std::unique_ptr<MappedBytes> bytes = files.mapBinary(imagePath);
    if (!bytes) return named == kit::KitStatus::ok ? kCannotOpen : kitFailure(named);
    const MappedBytes& mapped = *bytes;
    kit::ImageHandle file =
        kit::imageHandle(mapped.bytes(), kit::companionsFrom(files),
                         [&mapped](std::size_t offset, std::size_t length) { mapped.release(offset, length); });
    file.requestedSize = size;
    const int failure =
        named == kit::KitStatus::ok ? readAs(imagePath, file, byName, options, bitmap) : kitFailure(named);
    if (failure == 0) return 0;
    // The name led to no reader that accepts the file: the signature its bytes carry
    // may lead to another format. When that fails too, the name's failure is reported.
    int byContent = kit::KitHeader::kNoFormat;
    if (kit::guessFormatFromContent(file.bytes, byContent, byName) != kit::KitStatus::ok) return failure;
    bitmap = kit::Bitmap{};
    return readAs(imagePath, file, byContent, options, bitmap) == 0 ? 0 : failure;
}

int writeBitmap(FileSystem& files, const kit::Bitmap& bitmap, const std::string& targetPath, std::string_view options) {
    int format = 0;
    if (const kit::KitStatus status = kit::guessFormat(targetPath, format); status != kit::KitStatus::ok)
        return kit::code(status);
    const std::optional<kit::FormatInfo> info = kit::queryFormat(format);
    const std::uint8_t needed = kit::writeFlagFor(bitmap.bitsPerPixel);
    if (!info || needed == 0 || (info->flags & needed) == 0) return kDepthNotWritable;
    // A bitmap is a file of its own: a device or a pipe under its name is not replaced.
    if (files.isSpecialFile(targetPath)) return kCannotCreate;
    // Written under a name of its own beside the target and put in its place once
    // whole, so that no bitmap cut short is ever left under its name (a later run
    // would keep it); a temporary file not put in place is removed.
    std::unique_ptr<TemporaryFile> target = files.createTemporaryBeside(targetPath);
    if (!target) return kCannotCreate;
    if (const kit::KitStatus status = kit::writeImage(targetPath, target->sink(), format, bitmap, options);
        status != kit::KitStatus::ok)
        return kitFailure(status);
    if (!files.putInPlace(*target, targetPath)) return kitFailure(kit::KitStatus::writeFailed);
    return 0;
}

void convertImage(ConversionState& state, const std::string& imageName, const std::string& imagePath,
                  const std::string& bitmapName, const std::string& bitmapPath, std::optional<kit::PictureSize> size) {
    if (state.host.exists(bitmapPath)) return;
    if (!state.host.exists(imagePath)) {
        report(state.log, messages::kImageCannotBeOpened, state.currentFileName().c_str(), state.lineNumber,
               imageName.c_str());
        return;
    }
    report(state.log, messages::kConvertingImage, state.currentFileName().c_str(), state.lineNumber, imageName.c_str(),
           bitmapName.c_str());
    kit::Bitmap bitmap;
    if (readBitmap(state.host, imagePath, "", bitmap, size) != 0) {
        report(state.log, messages::kImageUnknownFormat, state.currentFileName().c_str(), state.lineNumber,
               imageName.c_str());
        return;
    }
    if (writeBitmap(state.host, bitmap, bitmapPath, kBitmapOptions) == 0) {
        ++state.counts.picturesConverted;
    } else {
        // No bitmap is left under its name, so the IMG shows its ALT text.
        report(state.log, messages::kCannotWriteBitmap, state.currentFileName().c_str(), state.lineNumber,
               bitmapName.c_str());
    }
    bitmap.releasePixels();
}

} // namespace quillon
