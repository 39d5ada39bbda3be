// Path texts on a POSIX host.
#include "host/paths.h"

namespace quillon {

std::string withHostSeparators(std::string_view name) {
    std::string result(name);
    for (char& c : result)
        if (c == '\\') c = kSeparator;
    return result;
}

std::size_t fileNamePartStart(std::string_view name) {
    const std::size_t slash = name.rfind(kSeparator);
    // A name ending in a separator has an empty file name part: for "a/" this gives 2, the size of
    // the name, which is still a valid start for substr.
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::size_t lastDotInFileNamePart(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // A dot in a directory does not count: in "a.b/c" the last dot is at 1 and the file name part
    // starts at 4.
    if (dot == std::string_view::npos || dot < fileNamePartStart(name)) return std::string_view::npos;
    return dot;
}

bool hasNonHtmlExtension(std::string_view name) {
    const std::size_t dot = lastDotInFileNamePart(name);
    if (dot == std::string_view::npos) return false;
    // A name that ends in its dot, such as "page.", gets '\0' here and so counts as not HTML.
    const char after = dot + 1 < name.size() ? name[dot + 1] : '\0';
    return after != 'h' && after != 'H';
}

bool fileNamePartHasDot(std::string_view name) {
    return lastDotInFileNamePart(name) != std::string_view::npos;
}

namespace {

// Whether a full path is folded already: no empty, "." or ".." component and no
// separator at its end (but the root's).
bool isFoldedFullPath(std::string_view path) {
    if (path.empty() || path.front() != kSeparator) return false;
    if (path.size() > 1 && path.back() == kSeparator) return false;
    for (std::size_t at = 0; at + 1 < path.size(); at = path.find(kSeparator, at + 1)) {
        // npos + 1 wraps to 0 and passes the loop condition, so the end of the search has to be
        // caught here, before substr is given a start.
        if (at == std::string_view::npos) break;
        const std::string_view next = path.substr(at + 1);
        if (next.front() == kSeparator) return false;
        if (next.front() != '.') continue;
        // Only a whole component of dots needs folding: ".hidden" passes both tests. The size is
        // tested first, so next[1] is never read past the end.
        if (next.size() == 1 || next[1] == kSeparator) return false;
        if (next[1] == '.' && (next.size() == 2 || next[2] == kSeparator)) return false;
    }
    return true;
}

} // namespace

std::optional<std::string> lexicalFullPath(std::string_view name, std::string_view baseDirectory) {
    // Folds '.' and '..' components in one pass over the joined path, like
    // std::filesystem's lexically_normal, without building a path object.
    std::string joined;
    // An empty name leads to the base directory itself: the separator added here is dropped again
    // by the folding.
    if (name.empty() || name.front() != kSeparator) {
        joined.reserve(baseDirectory.size() + 1 + name.size());
        joined.append(baseDirectory);
        joined += kSeparator;
    }
    joined.append(name);
    // Most names a run meets are folded already: they are their own full path.
    if (isFoldedFullPath(joined)) {
        if (joined.size() > kMaxFullPath) return std::nullopt;
        return joined;
    }
    const bool absolute = !joined.empty() && joined.front() == kSeparator;
    std::string folded;
    folded.reserve(joined.size());
    if (absolute) folded += kSeparator;
    // Length of the part that ".." may never remove: 1 for the leading separator, 0 for a relative
    // path.
    const std::size_t root = folded.size();
    std::size_t pos = 0;
    while (pos < joined.size()) {
        std::size_t end = joined.find(kSeparator, pos);
        if (end == std::string::npos) end = joined.size();
        const std::string_view component(joined.data() + pos, end - pos);
        pos = end + 1;
        if (component.empty() || component == ".") continue;
        if (component == "..") {
            const std::size_t last = folded.rfind(kSeparator);
            // For "/a/b" and "..", last is 2 and start 3, so "b" goes with its separator and "/a"
            // is left. For "/a", last is 0, below root, so start is 1 and only "/" is left.
            const std::size_t start = (last == std::string::npos || last < root) ? root : last + 1;
            const std::string_view previous(folded.data() + start, folded.size() - start);
            if (!previous.empty() && previous != "..") {
                folded.resize(start > root ? start - 1 : root);
                continue;
            }
            // A relative path keeps a ".." that has nothing to remove, so it falls through and is
            // appended below.
            if (absolute) continue; // ".." at the root stays at the root
        }
        if (folded.size() > root) folded += kSeparator;
        folded.append(component);
    }
    if (folded.empty()) folded.push_back('.');
    // The limit applies to the folded text, so a longer joined path passes when folding shortens
    // it enough.
    if (folded.size() > kMaxFullPath) return std::nullopt;
    return folded;
}

} // namespace quillon
