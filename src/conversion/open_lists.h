// The lists open now in the modern reading, innermost last: any list nests in any
// other, to any depth.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillon {

enum class ListKind : std::uint8_t { Unordered, Ordered, Definition };
inline constexpr std::size_t kListKinds = 3;

// Where an open definition list stands; unordered and ordered lists stay BeforeTerm.
enum class DefinitionPlace : std::uint8_t { BeforeTerm, AfterTerm, AfterDescription };

struct OpenList {
    ListKind kind;
    DefinitionPlace place = DefinitionPlace::BeforeTerm;
    // Unordered and ordered lists: the IPF compiler reads the list's own level here,
    // outside its items (before the first item, and after a list nested in an item),
    // where it takes no block (no lines, table or paragraph); and whether a simple
    // list that holds the rest of the item is open.
    bool outsideItem = true;
    bool blockHolderOpen = false;
    // The items met so far.
    std::uint32_t items = 0;
};

// The stack, with a count of its lists by kind, so a closing tag whose kind is not
// open costs nothing and one that is costs the lists it closes.
class OpenLists {
  public:
    bool empty() const { return lists_.empty(); }
    std::size_t depth() const { return lists_.size(); }
    bool holds(ListKind kind) const { return counts_[index(kind)] > 0; }
    // The innermost open list, none when no list is open.
    OpenList* innermost() { return lists_.empty() ? nullptr : &lists_.back(); }
    const OpenList* innermost() const { return lists_.empty() ? nullptr : &lists_.back(); }

    void open(ListKind kind) {
        lists_.push_back(OpenList{kind});
        ++counts_[index(kind)];
    }
    // Ends the innermost list; there is one.
    void closeInnermost() {
        --counts_[index(lists_.back().kind)];
        lists_.pop_back();
    }

  private:
    static std::size_t index(ListKind kind) { return static_cast<std::size_t>(kind); }

    std::vector<OpenList> lists_;
    std::array<std::size_t, kListKinds> counts_{};
};

} // namespace quillon
