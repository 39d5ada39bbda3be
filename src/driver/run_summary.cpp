// The run's summary.
#include "driver/run_summary.h"

#include "messages/message_catalogue.h"

namespace quillon {

namespace {

// Turns the counts gathered during the run into console lines, the problems by kind last. The
// warnings share one line built in pieces: the first kind that occurred opens it, later ones
// continue it and a closing text ends it, while a run without problems gets a text of its own.
void printWarnings(MessageLog& log) {
    bool any = false;
    for (std::size_t kind = 0; kind < kProblemKindCount; ++kind) {
        const std::size_t count = log.problems(static_cast<MessageKind>(kFirstProblemKind + kind));
        if (count == 0) continue;
        report(log, any ? messages::kSummaryMoreWarnings : messages::kSummaryFirstWarnings,
               messages::kProblemKindNames[kind], shownCount(count));
        any = true;
    }
    report(log, any ? messages::kSummaryLineEnd : messages::kSummaryNoWarnings);
}

} // namespace

void printRunSummary(ConversionState& state) {
    const RunCounts& counts = state.counts;
    const std::size_t changed = counts.linksRepointed + counts.linksWrittenAsText;
    // The counts are unsigned, so the test keeps the subtraction from wrapping round: 10 written
    // with 3 changed gives 7, 2 written with 3 changed gives 0.
    const std::size_t resolved = counts.panelLinksWritten > changed ? counts.panelLinksWritten - changed : 0;
    MessageLog& log = state.log;
    report(log, messages::kSummaryPages, shownCount(counts.pagesConverted), shownCount(counts.panelsWritten));
    report(log, messages::kSummaryLinks, shownCount(resolved), shownCount(counts.linksRepointed),
           shownCount(counts.linksWrittenAsText));
    report(log, messages::kSummaryPictures, shownCount(counts.picturesConverted), shownCount(counts.picturesRefused));
    printWarnings(log);
}

} // namespace quillon
