// One HTML table being collected cell by cell until it is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class TableBuilder {
public:
    virtual ~TableBuilder() = default;
    bool hasCurrentCell() const { return false; }
    void appendText(std::string_view, bool) {}
};

} // namespace quillon
