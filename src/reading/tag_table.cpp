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

namespace quillon {

namespace {

// No name is in two rows, so the order of the families decides nothing but how soon
// a lookup ends; the commonest tags come first.
constexpr TagFamily kTagFamilies[] = {
    textBlockTags,    anchorTags,  listTags,     textStyleTags, tableTags,
    panelHeadingTags, artworkTags, imageMapTags, ignoredTags,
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
    for (const TagFamily family : kTagFamilies)
        if (const TagRow* row = findTag(family(), name)) return row;
    return nullptr;
}

} // namespace quillon
