// A conversion state that writes IPF text to a string and messages to another, and
// helpers that fill a table through the cell API.
#pragma once

#include "conversion/conversion_state.h"
#include "host/console.h"
#include "host/file_system.h"
#include "host/output_sink.h"
#include "tables/table_builder.h"
#include "tags/table_tags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quillon::testing {

// One cell as a test writes it: text counted in the width, then markup that is not.
struct CellText {
    std::string text;
    std::string markup = "";
};
using RowTexts = std::vector<CellText>;

class TableTest : public ::testing::Test {
  protected:
    TableTest() { state.output = &ipf; }

    // A table whose rows and cells hold `rows`, collected as the tag handlers would.
    std::unique_ptr<TableBuilder> tableOf(const std::vector<RowTexts>& rows) {
        auto table = std::make_unique<TableBuilder>();
        for (const RowTexts& row : rows) {
            table->addRow();
            for (const CellText& cell : row) {
                table->addCell();
                table->appendText(cell.text, false);
                table->appendText(cell.markup, true);
            }
        }
        return table;
    }

    // Finishes the table as the current one (which writes it) and returns what reached
    // the IPF output.
    std::string written(std::unique_ptr<TableBuilder> table) {
        ipf.clear();
        state.currentTable = std::move(table);
        finishTable(state, TableEnd::Written);
        return ipf.text();
    }

    StringSink ipf;
    StringConsole console;
    FileSystem files{"/"};
    ConversionState state{files, console};
};

} // namespace quillon::testing
