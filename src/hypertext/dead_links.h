// The links left dead at the end of a run: every panel number that links were
// written with and that no heading received, and where such a link is pointed
// instead, the panel that holds its target's text. A heading numbered past what res=
// holds is named with id= by its number, so the links written with res= before it
// are pointed at it with refid= too.
#pragma once

#include "hypertext/panel_ref.h"
#include "hypertext/processed_file_list.h"
#include "hypertext/reference_list.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quillon {

// Panel numbers with their targets, in a table indexed by number: the numbers of a
// run are the reference list's, given out one after another, and the book's links
// ask for them in no order.
class PanelTargets {
  public:
    PanelTargets() = default;
    PanelTargets(std::initializer_list<std::pair<int, PanelRef>> targets) {
        for (const auto& [number, target] : targets)
            emplace(number, target);
    }

    // Adds `number` unless it is there already, as a map's emplace does.
    void emplace(int number, PanelRef target) {
        if (number < 0 || count(number) != 0) return;
        const auto at = static_cast<std::size_t>(number);
        if (at >= targets_.size()) {
            targets_.resize(at + 1);
            held_.resize(at + 1, false);
        }
        targets_[at] = target;
        held_[at] = true;
        if (target.form == PanelRef::Form::Id && target.number == number) {
            if (at >= ownId_.size()) ownId_.resize(at + 1, false);
            ownId_[at] = true;
        }
        ++size_;
    }
    std::size_t count(int number) const {
        return number >= 0 && static_cast<std::size_t>(number) < held_.size() && held_[static_cast<std::size_t>(number)]
                   ? 1
                   : 0;
    }
    const PanelRef* find(int number) const {
        return count(number) != 0 ? &targets_[static_cast<std::size_t>(number)] : nullptr;
    }
    // The same by value. A heading named with id= for its own number, the target of
    // most dead numbers on a large site, is answered from the bits alone, which stay
    // in the cache where the targets do not.
    std::optional<PanelRef> target(int number) const {
        if (count(number) == 0) return std::nullopt;
        const auto at = static_cast<std::size_t>(number);
        if (at < ownId_.size() && ownId_[at]) return PanelRef::withId(number);
        return targets_[at];
    }
    // Room for the numbers below `end`, made at once.
    void reserve(int end) {
        if (end <= 0) return;
        targets_.reserve(static_cast<std::size_t>(end));
        held_.reserve(static_cast<std::size_t>(end));
        ownId_.reserve(static_cast<std::size_t>(end));
    }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

  private:
    std::vector<PanelRef> targets_;
    std::vector<bool> held_;
    std::vector<bool> ownId_; // the target is the number's own heading, named with id=
    std::size_t size_ = 0;
};

struct DeadLinks {
    // Panel number -> the panel its links are pointed at; a panel of no form when the
    // target page was never converted, so its links are written as their text.
    PanelTargets targets;

    bool empty() const { return targets.empty(); }
    // The target of the links written with `number`; none when they are not dead.
    const PanelRef* find(int number) const { return targets.find(number); }
    std::optional<PanelRef> target(int number) const { return targets.target(number); }
};

// The dead numbers of the list. An anchor whose place was recorded (`anchorPanels`,
// by number) lands on that panel; another target in the start page (`startPageKey`,
// empty with a topic map) on its panel, doc; any other on the panel the processed
// list holds for its page, none for a page never read.
DeadLinks findDeadLinks(const ReferenceList& list, const ProcessedFileList& processed, std::string_view startPageKey,
                        const std::unordered_map<int, PanelRef>& anchorPanels = {});

} // namespace quillon
