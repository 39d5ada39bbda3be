// Headings H1 to H3, paragraphs (P), line breaks (BR), centring (CENTER),
// preformatted text (PRE) and the horizontal rule (HR), with their closing tags; and
// the modern reading's rows: headings H4 to H6, a PRE that keeps its lines, and PRE
// and HR held in a list item after a nested list.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"
#include "tags/tag_support.h"

#include <span>
#include <string>

namespace quillon {

// The headings only change the font or highlighting of their text; panels come from
// titles and links.
inline constexpr FixedTag kHeading1Tag{{":font facename=Helv size=24x24.", "\n.br\n"}, kAsMarkup, kAlsoInTables};
inline constexpr FixedTag kHeading1EndTag{{"\n.br\n", ":font facename=Helv size=0x0."}, kAsMarkup, kAlsoInTables};
inline constexpr FixedTag kHeading2Tag{{":font facename=Helv size=18x18.", "\n.br\n"}, kAsMarkup, kAlsoInTables};
// Unlike /H1, /H2 writes document text: its line break is dropped after a line end.
inline constexpr FixedTag kHeading2EndTag{{"\n.br\n", ":font facename=Helv size=0x0."}, kAsText, kAlsoInTables};
inline constexpr FixedTag kHeading3Tag{{"\n.br\n", ":hp2."}, kAsText, kSkippedInTables};
inline constexpr FixedTag kHeading3EndTag{{":ehp2.", "\n.br\n"}, kAsText, kSkippedInTables};
// The modern reading's smaller headings continue the font sizes of H1 and H2, written
// as H1 writes them.
inline constexpr FixedTag kHeading4Tag{{":font facename=Helv size=14x14.", "\n.br\n"}, kAsMarkup, kAlsoInTables};
inline constexpr FixedTag kHeading5Tag{{":font facename=Helv size=12x12.", "\n.br\n"}, kAsMarkup, kAlsoInTables};
inline constexpr FixedTag kHeading6Tag{{":font facename=Helv size=10x10.", "\n.br\n"}, kAsMarkup, kAlsoInTables};
inline constexpr FixedTag kSmallHeadingEndTag{{"\n.br\n", ":font facename=Helv size=0x0."}, kAsMarkup, kAlsoInTables};
inline constexpr FixedTag kBreakTag{{"\n.br\n"}, kAsMarkup, kSkippedInTables};
// A line end, the control word and one blank; dropped after a line end.
inline constexpr FixedTag kCenterTag{{"\n.ce "}, kAsText, kAlsoInTables};
inline constexpr FixedTag kPreformattedTag{
    {":lines.\n", ":font facename=Courier size=13x8.\n"}, kAsMarkup, kAlsoInTables};
inline constexpr FixedTag kPreformattedEndTag{
    {":font facename=default size=0x0.\n", ":elines."}, kAsMarkup, kAlsoInTables};
// An empty block of lines with a font change inside it.
inline constexpr FixedTag kRuleTag{
    {":lines.\n", ":font facename=Courier size=13x8.\n", ":font facename=default size=0x0.\n", ":elines.\n"},
    kAsMarkup,
    kAlsoInTables};

inline constexpr TagHandler handleHeading1 = handleFixedTag<kHeading1Tag>;
inline constexpr TagHandler handleHeading1End = handleFixedTag<kHeading1EndTag>;
inline constexpr TagHandler handleHeading2 = handleFixedTag<kHeading2Tag>;
inline constexpr TagHandler handleHeading2End = handleFixedTag<kHeading2EndTag>;
inline constexpr TagHandler handleHeading3 = handleFixedTag<kHeading3Tag>;
inline constexpr TagHandler handleHeading3End = handleFixedTag<kHeading3EndTag>;
inline constexpr TagHandler handleHeading4 = handleFixedTag<kHeading4Tag>;
inline constexpr TagHandler handleHeading5 = handleFixedTag<kHeading5Tag>;
inline constexpr TagHandler handleHeading6 = handleFixedTag<kHeading6Tag>;
inline constexpr TagHandler handleSmallHeadingEnd = handleFixedTag<kSmallHeadingEndTag>;
inline constexpr TagHandler handleBreak = handleFixedTag<kBreakTag>;
inline constexpr TagHandler handleCenter = handleFixedTag<kCenterTag>;
inline constexpr TagHandler handlePreformatted = handleFixedTag<kPreformattedTag>;
inline constexpr TagHandler handlePreformattedEnd = handleFixedTag<kPreformattedEndTag>;
inline constexpr TagHandler handleRule = handleFixedTag<kRuleTag>;

// P: closes an open link first, so the paragraph mark never joins the link text;
// then, outside tables, writes the paragraph mark (":p."; with /MODERN, inside an
// unordered or ordered list, ":lp.": see paragraphMark; and after a term, whose
// empty description comes first: see endTermAtBlock).
int handleParagraph(ConversionState& state, std::string& tagText);
// /P
inline constexpr TagHandler handleParagraphEnd = handleRecognisedOnly;

// The modern PRE and /PRE write what PRE and /PRE write and count the blocks open:
// inside one the text is kept as written (see ConversionState::keepsLinesAsWritten).
int handleModernPreformatted(ConversionState& state, std::string& tagText);
int handleModernPreformattedEnd(ConversionState& state, std::string& tagText);

// The page ends: every modern PRE left open is closed as /PRE closes it, so that the
// next page is neither inside its lines nor kept as written.
void closePreformattedAtPageEnd(ConversionState& state);

// The family's rows of the tag table.
std::span<const TagRow> textBlockTags();
// The family's rows that the modern reading adds; its PRE, /PRE and HR take the place
// of the rows above (HR so that a rule after a list nested in an item is held in it:
// see startBlock).
std::span<const TagRow> modernTextBlockTags();

} // namespace quillon
