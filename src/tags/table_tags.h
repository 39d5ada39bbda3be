// TABLE, /TABLE, TR, TD and /TD (and with /MODERN TH and CAPTION): collecting a table. A table ends in one finish step,
// which writes it or drops it.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <span>
#include <string>

namespace quillon {

enum class TableEnd { Written, Dropped };

// Ends the table being collected, if any: it is no longer current, then it is written
// to the book (or dropped without output).
void finishTable(ConversionState& state, TableEnd end);

// The page ends with a table still open: it is reported and written.
void finishTableAtPageEnd(ConversionState& state);

int handleTable(ConversionState& state, std::string& tagText);
int handleTableEnd(ConversionState& state, std::string& tagText);
int handleTableRow(ConversionState& state, std::string& tagText);
int handleTableCell(ConversionState& state, std::string& tagText);
int handleTableCellEnd(ConversionState& state, std::string& tagText);

// The family's rows of the tag table, and those of the modern reading.
std::span<const TagRow> tableTags();
std::span<const TagRow> modernTableTags();

} // namespace quillon
