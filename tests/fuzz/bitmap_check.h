// Checks that a bitmap the kit wrote is a well-formed OS/2 2.0 bitmap: file header,
// 40-byte information header, a palette of the depth's colours, and pixel rows whose
// size, and the file's, agree with what the headers say, within the kit's limits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon::fuzz {

// What is wrong with `file`, or none.
std::optional<std::string> findBitmapFault(std::string_view file);

// On a fault prints it and traps.
void checkBitmap(std::string_view file);

} // namespace quillon::fuzz
