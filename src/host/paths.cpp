// Path texts on a POSIX host.
#include "host/paths.h"

#include <filesystem>

namespace quillon {

std::string withHostSeparators(std::string_view name) {
    std::string result(name);
    for (char& c : result)
        if (c == '\\') c = kSeparator;
    return result;
}

std::size_t fileNamePartStart(std::string_view name) {
    const std::size_t slash = name.rfind(kSeparator);
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::size_t lastDotInFileNamePart(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot < fileNamePartStart(name)) return std::string_view::npos;
    return dot;
}

bool fileNamePartHasDot(std::string_view name) {
    return lastDotInFileNamePart(name) != std::string_view::npos;
}

std::optional<std::string> lexicalFullPath(std::string_view name, std::string_view baseDirectory) {
    std::filesystem::path path(name);
    if (path.is_relative()) path = std::filesystem::path(baseDirectory) / path;
    std::string folded = path.lexically_normal().string();
    while (folded.size() > 1 && folded.back() == kSeparator) folded.pop_back();
    if (folded.size() > kMaxFullPath) return std::nullopt;
    return folded;
}

} // namespace quillon
