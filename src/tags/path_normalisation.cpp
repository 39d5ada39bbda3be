// Path normalisation of page references.
#include "tags/path_normalisation.h"

#include "host/paths.h"
#include "hypertext/reference_list.h"
#include "messages/message_catalogue.h"

#include <optional>
#include <utility>

namespace quillon {

namespace {

// The directory of the base name: the base name up to (not including) its last
// separator. A relative base name (the start page named relative to the start
// directory) is made a full path first, so that ".." can climb above its directory.
std::string baseDirectoryOf(ConversionState& state, const std::string& baseName) {
    // A full base name (a page's, as a run reads it) is cut where it stands.
    if (!baseName.empty() && baseName.front() == kSeparator) return baseName.substr(0, baseName.rfind(kSeparator));
    const std::string full = state.host.fullPath(baseName).value_or(baseName);
    const std::size_t slash = full.rfind(kSeparator);
    return slash == std::string::npos ? std::string() : full.substr(0, slash);
}

// Appends `piece`, dropping its leading separator when `result` already ends in one.
void appendJoined(std::string& result, std::string_view piece) {
    if (!result.empty() && result.back() == kSeparator && !piece.empty() && piece.front() == kSeparator)
        piece.remove_prefix(1);
    result += piece;
}

// Cuts `directory` just after its last separator that is not its final character.
bool goUp(std::string& directory) {
    if (directory.size() < 2) return false;
    const std::size_t slash = directory.rfind(kSeparator, directory.size() - 2);
    if (slash == std::string::npos) return false;
    directory.resize(slash + 1);
    return true;
}

// A path with a separator that does not begin with "./": leading ".." levels are
// taken from the base directory; any other path is made a full path.
std::optional<std::string> resolveWithDirectory(ConversionState& state, const std::string& baseName,
                                                const std::string& path) {
    const std::size_t slash = path.rfind(kSeparator);
    const std::string namePart = path.substr(slash);
    const std::string directoryPart = path.substr(0, slash);

    std::size_t scan = 0;
    int levels = 0;
    do {
        if (directoryPart.compare(scan, 2, "..") == 0) {
            ++levels;
            scan += 2;
            if (scan < directoryPart.size()) ++scan;
        } else if (scan < directoryPart.size()) {
            ++scan;
        }
    } while (scan < directoryPart.size() && directoryPart[scan] == '.');

    if (levels == 0) {
        // An absolute path is only folded; any other resolves against the page's directory.
        if (path.front() == kSeparator) return state.host.fullPath(path);
        if (path.front() != '.') return state.host.fullPath(baseDirectoryOf(state, baseName) + kSeparator + path);
        auto full = state.host.fullPath(directoryPart);
        if (!full) return std::nullopt;
        appendJoined(*full, namePart);
        return full;
    }
    const std::string remainder = scan >= directoryPart.size() ? std::string() : directoryPart.substr(scan - 1);
    std::string result = baseDirectoryOf(state, baseName);
    for (int level = 0; level < levels && goUp(result); ++level) {
    }
    appendJoined(result, remainder);
    appendJoined(result, namePart);
    return result;
}

std::optional<std::string> resolve(ConversionState& state, const std::string& baseName, const std::string& path) {
    if (path.size() >= 2 && path[0] == '.' && path[1] == kSeparator)
        return baseDirectoryOf(state, baseName) + path.substr(1);
    if (path.find(kSeparator) == std::string::npos) {
        const std::size_t slash = baseName.rfind(kSeparator);
        if (slash != std::string::npos) return baseName.substr(0, slash + 1) + path;
        return state.host.fullPath(path);
    }
    return resolveWithDirectory(state, baseName, path);
}

} // namespace

std::optional<PageName> normalisePath(ConversionState& state, const std::string& baseName, const std::string& path) {
    if (path.empty()) return PageName();
    // Backslashes are separators too; a path without one is taken as it is.
    std::string converted;
    if (path.find('\\') != std::string::npos) converted = withHostSeparators(path);
    const std::string& hostPath = converted.empty() ? path : converted;
    const std::size_t slash = hostPath.rfind(kSeparator);
    const std::size_t namePartLength = slash == std::string::npos ? hostPath.size() : hostPath.size() - slash;
    if (hostPath.size() > kMaxPathBuffer || namePartLength > kMaxNamePart) return std::nullopt;
    std::optional<std::string> result = resolve(state, baseName, hostPath);
    if (!result || result->size() > kMaxReferenceName) return std::nullopt;
    PageName page(state.host, *result);
    // The page is looked up next: its index slot comes while the messages are written.
    state.referenceList.prefetchPage(page);
    // The modern reading's console names problems only.
    if (!state.modern) {
        report(state.log, messages::kExpandedFrom, path.c_str());
        report(state.log, messages::kExpandedTo, result->c_str());
    }
    return page;
}

} // namespace quillon
