// The one record of a run: where reading stands, what the page has left open, the
// writer's memory, the lists of the run, and the host it reads and writes through.
// It is handed by reference to every operation; nothing lives in globals.
#pragma once

#include "characters/page_encoding.h"
#include "conversion/markup_balance.h"
#include "conversion/open_lists.h"
#include "conversion/tag_attributes.h"
#include "conversion/text_style_table.h"
#include "host/file_system.h"
#include "host/output_sink.h"
#include "host/site.h"
#include "host/text_reader.h"
#include "hypertext/contents.h"
#include "hypertext/page_identity.h"
#include "hypertext/panel_ref.h"
#include "hypertext/processed_file_list.h"
#include "hypertext/reference_list.h"
#include "hypertext/topic_map.h"
#include "messages/message_log.h"
#include "tables/table_builder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quillon {

constexpr std::size_t kMaxFileName = 259; // the current page's name
constexpr std::size_t kMaxPendingMapName = 51;

enum class DefinitionListState : std::int32_t {
    None = 0,
    Description = 100,
    Term = 150,
    HeadingTerm = 175,
    HeadingDescription = 180,
    Start = 200,
};

// A heading element of the modern reading, open from its tag to its closing tag:
// written in a heading font (the page's first heading), as bold text (in a table or
// list), or as a section's panel whose title is being collected.
struct ConversionState;

struct OpenHeading {
    // Bytes of a title collected at most: a heading left open that long (its closing
    // tag missing) is written then, and its text goes on as the panel's.
    static constexpr std::size_t kCollectedLimit = 1024;

    enum class Form : std::uint8_t { None, Font, Bold, Section };
    Form form = Form::None;
    int rank = 0;
    int level = 0;
    PanelRef panel;
    std::string title;
    // Writes the section's heading with the title collected so far.
    void (*writeNow)(ConversionState& state) = nullptr;
};

// What a run has made, for its summary: pages read, panel headings written, links to
// panels written (each link tag of the book, a picture's own link included) and those
// the end of the run changed, bitmaps made and pictures left without one.
struct RunCounts {
    std::size_t pagesConverted = 0;
    std::size_t panelsWritten = 0;
    std::size_t panelLinksWritten = 0;
    std::size_t linksRepointed = 0;
    std::size_t linksWrittenAsText = 0;
    std::size_t picturesConverted = 0;
    std::size_t picturesRefused = 0;
};

struct ConversionState {
    ConversionState(FileSystem& hostFiles, Console& messages) : host(hostFiles), log(messages) {
        log.followReading(currentPage.spelling(), lineNumber);
    }
    ConversionState(const ConversionState&) = delete;
    ConversionState& operator=(const ConversionState&) = delete;

    void setCurrentPage(PageName page) { currentPage = std::move(page); }
    // The current page's name as recorded, shown and opened.
    const std::string& currentFileName() const { return currentPage.spelling(); }
    // Whether `page` is the start page of a run without a topic map.
    bool isStartPage(const PageName& page) const {
        return !topicMap && !startPage.empty() && page.key() == startPage.key();
    }
    // Records a heading just written at `level`: the text after it is in its panel,
    // and a page's own heading is that page's panel. The anchors met before it stay
    // in the panels they were met in.
    void noteHeading(PanelRef panel, bool ofCurrentPage, int level) {
        // The book's bytes so far are read first: a panel they continue in comes first.
        markup.flush();
        recordHeading(panel, ofCurrentPage, level);
    }
    // The same for a heading the book's bytes have just been read to.
    void recordHeading(PanelRef panel, bool ofCurrentPage, int level) {
        ++counts.panelsWritten;
        lastPanel = panel;
        lastPanelLevel = level;
        anchorsAwaitingText.clear();
        anchorsAwaitingSince = textBytesWritten;
        if (ofCurrentPage) {
            processedFiles.setPanel(currentPage, panel);
            pageLevel = level;
        }
    }
    // Counts `links` links to panels just written; page chrome is not written.
    void notePanelLinksWritten(std::size_t links) {
        if (!inPageChrome()) counts.panelLinksWritten += links;
    }
    // Inside a modern PRE the text is kept as written: every line end stays and no
    // line is wrapped.
    bool keepsLinesAsWritten() const { return preformattedDepth > 0; }
    // The number the reference list's next entry takes, and an entry appended to it:
    // the book's bytes so far are read first, so that the panels they continue full
    // ones in have taken their numbers.
    int nextEntryNumber() {
        markup.flush();
        return referenceList.nextNumber();
    }
    ReferenceEntry& appendEntry(ReferenceEntry entry) {
        markup.flush();
        return referenceList.append(std::move(entry));
    }
    ReferenceEntry& appendEntry(ReferenceEntry entry, std::int32_t line) {
        markup.flush();
        return referenceList.append(std::move(entry), line);
    }
    // The current page is read from now on: its text continues the last heading's
    // panel until it writes a heading of its own.
    void notePageOpened() {
        markup.flush();
        processedFiles.setPanel(currentPage, lastPanel);
        pageLevel = lastPanelLevel;
        firstHeadingRank = 0;
    }

    // /MODERN: today's HTML tags are read too, and problem lines name their place.
    void setModern(bool on) {
        modern = on;
        log.nameProblemPlaces(on);
    }

    // How the current page's tags have their attributes read.
    AttributeReading attributeReading() const { return {modern, pageEncoding}; }

