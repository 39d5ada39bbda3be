// The tag table: the families of tags, each with its rows in its own file.
#include "reading/tag_table.h"

#include "host/text_case.h"
#include "tags/anchors.h"
#include "tags/artwork.h"
#include "tags/ignored_tags.h"
#include "tags/image_maps.h"
#include "tags/lists.h"
#include "tags/panel_headings.h"
#include "tags/table_tags.h"
#include "tags/text_blocks.h"
#include "tags/text_styles.h"

#include <array>
#include <vector>

namespace quillon {

namespace {

// No name is in two rows, so the order of the families decides nothing.
constexpr TagFamily kTagFamilies[] = {
    textBlockTags,    anchorTags,  listTags,     textStyleTags, tableTags,
    panelHeadingTags, artworkTags, imageMapTags, ignoredTags,
};

// The rows of every family by the upper-case first letter of their names, gathered
// once: a lookup compares a name with the few rows that share its first letter.
class TagIndex {
  public:
    TagIndex() {
        for (const TagFamily family : kTagFamilies)
            for (const TagRow& row : family())
                byFirstLetter_[static_cast<unsigned char>(row.name.front())].push_back(&row);
    }
    const TagRow* find(std::string_view name) const {
        for (const TagRow* row : byFirstLetter_[static_cast<unsigned char>(upperAscii(name.front()))])
            if (row->name.size() == name.size() && equalsIgnoringCase(row->name, name)) return row;
        return nullptr;
    }

  private:
    std::array<std::vector<const TagRow*>, 256> byFirstLetter_;
};

} // namespace

std::span<const TagFamily> tagFamilies() {
    return kTagFamilies;
}

const TagRow* findTag(std::span<const TagRow> rows, std::string_view name) {
    if (name.empty()) return nullptr;
    const char first = upperAscii(name.front());
    for (const TagRow& row : rows)
        if (row.name.size() == name.size() && row.name.front() == first && equalsIgnoringCase(row.name, name))
            return &row;
    return nullptr;
}

const TagRow* findTag(std::string_view name) {
    if (name.empty()) return nullptr;
    static const TagIndex index;
    return index.find(name);
}

} // namespace quillon
