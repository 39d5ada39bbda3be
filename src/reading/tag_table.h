// The program's tag table: each tag family's rows, searched family by family. A tag
// goes into the file of its family, beside its handler; a new family is one more
// entry of the family list. The modern reading (/MODERN) has rows of its own, looked
// up first: families of new tags, and aliases, tags that act exactly as a tag of the
// table does.
#pragma once

#include "conversion/tag_handler.h"

#include <span>
#include <string_view>

namespace quillon {

// A family's rows of the tag table.
using TagFamily = std::span<const TagRow> (*)();

// A tag of today's HTML read as an older tag of the same meaning: it gets that tag's
// handler, and so its nesting, its messages and its end of page.
struct TagAlias {
    std::string_view name; // upper case, without angle brackets
    std::string_view actsAs;
};

// Every family of the program, in lookup order.
std::span<const TagFamily> tagFamilies();
// The modern reading's families and aliases.
std::span<const TagFamily> modernTagFamilies();
std::span<const TagAlias> modernTagAliases();

// The first row whose name equals `name` ignoring case, or none.
const TagRow* findTag(std::span<const TagRow> rows, std::string_view name);
// The same over every family of the program.
const TagRow* findTag(std::string_view name);
// The same for the modern reading: its families' rows, then its aliases, each bound
// to the handler of the tag it acts as (an alias of a tag without a row has none),
// then the plain rows whose names none of them takes.
const TagRow* findModernTag(std::string_view name);

} // namespace quillon
