// The tag table: the families of tags, each with its rows in its own file.
#include "reading/tag_table.h"

#include "host/text_case.h"
#include "tags/anchors.h"
#include "tags/artwork.h"
#include "tags/block_quotes.h"
#include "tags/ignored_tags.h"
#include "tags/image_maps.h"
#include "tags/lists.h"
#include "tags/nested_lists.h"
#include "tags/page_chrome.h"
#include "tags/panel_headings.h"
#include "tags/section_panels.h"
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

// Within the modern rows too no name is in two rows.
constexpr TagFamily kModernTagFamilies[] = {
    modernTextBlockTags, sectionPanelTags, blockQuoteTags, modernIgnoredTags,
    modernTableTags,     pageChromeTags,   nestedListTags,
};

// Inline styles and code as the styles of the table. U has no row (underlining is
// not translated), so INS, acting as U, does what U does: nothing.
constexpr TagAlias kModernTagAliases[] = {
    {"STRONG", "B"}, {"/STRONG", "/B"}, {"EM", "I"},    {"/EM", "/I"},    {"CITE", "I"},  {"/CITE", "/I"},
    {"DFN", "I"},    {"/DFN", "/I"},    {"VAR", "I"},   {"/VAR", "/I"},   {"CODE", "TT"}, {"/CODE", "/TT"},
    {"KBD", "TT"},   {"/KBD", "/TT"},   {"SAMP", "TT"}, {"/SAMP", "/TT"}, {"INS", "U"},   {"/INS", "/U"},
};

// Rows by the upper-case first letter of their names (for a closing tag, the
// letter after its slash) and their length, gathered once: a lookup compares a name
// with the few rows that share its bucket.
class TagIndex {
  public:
    explicit TagIndex(std::span<const TagFamily> families) {
        for (const TagFamily family : families)
            for (const TagRow& row : family())
                add(row);
    }
    void add(const TagRow& row) { buckets_[bucketOf(row.name)].push_back(row); }
    // Adds the rows of `families` whose names have no row yet.
    void addMissing(std::span<const TagFamily> families) {
        for (const TagFamily family : families)
            for (const TagRow& row : family())
                if (find(row.name) == nullptr) add(row);
    }
    const TagRow* find(std::string_view name) const {
        for (const TagRow& row : buckets_[bucketOf(name)])
            if (row.name.size() == name.size() && equalsIgnoringCase(row.name, name)) return &row;
        return nullptr;
    }

  private:
    // The letter (after the slash of a closing tag) and the length pick the bucket.
    static std::size_t bucketOf(std::string_view name) {
        const bool closing = name.size() > 1 && name.front() == '/';
        const auto letter = static_cast<unsigned char>(upperAscii(closing ? name[1] : name.front()));
        return (letter * 16 + (name.size() & 15)) * 2 + (closing ? 1 : 0);
    }
    std::array<std::vector<TagRow>, 256 * 16 * 2> buckets_;
};

// The modern families' rows, every alias that leads to a row, and then the plain rows
// the modern reading keeps, so that one lookup finds a modern run's row.
TagIndex makeModernIndex() {
    TagIndex index(kModernTagFamilies);
    for (const TagAlias& alias : kModernTagAliases)
        if (const TagRow* row = findTag(alias.actsAs)) index.add(TagRow{alias.name, row->handler});
    index.addMissing(kTagFamilies);
    return index;
}

} // namespace

std::span<const TagFamily> tagFamilies() {
    return kTagFamilies;
}

std::span<const TagFamily> modernTagFamilies() {
    return kModernTagFamilies;
}

std::span<const TagAlias> modernTagAliases() {
    return kModernTagAliases;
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
    static const TagIndex index(kTagFamilies);
    return index.find(name);
}

const TagRow* findModernTag(std::string_view name) {
    if (name.empty()) return nullptr;
    static const TagIndex index = makeModernIndex();
    return index.find(name);
}

} // namespace quillon
