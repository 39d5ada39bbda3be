// Turns a file reference of a page into the name under which the file is recorded
// and opened: relative references resolve against the referring page's directory.
#pragma once

#include "conversion/conversion_state.h"
#include "hypertext/page_identity.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quillon {

constexpr std::size_t kMaxPathBuffer = 255; // a file part of a reference
constexpr std::size_t kMaxNamePart = 99;    // the name part, from its last separator on

// The page `path` names, with its key; `baseName` is the page holding the reference.
// Prints its progress ("\n<path> expanded to:<result>\n"). An FTP reference and an
// empty path are named as written. None, and nothing printed, for a result that
// would be too long.
std::optional<PageName> normalisePath(ConversionState& state, const std::string& baseName, const std::string& path);

} // namespace quillon
