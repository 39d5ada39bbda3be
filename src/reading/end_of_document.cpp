// End-of-document checks, run when a page ends and before the document trailer.
#include "reading/end_of_document.h"

#include "tags/anchors.h"
#include "tags/block_quotes.h"
#include "tags/lists.h"
#include "tags/table_tags.h"
#include "tags/text_styles.h"

namespace quillon {

namespace {

using PageEndStep = void (*)(ConversionState& state);

// In the order the checks report and write. The last finds something open only in
// the modern reading.
constexpr PageEndStep kPageEndSteps[] = {
    endOpenLink, closeListsAtPageEnd, finishTableAtPageEnd, closeTextStylesAtPageEnd, closeBlockQuotesAtPageEnd,
};

} // namespace

void runEndOfDocumentChecks(ConversionState& state) {
    for (const PageEndStep step : kPageEndSteps)
        step(state);
}

} // namespace quillon
