// The A tag: HREF links to panel numbers or launch links, NAME anchors as panels.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/link_scheme.h"
#include "conversion/tag_attributes.h"
#include "conversion/tag_handler.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillon {

int handleAnchorTag(ConversionState& state, std::string& tagText);
// The HREF part of an A tag: `hrefText` runs from the HREF keyword to the tag's end
// (no tag text, so it is read by the plain rules in either reading).
void handleHref(ConversionState& state, std::string_view hrefText);
// The /A tag; also used by P to close an open link.
int handleAnchorEnd(ConversionState& state, std::string& tagText);
void closeLink(ConversionState& state);

// What a hd link names: a panel by number, as "refid=" when it is headed with id=.
std::string panelNumber(int number, bool idHeading);
// The same for a whole page: the start page's panel by its name "doc".
std::string panelReference(const ConversionState& state, const PageName& page, int number, bool idHeading);

// The steps A and AREA share in reading an HREF value, each printing its message:
// false for a value that is missing or empty; the value split at its number sign, or
// none when its anchor part is cut off by the end of the tag.
bool hrefHasValue(ConversionState& state, const AttributeValue& href);
std::optional<ReferenceParts> splitHref(ConversionState& state, const AttributeValue& href);
// A value whose scheme is no launch link: the mail and unsupported-link warnings
// (`shown` is the value, `fromName` the attribute, as the page writes them).
void reportRefusedLink(ConversionState& state, LinkKind kind, std::string_view shown, std::string_view fromName);
// An IPF link left open would swallow every later heading of the book: it is ended
// with ":elink." (the page's end does this too).
void endOpenLink(ConversionState& state);

// The family's rows of the tag table.
std::span<const TagRow> anchorTags();

// With /MODERN: an anchor of the current page that starts no panel; its links land
// on the panel its place is in. `defineIdAnchor` takes the id of a tag's text.
void defineAnchorInPanel(ConversionState& state, std::string_view name);
void defineIdAnchor(ConversionState& state, const std::string& tagText);

} // namespace quillon
