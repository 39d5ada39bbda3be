// The contents of a start page's nested lists.
#include "hypertext/contents.h"

#include <algorithm>

namespace quillon {

void Contents::note(ReferenceEntry& firstNaming, std::size_t depth) {
    if (depth == 0) return;
    // Set before the return below, so a page named again at a deeper place still counts as
    // nesting.
    if (depth >= 2) nested_ = true;
    if (firstNaming.namesContentsPage()) return;
    firstNaming.markPageInContents();
    const int before = items_.empty() ? 1 : items_.back().level;
    const std::size_t deepest = static_cast<std::size_t>(kDeepestLevel);
    const int level = static_cast<int>(std::min(depth + 1, deepest));
    // A first page at depth 3 gets min(4, 1 + 1) = 2, and another after it min(4, 3) = 3.
    items_.push_back(ContentsItem{&firstNaming, std::min(level, before + 1)});
}

} // namespace quillon
