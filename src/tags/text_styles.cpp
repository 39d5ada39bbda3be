// The opening and closing tags of the recorded text styles, as their rows say.
#include "tags/text_styles.h"

#include "conversion/ipf_writer.h"
#include "tags/tag_support.h"

#include <array>
#include <utility>

namespace quillon {

namespace {

// Whether a tag acts at all here: inside a table an ignored one does nothing.
bool actsHere(const ConversionState& state, InTables rule) {
    return !(rule == InTables::Ignored && insideTable(state));
}

// A bold written by its own tag, not by a style of the table: a header cell's, a
// heading's inside a table or list, or that of a page's first heading of rank 3,
// whose font is bold text.
bool outerBoldOpen(const ConversionState& state) {
    const OpenHeading& heading = state.openHeading;
    return state.headerCellOpen || heading.form == OpenHeading::Form::Bold ||
           (heading.form == OpenHeading::Form::Font && heading.rank == 3);
}

} // namespace

void openTextStyle(ConversionState& state, std::size_t style, std::string& tagText) {
    const TextStyleRow& row = kTextStyles[style];
    if (!actsHere(state, row.opensInTables)) return;
    if (row.accepts != nullptr && !row.accepts(tagText, state.attributeReading())) return;
    if (!row.refusedWhileOpen.empty() && state.styles[textStyleIndex(row.refusedWhileOpen)].open) {
        reportAtLine(state, *row.refusal);
        return;
    }
    if (state.modern && state.styles[style].open) {
        ++state.styles[style].nested;
        return;
    }
    const bool withBold = state.modern && row.combinesWithBold && outerBoldOpen(state);
    // The combined texts are markup: they take no width in a table cell.
    if (withBold) {
        writeIpf(state, row.withBoldOpenText, true);
    } else {
        writeIpf(state, row.openText, row.openAsMarkup);
    }
    state.styles[style] = StyleMark{true, state.lineNumber, 0, withBold};
}

// A closing tag without its opening tag is reported where the row says so; either
// way the style is closed.
void closeTextStyle(ConversionState& state, std::size_t style) {
    const TextStyleRow& row = kTextStyles[style];
    if (!actsHere(state, row.closesInTables)) return;
    StyleMark& mark = state.styles[style];
    if (mark.open && mark.nested > 0) {
        --mark.nested;
        return;
    }
    if (mark.open) {
        if (!(row.closesInTables == InTables::MarkOnly && insideTable(state)))
            writeIpf(state, mark.withBold ? row.withBoldCloseText : row.closeText, mark.withBold || row.closeAsMarkup);
    } else if (row.strayClosing != nullptr) {
        reportAtLine(state, *row.strayClosing);
    }
    mark.open = false;
}

bool endBoldUnderStyles(ConversionState& state) {
    bool written = false;
    for (std::size_t style = 0; style < kTextStyles.size(); ++style) {
        StyleMark& mark = state.styles[style];
        if (!mark.open || !mark.withBold) continue;
        mark.withBold = false;
        writeIpf(state, kTextStyles[style].boldEndText, true);
        written = true;
    }
    return written;
}

void closeTextStylesAtPageEnd(ConversionState& state) {
    for (std::size_t style = 0; style < kTextStyles.size(); ++style) {
        const TextStyleRow& row = kTextStyles[style];
        if (!state.styles[style].open) continue;
        report(state.log, *row.leftOpen, state.currentFileName().c_str(), state.lineNumber, state.styles[style].line);
        if (row.resetsFont) writeIpf(state, kDefaultFont, true);
    }
    for (StyleMark& mark : state.styles)
        mark = StyleMark{};
}

namespace {

template <std::size_t... style> constexpr auto styleTagsOf(std::index_sequence<style...>) {
    return std::array<TagRow, 2 * sizeof...(style)>{{TagRow{kTextStyles[style].opening, handleStyleOpening<style>}...,
                                                     TagRow{kTextStyles[style].closing, handleStyleClosing<style>}...}};
}

constexpr auto kStyleTags = styleTagsOf(std::make_index_sequence<kTextStyles.size()>{});

} // namespace

std::span<const TagRow> textStyleTags() {
    return kStyleTags;
}

} // namespace quillon
