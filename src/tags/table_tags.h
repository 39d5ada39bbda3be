// TABLE, /TABLE, TR, TD and /TD: collecting a table.
#pragma once

#include "conversion/conversion_state.h"

#include <string>

namespace quillon {

int handleTable(ConversionState& state, std::string& tagText);
int handleTableEnd(ConversionState& state, std::string& tagText);
int handleTableRow(ConversionState& state, std::string& tagText);
int handleTableCell(ConversionState& state, std::string& tagText);
int handleTableCellEnd(ConversionState& state, std::string& tagText);

} // namespace quillon
