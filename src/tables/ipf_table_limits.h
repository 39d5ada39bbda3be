// What the IPF compiler takes in an IPF table. It reads each width of `cols` into
// one byte and warns when the widths add up to more than 250 (the separators and the
// frame are not counted); a word longer than its column's width is cut at that width
// with a warning.
#pragma once

#include <cstddef>

namespace quillon {

constexpr std::size_t kMaxIpfTableWidth = 250; // the most the widths may add up to

} // namespace quillon
