// The main run.
#include "driver/main_run.h"

#include "conversion/conversion_state.h"
#include "conversion/ipf_writer.h"
#include "driver/book_order.h"
#include "driver/book_placement.h"
#include "driver/command_line.h"
#include "driver/file_queue.h"
#include "driver/map_writing.h"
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

// Writes the book's beginning: the start page's or first mapped page's separator,
// the document's tags and, without a topic map, the start page's heading.
void beginBook(ConversionState& state) {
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
}

// Reads the start page, noting its contents with the modern reading.
void readStartPage(ConversionState& state) {
    state.readingContents = state.modern;
    scanDocument(state);
    state.readingContents = false;
    state.currentInput.reset();
}

// /MAKEMAP: reads the start page as a run would, into no book, and writes its
// contents as a topic map (into `map`, beside it) instead of converting the pages.
int makeContentsMap(ConversionState& state, const CommandLine& names, TemporaryFile& map) {
    DiscardingSink noBook;
    state.output = &noBook;
    state.outputName = names.makeMapName;
    beginBook(state);
    readStartPage(state);
    runEndOfDocumentChecks(state);
    state.output = nullptr;
    if (!writeContentsMap(state, names.inputName, map, names.makeMapName)) return kRunFailed;
    printRunSummary(state);
    return 0;
}

// Converts the pages after the first: in the order of the start page's contents
// when they nest (modern reading), else in the order their links name them; with a
// topic map in map order.
void convertBook(ConversionState& state) {
    if (!state.topicMap) {
        readStartPage(state);
        if (state.modern && state.contents.nested())
            convertInContentsOrder(state);
        else
            convertLinkedFiles(state);
        return;
    }
    if (state.modern) {
        convertInMapOrder(state);
        return;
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
    // No file the run reads may be the output it writes: the book, or the topic map
    // /MAKEMAP writes instead.
    const bool makesMap = !names.makeMapName.empty();
    const std::string& output = makesMap ? names.makeMapName : names.outputName;
    files.watchOutput(output);

    ConversionState state(files, console);
    // The contents' lists nest in the modern reading only.
    state.setModern(names.modern || makesMap);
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
        report(state.log, messages::kOutputIsAnInput, output.c_str());
        return kRunFailed;
    }
    // The book (or the map) is written beside the output and takes its place when
    // complete.
    std::unique_ptr<TemporaryFile> book = files.createTemporaryBeside(output);
    if (!book) {
        report(state.log, messages::kCannotCreateOutput, output.c_str());
        return kRunFailed;
    }
    if (makesMap) return makeContentsMap(state, names, *book);
    state.output = &book->sink();
    balanceBook(state);
    state.outputName = names.outputName;

    beginBook(state);
    convertBook(state);
    return finishRun(state, *book);
}

} // namespace quillon
