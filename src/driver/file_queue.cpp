// The file queue.
#include "driver/file_queue.h"

#include "driver/separator_comment.h"
#include "host/paths.h"
#include "reading/end_of_document.h"
#include "reading/scanner.h"

namespace quillon {

namespace {

// A name whose file name part has a dot, and whose last dot is followed by anything
// but h or H. A dot in a directory name does not count.
bool isNotHtml(const std::string& name) {
    const std::size_t dot = lastDotInFileNamePart(name);
    if (dot == std::string::npos) return false;
    const char after = dot + 1 < name.size() ? name[dot + 1] : '\0';
    return after != 'h' && after != 'H';
}

// Opens the page of `entry`, retrying next to the referring page.
void openLinkedPage(ConversionState& state, const ReferenceEntry& entry) {
    state.currentInput = state.host.openText(entry.fileName());
    if (state.currentInput) return;
    const std::string referencingFile(entry.referencingFile());
    state.console.printf("ERROR: Cannot open  referenced file [%s] referenced from [%s]\n",
                         state.currentFileName.c_str(), referencingFile.c_str());
    const std::size_t slash = referencingFile.rfind(kSeparator);
    if (slash == std::string::npos) return;
    std::string retried = referencingFile.substr(0, slash + 1) + state.currentFileName;
    if (retried.size() > kMaxFileName) {
        state.console.printf("ERROR: Name too long, ignored [%.60s]\n", retried.c_str());
        return;
    }
    PageName page(state.host, std::move(retried));
    state.setCurrentPage(page);
    state.console.printf("Warning: Open retry with [%s]\n", state.currentFileName.c_str());
    state.currentInput = state.host.openText(state.currentFileName);
    if (!state.currentInput) {
        state.console.print("Retry failure....\n");
        return;
    }
    state.processedFiles.add(page);
    state.setCurrentPage(std::move(page));
    state.console.print("Retry successfull!\n");
}

} // namespace

void convertLinkedFiles(ConversionState& state) {
    state.currentInput.reset();
    ReferenceEntry* entry = nullptr;
    while (!state.outputFailed &&
           (entry = state.referenceList.nextPageToConvert(state.processedFiles, entry)) != nullptr) {
        PageName name = entry->pageName();
        state.processedFiles.add(name);
        state.referenceList.setFileName(*entry, name.spelling());
        runEndOfDocumentChecks(state);
        state.console.printf("%s\n", name.spelling().c_str());
        state.lineNumber = 0;
        state.setCurrentPage(std::move(name));
        state.currentInput.reset();
        if (isNotHtml(state.currentFileName)) {
            state.console.printf("ERROR:Referenced file [%s] is not an HTML file\n", state.currentFileName.c_str());
            continue;
        }
        openLinkedPage(state, *entry);
        writeSeparatorComment(state);
        scanDocument(state);
    }
    state.currentInput.reset();
}

MappedFile takeNextMappedFile(ConversionState& state) {
    if (!state.topicMap) return MappedFile::Exhausted;
    for (;;) {
        PageName* name = state.topicMap->nextMappedFile();
        if (name == nullptr) return MappedFile::Exhausted;
        if (state.processedFiles.contains(*name)) continue;
        state.processedFiles.add(*name);
        state.currentInput = state.host.openText(name->spelling());
        if (!state.currentInput) {
            state.console.printf("Cannot open input file from mapping [%s]\n", name->spelling().c_str());
            return MappedFile::Skipped;
        }
        runEndOfDocumentChecks(state);
        state.console.printf("%s\n", name->spelling().c_str());
        state.lineNumber = 0;
        state.setCurrentPage(*name);
        state.console.printf("----------------------------FILE FROM MAP-------[%s]\n", state.currentFileName.c_str());
        if (state.output != nullptr) writeSeparatorComment(state);
        return MappedFile::Opened;
    }
}

} // namespace quillon
