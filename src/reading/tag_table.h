// The program's tag table: each tag family's rows, searched family by family. A tag
// goes into the file of its family, beside its handler; a new family is one more
// entry of the family list.
#pragma once

#include "conversion/tag_handler.h"

#include <span>
#include <string_view>

namespace quillon {

// A family's rows of the tag table.
using TagFamily = std::span<const TagRow> (*)();

// Every family of the program, in lookup order.
std::span<const TagFamily> tagFamilies();

// The first row whose name equals `name` ignoring case, or none.
const TagRow* findTag(std::span<const TagRow> rows, std::string_view name);
// The same over every family of the program.
const TagRow* findTag(std::string_view name);

} // namespace quillon
