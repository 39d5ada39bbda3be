// Checks that a book holds only the IPF that quillon writes: every line that begins
// with a period is one of its control words (a comment, a line break, a centred
// line), every tag is one of its tags with attributes it writes, a colon or an
// ampersand in text only starts a tag or an IPF symbol, and the book is framed by
// one :userdoc. at its start and one :euserdoc. at its end. Page text that reached
// the book as markup fails the check.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillon::fuzz {

struct IpfFault {
    std::size_t line = 0; // 1 is the book's first line
    std::string what;
    std::string lineText;
};

// The first fault of `book`, or none.
std::optional<IpfFault> findIpfFault(std::string_view book);

// Checks the book at `path` when there is one (a run that failed leaves none); on a
// fault prints it with `label` and its line to standard error, and traps.
void checkBookFile(const std::string& path, std::string_view label);

} // namespace quillon::fuzz
