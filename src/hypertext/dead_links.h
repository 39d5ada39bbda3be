// The links left dead at the end of a run: every panel number that links were
// written with and that no heading received, and where such a link is pointed
// instead, the panel that holds its target's text. A heading numbered past what res=
// holds is named with id= by its number, so the links written with res= before it
// are pointed at it with refid= too.
#pragma once

#include "hypertext/panel_ref.h"
#include "hypertext/processed_file_list.h"
#include "hypertext/reference_list.h"

#include <string_view>
#include <unordered_map>

namespace quillon {

struct DeadLinks {
    // Panel number -> the panel its links are pointed at; a panel of no form when the
    // target page was never converted, so its links are written as their text.
    std::unordered_map<int, PanelRef> targets;

    bool empty() const { return targets.empty(); }
    // The target of the links written with `number`; none when they are not dead.
    const PanelRef* find(int number) const {
        const auto found = targets.find(number);
        return found == targets.end() ? nullptr : &found->second;
    }
};

// The dead numbers of the list. An anchor whose place was recorded (`anchorPanels`,
// by number) lands on that panel; another target in the start page (`startPageKey`,
// empty with a topic map) on its panel, doc; any other on the panel the processed
// list holds for its page, none for a page never read.
DeadLinks findDeadLinks(const ReferenceList& list, const ProcessedFileList& processed, std::string_view startPageKey,
                        const std::unordered_map<int, PanelRef>& anchorPanels = {});

} // namespace quillon
