// End-of-document checks, run when a page ends and before the document trailer.
#include "reading/end_of_document.h"

#include "conversion/ipf_writer.h"
#include "tags/anchors.h"
#include "tags/block_quotes.h"
#include "tags/lists.h"
#include "tags/nested_lists.h"
#include "tags/page_chrome.h"
#include "tags/section_panels.h"
#include "tags/table_tags.h"
#include "tags/text_blocks.h"
#include "tags/text_styles.h"

namespace quillon {

namespace {

using PageEndStep = void (*)(ConversionState& state);

// In the order the checks report and write. The first two, the nested lists and the
// last three find something open only in the modern reading (a start page that never
// gave its title, a heading); the lists of a table's cell end before the table is
// written and the lists around it after it; a PRE ends after the styles, whose fonts
// end inside it; last, what the page still has open in the book is closed.
constexpr PageEndStep kPageEndSteps[] = {
    writePendingDocHeadingWithFileName,
    closeHeadingAtPageEnd,
    endOpenLink,
    closeListsAtPageEnd,
    closeCellListsAtPageEnd,
    finishTableAtPageEnd,
    closeNestedListsAtPageEnd,
    closeTextStylesAtPageEnd,
    closePreformattedAtPageEnd,
    closeBlockQuotesAtPageEnd,
    endPageChromeAtPageEnd,
    endPageMarkup,
};

} // namespace

void runEndOfDocumentChecks(ConversionState& state) {
    for (const PageEndStep step : kPageEndSteps)
        step(state);
}

} // namespace quillon
