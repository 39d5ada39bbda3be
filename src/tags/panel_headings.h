// Panel headings: a page's IPF heading, made at its first TITLE or BODY tag, with
// the number that links to the page use or the name the topic map gives it.
#pragma once

#include "conversion/conversion_state.h"
#include "conversion/tag_handler.h"

#include <span>
#include <string>

namespace quillon {

// The comment block that records which page made a heading and which page linked to
// it, the names' control bytes written %XX.
void writePanelComment(ConversionState& state, const ReferenceEntry& entry);

int headingFromTitle(ConversionState& state, std::string& tagText);
int handleTitleEnd(ConversionState& state, std::string& tagText);
int handleBody(ConversionState& state, std::string& tagText);
int handleHtml(ConversionState& state, std::string& tagText);

// The heading from the reference that named the page (BODY).
void headingFromBody(ConversionState& state);

// The family's rows of the tag table.
std::span<const TagRow> panelHeadingTags();

} // namespace quillon
