// The main run.
#include "driver/main_run.h"

#include "conversion/conversion_state.h"
#include "conversion/ipf_writer.h"
#include "driver/book_placement.h"
#include "driver/command_line.h"
#include "driver/file_queue.h"
#include "driver/run_summary.h"
#include "driver/separator_comment.h"
#include "host/paths.h"
#include "host/site.h"
#include "messages/message_catalogue.h"
#include "reading/end_of_document.h"
#include "reading/scanner.h"
#include "tags/table_tags.h"

namespace quillon {

namespace {

// The site: the directory /SITE: names, else the directory of the start page or of
// the topic map. None when /SITE: names no directory.
std::optional<Site> siteOf(FileSystem& files, const CommandLine& names) {
    if (!names.siteDirectory.empty()) {
        const std::optional<std::string> real = files.realPath(names.siteDirectory);
        if (!real || !files.isDirectory(*real)) return std::nullopt;
        return Site(*real);
    }
    const std::string& first = names.mapName.empty() ? names.inputName : names.mapName;
    const std::string directory = first.substr(0, fileNamePartStart(first));
    const std::optional<std::string> real = files.realPath(directory.empty() ? "." : directory);
    // A directory that cannot be found holds no start page or map either, which their
    // open reports.
    return real ? Site(*real) : Site();
}

// Ends the book and puts it in place, and in the modern reading sums the run up; a
// run that failed to write leaves the output as it was (the temporary book is
// removed with `book`) and prints no summary.
int finishRun(ConversionState& state, TemporaryFile& book) {
    if (!state.outputFailed) {
        runEndOfDocumentChecks(state);
        writeIpf(state, ":euserdoc.\n", false);
        finishBookMarkup(state);
    } else {
        // The run ends at a failed write: a table still being collected is dropped.
        finishTable(state, TableEnd::Dropped);
    }
    state.topicMap.reset();
    state.output = nullptr;
    if (!book.close()) reportOutputFailure(state);
    if (state.outputFailed) return kRunFailed;
    // Every page, image and bitmap of the run is known now: when the output is one of
    // them, the book does not take its place.
    if (state.host.outputIsAnInput()) {
        report(state.log, messages::kOutputIsAnInput, state.outputName.c_str());
        return kRunFailed;
    }
    if (!placeBook(state, book)) return kRunFailed;
    if (state.modern) printRunSummary(state);
    return 0;
}

} // namespace

int runConversion(std::span<const std::string> arguments, FileSystem& files, Console& console) {
    CommandLine names;
    switch (parseCommandLine(arguments, names, console, files.startDirectory())) {
    case ParseOutcome::Refused:
        return kRunFailed;
    case ParseOutcome::HelpShown:
    case ParseOutcome::VersionShown:
        return 0;
    case ParseOutcome::Accepted:
        break;
    }

    const std::optional<Site> site = siteOf(files, names);
    if (!site) {
        printUsage(console);
        return kRunFailed;
    }
    // No file the run reads may be the output it writes.
    files.watchOutput(names.outputName);

    ConversionState state(files, console);
    state.setModern(names.modern);
    state.site = *site;

    if (!names.mapName.empty()) {
        if (!files.exists(names.mapName)) {
            report(state.log, messages::kCannotLoadTopicMap, names.mapName.c_str());
            return kRunFailed;
        }
        state.topicMap = std::make_unique<TopicMap>(files);
        state.topicMap->readTopicMap(files, &names.mapName, state.log);
        MappedFile first = takeNextMappedFile(state);
        while (first == MappedFile::Skipped)
            first = takeNextMappedFile(state);
        if (first == MappedFile::Exhausted) {
            report(state.log, messages::kNoFileFromMap);
            return kRunFailed;
        }
    } else {
        state.currentInput = files.openText(names.inputName);
        if (!state.currentInput) {
            report(state.log, messages::kCannotOpenInput, names.inputName.c_str());
            return kRunFailed;
        }
        PageName start(files, names.inputName);
        state.processedFiles.add(start);
        state.startPage = start;
        state.setCurrentPage(std::move(start));
    }

    // The start page or the topic map and its first page are read: an output that is
    // one of them is refused before anything is made. The files found later are
    // checked at the end.
    if (files.outputIsAnInput()) {
        report(state.log, messages::kOutputIsAnInput, names.outputName.c_str());
        return kRunFailed;
    }
    // The book is written beside the output and takes its place when complete.
    std::unique_ptr<TemporaryFile> book = files.createTemporaryBeside(names.outputName);
    if (!book) {
        report(state.log, messages::kCannotCreateOutput, names.outputName.c_str());
        return kRunFailed;
    }
    state.output = &book->sink();
    balanceBook(state);
    state.outputName = names.outputName;

    state.lineNumber = 0;
    writeSeparatorComment(state);
    writeIpf(state, ":userdoc.\n", false);
    // Sections go down to level 6; the contents show every level, and the compiler
    // finds the panels of the levels it shows only.
    if (state.modern) writeIpf(state, ":docprof toc=123456.\n", false);
    if (!state.topicMap) {
        // The modern reading titles the start page's heading with the page's title,
        // so the heading waits for it.
        if (state.modern)
            state.docHeadingPending = true;
        else
            writeIpf(state, ":h1 name=doc.doc\n", false);
        state.noteHeading(PanelRef::doc(), true, 1);
    }

    while (!state.outputFailed) {
        scanDocument(state);
        state.currentInput.reset();
        convertLinkedFiles(state);
        MappedFile next = takeNextMappedFile(state);
        while (next == MappedFile::Skipped)
            next = takeNextMappedFile(state);
        if (next == MappedFile::Exhausted) break;
    }
    return finishRun(state, *book);
}

} // namespace quillon
