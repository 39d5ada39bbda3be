// End-of-document checks, run when a page ends and before the document trailer.
#include "reading/end_of_document.h"

#include "tags/anchors.h"
#include "tags/block_quotes.h"
#include "tags/lists.h"
#include "tags/nested_lists.h"
#include "tags/page_chrome.h"
#include "tags/table_tags.h"
#include "tags/text_blocks.h"
#include "tags/text_styles.h"

namespace quillon {

namespace {

using PageEndStep = void (*)(ConversionState& state);

// In the order the checks report and write. The nested lists and the last three
// find something open only in the modern reading; a PRE ends after the styles, whose
// fonts end inside it.
constexpr PageEndStep kPageEndSteps[] = {
    endOpenLink,
    closeListsAtPageEnd,
    closeNestedListsAtPageEnd,
    finishTableAtPageEnd,
    closeTextStylesAtPageEnd,
    closePreformattedAtPageEnd,
    closeBlockQuotesAtPageEnd,
    endPageChromeAtPageEnd,
};

} // namespace

void runEndOfDocumentChecks(ConversionState& state) {
    for (const PageEndStep step : kPageEndSteps)
        step(state);
}

} // namespace quillon
