// End-of-document checks, run when a page ends and before the document trailer.
#include "reading/end_of_document.h"

#include "tags/anchors.h"
#include "tags/lists.h"
#include "tags/table_tags.h"
#include "tags/text_styles.h"

namespace quillon {

namespace {

using PageEndStep = void (*)(ConversionState& state);

// In the order the checks report and write.
constexpr PageEndStep kPageEndSteps[] = {
    endOpenLink,
    closeListsAtPageEnd,
    finishTableAtPageEnd,
    closeTextStylesAtPageEnd,
};

} // namespace

void runEndOfDocumentChecks(ConversionState& state) {
    for (const PageEndStep step : kPageEndSteps)
        step(state);
}

} // namespace quillon
