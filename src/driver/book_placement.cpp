// Resolving the dead links and putting the book in place.
#include "driver/book_placement.h"

#include "conversion/ipf_writer.h"
#include "hypertext/dead_link_rewriter.h"
#include "hypertext/dead_links.h"
#include "messages/message_catalogue.h"

namespace quillon {

namespace {

struct LinkCounts {
    std::size_t repointed = 0;
    std::size_t writtenAsText = 0;
};

// Writes the final book into `out`, read from `book` with its dead links changed.
bool rewriteInto(ConversionState& state, const TemporaryFile& book, const DeadLinks& dead, OutputSink& out,
                 LinkCounts& counts) {
    std::unique_ptr<TextReader> reader = state.host.openText(book.path());
    if (!reader) return false;
    DeadLinkRewriter rewriter(dead, out);
    if (!reader->scanRaw([&](std::string_view block) { return rewriter.feed(block); }) || !rewriter.finish())
        return false;
    counts = {rewriter.repointed(), rewriter.writtenAsText()};
    return true;
}

bool placeRewritten(ConversionState& state, const TemporaryFile& book, const DeadLinks& dead, bool intoDevice,
                    LinkCounts& counts) {
    FileSystem& files = state.host;
    // A device or a pipe takes the book as it is written; it cannot be replaced.
    if (intoDevice) {
        std::unique_ptr<FileSink> device = files.createFile(state.outputName);
        return device && rewriteInto(state, book, dead, *device, counts) && device->close();
    }
    std::unique_ptr<TemporaryFile> final = files.createTemporaryBeside(state.outputName);
    return final && rewriteInto(state, book, dead, final->sink(), counts) && files.putInPlace(*final, state.outputName);
}

} // namespace

bool placeBook(ConversionState& state, TemporaryFile& book) {
    const DeadLinks dead =
        findDeadLinks(state.referenceList, state.processedFiles, state.startPage.key(), state.anchorPanels);
    LinkCounts counts;
    const bool intoDevice = state.host.isSpecialFile(state.outputName);
    const bool placed = dead.empty() && !intoDevice ? state.host.putInPlace(book, state.outputName)
                                                    : placeRewritten(state, book, dead, intoDevice, counts);
    if (!placed) {
        reportOutputFailure(state);
        return false;
    }
    state.counts.linksRepointed = counts.repointed;
    state.counts.linksWrittenAsText = counts.writtenAsText;
    // The modern reading's summary gives these counts with the others.
    if (!state.modern && (counts.repointed != 0 || counts.writtenAsText != 0))
        report(state.log, messages::kLinksResolved, shownCount(counts.repointed), shownCount(counts.writtenAsText));
    return true;
}

} // namespace quillon
