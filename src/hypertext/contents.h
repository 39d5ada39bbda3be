// The contents a start page holds in its nested lists of links: the pages they name,
// in the order they first name them, each with its level in the book. A list of
// entries and levels, never of pages; each page is marked in its reference list slot
// (ReferenceEntry::namesContentsPage).
#pragma once

#include "hypertext/reference_list.h"

#include <cstddef>
#include <vector>

namespace quillon {

// The deepest level of the book's contents (its headings go from 1 to 6).
inline constexpr int kDeepestLevel = 6;

struct ContentsItem {
    ReferenceEntry* entry; // the first entry that named the page
    int level;
};

class Contents {
  public:
    // A link in the lists, `depth` lists deep (1: a list no other holds), named the
    // page of `firstNaming`, the first entry that names it. A page first named at
    // depth d is at level d + 1 (the start page is level 1), at most one below the
    // page before it and at most kDeepestLevel; a page named again keeps its place.
    void note(ReferenceEntry& firstNaming, std::size_t depth);
    // Whether the lists nest: a page was named two lists deep or deeper. Contents
    // without nesting give the book no order of its own.
    bool nested() const { return nested_; }
    const std::vector<ContentsItem>& items() const { return items_; }

  private:
    std::vector<ContentsItem> items_;
    bool nested_ = false;
};

} // namespace quillon
