// The A tag: HREF links to panel numbers or launch links, NAME anchors as panels.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <span>
#include <string>
#include <string_view>

namespace quillon {

int handleAnchorTag(ConversionState& state, std::string& tagText);
// The HREF part of an A tag: `hrefText` runs from the HREF keyword to the tag's end.
void handleHref(ConversionState& state, std::string_view hrefText);
// The /A tag; also used by P to close an open link.
int handleAnchorEnd(ConversionState& state, std::string& tagText);
void closeLink(ConversionState& state);

// What a hd link to a whole page names: the start page's panel by its name "doc";
// another page's panel by number, as "refid=" when the page is headed with id=.
std::string panelReference(const ConversionState& state, const PageName& page, int number, bool idHeading);
// An IPF link left open would swallow every later heading of the book: it is ended
// with ":elink." (the page's end does this too).
void endOpenLink(ConversionState& state);

// The family's rows of the tag table.
std::span<const TagRow> anchorTags();

} // namespace quillon
