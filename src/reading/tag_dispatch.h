// Reads one tag after its "<" and calls the handler its name is bound to.
#pragma once

#include "conversion/conversion_state.h"
#include "reading/tag_table.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace quillon {

constexpr std::size_t kTagBufferSize = 1252; // a handler sees at most 1,251 characters

// Reads the rest of a tag (the "<" has been read) and dispatches it through the
// program's tag table (with its modern rows when the state says so), or through
// `table` when one is given. A comment ("<!--" to "-->") is skipped whole. A tag cut
// off by the end of the input is dropped.
void dispatchTag(ConversionState& state);
void dispatchTag(ConversionState& state, std::span<const TagRow> table);

// The tag name at the start of a tag text: it ends at a blank, a tab, a line end,
// or a "/" that follows it.
std::string_view tagNameOf(std::string_view tagText);

} // namespace quillon
