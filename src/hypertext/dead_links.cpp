// Finding the dead links of a run.
#include "hypertext/dead_links.h"

#include <vector>

namespace quillon {

DeadLinks findDeadLinks(const ReferenceList& list, const ProcessedFileList& processed, std::string_view startPageKey,
                        const std::unordered_map<int, PanelRef>& anchorPanels) {
    // Every number an entry holds was given out by the list, so it lies below the
    // list's next number.
    const auto slots = static_cast<std::size_t>(list.nextNumber() - kFirstPanelNumber);
    std::vector<bool> headed(slots, false);
    list.forEachEntry([&](const ReferenceEntry& entry) {
        if (entry.handled()) headed[static_cast<std::size_t>(entry.number() - kFirstPanelNumber)] = true;
    });
    // The entries that share a number name one target; the first of them decides.
    DeadLinks dead;
    dead.targets.reserve(list.nextNumber());
    list.forEachEntry([&](const ReferenceEntry& entry) {
        const auto slot = static_cast<std::size_t>(entry.number() - kFirstPanelNumber);
        if (dead.targets.count(entry.number()) != 0) return;
        // A heading past the numbers res= holds is named with id=: the links written
        // before it was get refid= (its own number, which is not a repointing).
        if (headed[slot]) {
            if (entry.number() > kMaxResNumber) dead.targets.emplace(entry.number(), PanelRef::withId(entry.number()));
            return;
        }
        if (const auto placed = anchorPanels.find(entry.number()); placed != anchorPanels.end()) {
            dead.targets.emplace(entry.number(), placed->second);
            return;
        }
        const std::string_view page = entry.pageKey();
        const PanelRef target =
            !startPageKey.empty() && page == startPageKey ? PanelRef::doc() : processed.panelOfKey(page);
        dead.targets.emplace(entry.number(), target);
    });
    return dead;
}

} // namespace quillon
