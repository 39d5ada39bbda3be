// The parsed topic map: the pages to convert, in map order, with panel names and levels.
#pragma once

#include <string>
#include <vector>

namespace quillon {

struct TopicEntry {
    std::string fileName;
    std::string panelName;
    int level = 1;
};

class TopicMap {
public:
    virtual ~TopicMap() = default;
    std::vector<TopicEntry> entries;
};

} // namespace quillon
