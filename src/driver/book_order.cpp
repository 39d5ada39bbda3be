// Converting a book in the order of its contents.
//
// The pages the contents names come in its order, at its levels. Every other page
// goes below the page whose lists (its own contents) name it, one level deeper: once
// a page is read, the pages its lists name that have no place yet follow it, in the
// order of its links, each followed in the same way by the pages its own lists name.
// The pages one page places are all claimed before the first of them is read, so
// that one of them linking to the next does not put that one below it. Links outside
// lists (cross-references in the text, navigation bars) place no page: the pages only
// they name come at the end of the book, below the start page, in the order they
// were first named, each followed by the pages its lists name.
//
// A page of the contents with pages of the contents below it places its lists'
// pages only when the pages below it are done, so that a page below it that names
// one takes it first: a part's own contents names the sections of its chapters,
// which belong below their chapter.
#include "driver/book_order.h"

#include "driver/file_queue.h"
#include "reading/scanner.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quillon {

namespace {

// Whether the book's contents names the page an entry names.
using NamedByContents = bool (*)(const ConversionState& state, const ReferenceEntry& entry);

class BookOrder {
  public:
    BookOrder(ConversionState& state, NamedByContents named) : state_(state), named_(named) {}

    // A page of the contents has been read at `level`, its links the entries from
    // `from` to the list's end; it stands at `contentsLevel` in the contents, and
    // `pagesBelow` says whether the contents' next page is below it.
    void contentsPageRead(std::size_t from, int contentsLevel, int level, bool pagesBelow) {
        const std::size_t to = state_.referenceList.size();
        if (pagesBelow)
            open_.push_back(OpenPage{from, to, contentsLevel, level});
        else
            placeBelow(from, to, level);
    }

    // The contents' next page stands at `contentsLevel`: the pages open at that level
    // or deeper have every page below them done, and their lists' pages follow, the
    // innermost page's first.
    void closeTo(int contentsLevel) {
        while (!open_.empty() && open_.back().contentsLevel >= contentsLevel && !state_.outputFailed) {
            const OpenPage page = open_.back();
            open_.pop_back();
            placeBelow(page.from, page.to, page.level);
        }
    }

    // The contents has ended: the pages still open are done, and the pages no list
    // placed follow below the start page.
    void finish() {
        closeTo(1);
        ReferenceEntry* entry = nullptr;
        while (!state_.outputFailed &&
               (entry = state_.referenceList.nextPageToConvert(state_.processedFiles, entry)) != nullptr) {
            const std::size_t from = state_.referenceList.size();
            convertLinkedPage(state_, *entry, 2);
            placeBelow(from, state_.referenceList.size(), state_.givenPageLevel);
        }
    }

  private:
    struct OpenPage {
        std::size_t from;
        std::size_t to;
        int contentsLevel;
        int level;
    };

    // The pages one page places, and the level they are given.
    struct Placing {
        std::vector<ReferenceEntry*> pages;
        std::size_t next;
        int level;
    };

    // Claims the pages that the links in lists among the entries from `from` to `to`
    // name, that have no place yet and that the contents does not name: the first
    // entry naming each.
    std::vector<ReferenceEntry*> claim(std::size_t from, std::size_t to) {
        std::vector<ReferenceEntry*> pages;
        ReferenceList& list = state_.referenceList;
        for (std::size_t position = from; position < to; ++position) {
            const ReferenceEntry& entry = list.at(position);
            if (!entry.inList() || entry.pageKey().empty() || named_(state_, entry)) continue;
            if (ReferenceEntry* first = list.takeUpPage(entry, state_.processedFiles)) pages.push_back(first);
        }
        return pages;
    }

    // Converts the pages the entries from `from` to `to` place below a page of
    // `level`, each followed by the pages it places.
    void placeBelow(std::size_t from, std::size_t to, int level) {
        std::vector<Placing>& placings = placings_;
        placings.clear();
        placings.push_back(Placing{claim(from, to), 0, level + 1});
        while (!placings.empty() && !state_.outputFailed) {
            Placing& placing = placings.back();
            if (placing.next == placing.pages.size()) {
                placings.pop_back();
                continue;
            }
            ReferenceEntry& entry = *placing.pages[placing.next++];
            const std::size_t first = state_.referenceList.size();
            convertLinkedPage(state_, entry, placing.level);
            placings.push_back(Placing{claim(first, state_.referenceList.size()), 0, state_.givenPageLevel + 1});
        }
    }

    ConversionState& state_;
    NamedByContents named_;
    // The pages of the contents whose pages below are not all done, outermost first.
    std::vector<OpenPage> open_;
    // The placings under way, kept from one page to the next.
    std::vector<Placing> placings_;
};

// A topic map's levels go to 9; the book's contents to kDeepestLevel.
int mapLevel(int headingLevel) {
    return std::min(headingLevel, kDeepestLevel);
}

} // namespace

void convertInContentsOrder(ConversionState& state) {
    BookOrder order(state,
                    [](const ConversionState&, const ReferenceEntry& entry) { return entry.namesContentsPage(); });
    const std::vector<ContentsItem>& items = state.contents.items();
    // The start page, read already, has every page of its contents below it.
    order.contentsPageRead(0, 1, 1, !items.empty());
    for (std::size_t at = 0; at < items.size() && !state.outputFailed; ++at) {
        const ContentsItem& item = items[at];
        order.closeTo(item.level);
        ReferenceEntry* entry = state.referenceList.takeUpPage(*item.entry, state.processedFiles);
        if (entry == nullptr) continue;
        const std::size_t from = state.referenceList.size();
        convertLinkedPage(state, *entry, item.level);
        const bool pagesBelow = at + 1 < items.size() && items[at + 1].level > item.level;
        order.contentsPageRead(from, item.level, state.givenPageLevel, pagesBelow);
    }
    order.finish();
    state.currentInput.reset();
}

void convertInMapOrder(ConversionState& state) {
    TopicMap& map = *state.topicMap;
    BookOrder order(state, [](const ConversionState& run, const ReferenceEntry& entry) {
        return run.topicMap->names(entry.pageKey());
    });
    for (;;) {
        const int contentsLevel = mapLevel(map.levelOfLastMapped());
        const std::size_t from = state.referenceList.size();
        scanDocument(state);
        state.currentInput.reset();
        const TopicEntry* next = map.entryAtCursor();
        order.contentsPageRead(from, contentsLevel, state.givenPageLevel,
                               next != nullptr && mapLevel(next->headingLevel) > contentsLevel);
        MappedFile taken = MappedFile::Exhausted;
        while (!state.outputFailed && (next = map.entryAtCursor()) != nullptr) {
            order.closeTo(mapLevel(next->headingLevel));
            taken = takeNextMappedFile(state);
            if (taken == MappedFile::Opened) break;
        }
        if (taken != MappedFile::Opened) break;
    }
    order.finish();
    state.currentInput.reset();
}

} // namespace quillon
