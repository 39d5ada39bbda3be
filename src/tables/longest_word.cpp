// Word lengths counted byte by byte; only a blank, a tab or a line end ends a word.
#include "tables/longest_word.h"

#include <algorithm>

namespace quillon {

namespace {

bool endsWord(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

void LongestWord::add(std::string_view piece) {
    for (const char c : piece) {
        current_ = endsWord(c) ? 0 : current_ + 1;
        longest_ = std::max(longest_, current_);
    }
}

} // namespace quillon