    // The host and where things go.
    FileSystem& host;
    // The pages, images and bitmaps of the run lie inside it (the whole file system
    // unless the run sets it).
    Site site;
    MessageLog log; // every message of the run goes through it
    RunCounts counts;
    // /MODERN: today's HTML tags are read too (the modern rows of the tag table);
    // without it the tag table is the one of every earlier run.
    bool modern = false;
    OutputSink* output = nullptr;
    // What the book has open, read from its bytes on their way to the output; a run
    // balances its book (tests of single steps see their writes as they are). The
    // panels the balance continues full ones in are recorded when it reads the bytes,
    // so what depends on the panel the book stands in reads them first (flush).
    MarkupBalance markup;
    std::unique_ptr<BalanceSink> balancedBook;
    std::string outputName;
    bool outputFailed = false; // the write error has been reported; the run ends

    // Reading position and input.
    std::int32_t lineNumber = 0;
    std::uint32_t outputColumn = 0;
    std::unique_ptr<TextReader> currentInput;
    // The current page, its name and key made once when it is taken up.
    PageName currentPage;
    // The start page of a run without a topic map (none with one): its panel is the
    // book's first heading, named "doc".
    PageName startPage;
    bool titleTextSuppressed = false;
    // A TITLE made a heading whose line its text is still writing, since this many
    // bytes of page text had been written.
    bool titleHeadingOpen = false;
    std::uint64_t titleTextFrom = 0;
    bool linkJustClosed = false;
    // The current page's encoding, and whether an invalid byte sequence was reported.
    PageEncoding pageEncoding = PageEncoding::PassThrough;
    bool invalidSequenceReported = false;

    // Writer memory: first character of the last text written outside table mode,
    // and the bytes of page text (not markup) written to the book.
    char lastLeadChar = 0;
    std::uint64_t textBytesWritten = 0;
    // The last byte written to the book.
    char lastByteWritten = '\n';
    // Reused by the scanner to write runs of page text in one piece.
    std::string textRun;

    // Hypertext links.
    bool linkOpen = false;
    ReferenceEntry* currentLinkEntry = nullptr;
    bool linkSuppressed = false;
    // The opening of the link written last (":link ..." with its period), which a
    // picture inside the link repeats for its own link, and whether it links a panel.
    std::string openLinkOpening;
    bool openLinkToPanel = false;
    // The panel of the heading written last, which the text written now belongs to.
    PanelRef lastPanel;
    // With /MODERN anchors start no panel: the panel each anchor's place is in, by the
    // anchor's number, where its links are pointed at the end of the run.
    std::unordered_map<int, PanelRef> anchorPanels;
    // The level of that heading, and of the current page's own panel.
    int lastPanelLevel = 1;
    int pageLevel = 1;
    // With /MODERN, the level the book's order gives the current page's heading (1
    // unless the start page's contents or the topic map give it one).
    int givenPageLevel = 1;
    // The anchors met since the last page text or heading (by number), which a
    // section heading that follows takes into its panel, and the text count then.
    std::vector<int> anchorsAwaitingText;
    std::uint64_t anchorsAwaitingSince = 0;

    // With /MODERN, headings: the rank of the page's first heading (0: none yet),
    // and the heading open now. A section heading's text is collected as its title
    // while tag handlers (tagHandlerDepth) write nothing into it.
    int firstHeadingRank = 0;
    OpenHeading openHeading;
    std::uint32_t tagHandlerDepth = 0;
    // With /MODERN the start page's heading waits for its TITLE, BODY or first text.
    bool docHeadingPending = false;

    // Open formatting constructs.
    std::uint32_t orderedListDepth = 0;
    std::uint32_t unorderedListDepth = 0;
    bool definitionListOpen = false;
    DefinitionListState definitionListState = DefinitionListState::None;
    // With /MODERN the lists are one stack instead of the counters above, and the
    // lists opened in the cell being collected are a stack of their own: the cell's
    // end closes them, and the lists around the table are out of their reach.
    OpenLists openLists;
    OpenLists cellLists;
    // With /MODERN, the innermost list's current item (or term, or description; or
    // the list itself before its first) holds no page text yet: a link now begins it.
    bool itemAwaitsText = false;
    // The item a table's cells stand in, outside their own lists: their text is
    // written in the page's current item where lines keep their lists, so a block
    // there after a list of the cells needs the item's holder too.
    OpenList cellsItem{ListKind::Unordered};
    // Whether any list is open, in either reading.
    bool insideList() const {
        return orderedListDepth > 0 || unorderedListDepth > 0 || definitionListOpen || !openLists.empty() ||
               !cellLists.empty();
    }
    std::unique_ptr<TableBuilder> currentTable;
    // With /MODERN, the current cell is a header cell whose bold is still open.
    bool headerCellOpen = false;
    StyleMarks styles; // one per row of the style table
    // Opened by the modern rows only: PRE blocks and BLOCKQUOTEs open now.
    std::uint32_t preformattedDepth = 0;
    std::uint32_t blockQuoteDepth = 0;

    // With /MODERN, the page chrome being left out (navigation bars): the tag that
    // opened it (empty: none) and how many more of that tag are open inside it.
    std::string_view chromeTag;
    std::uint32_t chromeNesting = 0;
    bool inPageChrome() const { return !chromeTag.empty(); }

    // Images.
    std::string pendingMapName;
    bool mapPending = false;
    // The image that announced the pending map has no bitmap, so the map's areas are
    // written as text links (areasAsTextLinks, from its MAP to its /MAP).
    bool pendingMapWithoutPicture = false;
    bool areasAsTextLinks = false;

    // Lists and files of the run.
    ReferenceList referenceList;
    ProcessedFileList processedFiles;
    std::unique_ptr<TopicMap> topicMap;
    // With /MODERN, the start page's contents, noted while it is read (readingContents).
    Contents contents;
    bool readingContents = false;
};

} // namespace quillon
