// Path texts on a POSIX host: the separator, the file name part, the lexical full path.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

constexpr char kSeparator = '/';
constexpr std::size_t kMaxFullPath = 260;

// A backslash is accepted as a separator and becomes '/'.
std::string withHostSeparators(std::string_view name);

// Index of the first character after the last separator (0 when there is none).
std::size_t fileNamePartStart(std::string_view name);

// True when the file name part (after the last separator) holds a '.'.
bool fileNamePartHasDot(std::string_view name);

// Index of the last '.' in the file name part, or npos.
std::size_t lastDotInFileNamePart(std::string_view name);

// True when the file name part has a dot and its last dot is followed by anything but
// h or H: a name that is not taken for an HTML page. A name without a dot is.
bool hasNonHtmlExtension(std::string_view name);

// `name` made absolute against `baseDirectory` and folded lexically ('.' and '..'
// removed, no link followed), without a trailing separator. None when the result
// is longer than kMaxFullPath characters.
std::optional<std::string> lexicalFullPath(std::string_view name, std::string_view baseDirectory);

} // namespace quillon
