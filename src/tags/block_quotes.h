// BLOCKQUOTE and /BLOCKQUOTE, rows of the modern reading only: a quotation is a
// paragraph of its own, indented by a left margin, one step more per quotation it is
// in. Outside tables only; inside one they do nothing.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <cstdint>
#include <span>
#include <string>

namespace quillon {

// The IPF left margin of text in `depth` nested quotations: 1 (the panel's own) plus
// one indent per quotation, up to kMaxIndentedQuotations of them.
inline constexpr std::uint32_t kQuotationIndent = 4;
inline constexpr std::uint32_t kMaxIndentedQuotations = 8;
std::uint32_t quotationMargin(std::uint32_t depth);

int handleBlockQuote(ConversionState& state, std::string& tagText);
// A /BLOCKQUOTE with no quotation open does nothing.
int handleBlockQuoteEnd(ConversionState& state, std::string& tagText);

// The page ends: quotations left open end, and the margin is the panel's own again.
void closeBlockQuotesAtPageEnd(ConversionState& state);

// The family's rows of the tag table (modern reading).
std::span<const TagRow> blockQuoteTags();

} // namespace quillon
