// The file queue.
#include "driver/file_queue.h"

#include "driver/separator_comment.h"
#include "host/paths.h"
#include "messages/message_catalogue.h"
#include "reading/end_of_document.h"
#include "reading/scanner.h"

#include <algorithm>

namespace quillon {

namespace {

// The problems of a page a link names, before it is read, are met at the link: the
// page that holds it and, when known, its line.
MessageLog::ProblemsMetAt atTheLink(ConversionState& state, const ReferenceEntry& entry) {
    return {state.log, std::string(entry.referencingFile()), state.referenceList.lineOfFirstNaming(entry)};
}

// A page outside the site is refused at the link that first named it, and never read:
// its links are written as text. False for such a page.
bool insideTheSite(ConversionState& state, const ReferenceEntry& entry) {
    if (state.site.holds(state.host, state.currentFileName())) return true;
    const std::string referencingFile(entry.referencingFile());
    report(state.log, messages::kPageOutsideSite, referencingFile.c_str(),
           state.referenceList.lineOfFirstNaming(entry).value_or(0), state.currentFileName().c_str());
    return false;
}

// Opens the page of `entry`, retrying next to the referring page.
void openLinkedPage(ConversionState& state, const ReferenceEntry& entry) {
    state.currentInput = state.host.openText(entry.fileName());
    if (state.currentInput) {
        state.notePageOpened();
        return;
    }
    const std::string referencingFile(entry.referencingFile());
    const MessageLog::ProblemsMetAt place = atTheLink(state, entry);
    report(state.log, messages::kCannotOpenReferenced, state.currentFileName().c_str(), referencingFile.c_str());
    const std::size_t slash = referencingFile.rfind(kSeparator);
    if (slash == std::string::npos) return;
    std::string retried = referencingFile.substr(0, slash + 1) + state.currentFileName();
    if (retried.size() > kMaxFileName) {
        report(state.log, messages::kNameTooLong, retried.c_str());
        return;
    }
    state.setCurrentPage(PageName(state.host, std::move(retried)));
    report(state.log, messages::kOpenRetry, state.currentFileName().c_str());
    if (!insideTheSite(state, entry)) return;
    state.currentInput = state.host.openText(state.currentFileName());
    if (!state.currentInput) {
        report(state.log, messages::kRetryFailed);
        return;
    }
    // Recorded, the current page's name is in upper case from now on.
    state.processedFiles.add(state.currentPage);
    state.notePageOpened();
    report(state.log, messages::kRetrySucceeded);
}

} // namespace

void givePageLevel(ConversionState& state, int wanted) {
    const int highest = state.counts.panelsWritten == 0 ? 1 : state.lastPanelLevel + 1;
    state.givenPageLevel = std::min({wanted, highest, kDeepestLevel});
}

void convertLinkedPage(ConversionState& state, ReferenceEntry& entry, int wantedLevel) {
    PageName name = entry.pageName();
    state.processedFiles.add(name);
    state.referenceList.setFileName(entry, name.spelling());
    runEndOfDocumentChecks(state);
    givePageLevel(state, wantedLevel);
    report(state.log, messages::kPageTakenUp, name.spelling().c_str());
    state.lineNumber = 0;
    state.setCurrentPage(std::move(name));
    state.currentInput.reset();
    if (hasNonHtmlExtension(state.currentFileName())) {
        const MessageLog::ProblemsMetAt place = atTheLink(state, entry);
        report(state.log, messages::kNotAnHtmlFile, state.currentFileName().c_str());
        return;
    }
    if (!insideTheSite(state, entry)) return;
    openLinkedPage(state, entry);
    writeSeparatorComment(state);
    scanDocument(state);
}

void convertLinkedFiles(ConversionState& state) {
    state.currentInput.reset();
    ReferenceEntry* entry = nullptr;
    while (!state.outputFailed &&
           (entry = state.referenceList.nextPageToConvert(state.processedFiles, entry)) != nullptr)
        convertLinkedPage(state, *entry, 1);
    state.currentInput.reset();
}

MappedFile takeNextMappedFile(ConversionState& state) {
    if (!state.topicMap) return MappedFile::Exhausted;
    PageName* name = state.topicMap->nextMappedFile();
    if (name == nullptr) return MappedFile::Exhausted;
    if (state.processedFiles.contains(*name)) return MappedFile::Skipped;
    state.processedFiles.add(*name);
    // Outside the site it is refused at its line of the map, and never read.
    if (!state.site.holds(state.host, name->spelling())) {
        report(state.log, messages::kPageOutsideSite, state.topicMap->fileName().c_str(),
               state.topicMap->lineOfLastMapped(), name->spelling().c_str());
        return MappedFile::Skipped;
    }
    state.currentInput = state.host.openText(name->spelling());
    if (!state.currentInput) {
        const MessageLog::ProblemsMetAt place(state.log, state.topicMap->fileName(),
                                              state.topicMap->lineOfLastMapped());
        report(state.log, messages::kCannotOpenMapped, name->spelling().c_str());
        return MappedFile::Skipped;
    }
    runEndOfDocumentChecks(state);
    givePageLevel(state, state.topicMap->levelOfLastMapped());
    report(state.log, messages::kPageTakenUp, name->spelling().c_str());
    state.lineNumber = 0;
    state.setCurrentPage(*name);
    report(state.log, messages::kFileFromMap, state.currentFileName().c_str());
    state.notePageOpened();
    if (state.output != nullptr) writeSeparatorComment(state);
    return MappedFile::Opened;
}

} // namespace quillon
