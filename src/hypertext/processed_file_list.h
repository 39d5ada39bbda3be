// The pages already taken up, by identity, each with a flag for its written panel
// heading and, once it was read, the panel that holds its text. Two names are the
// same page when their keys are.
#pragma once

#include <cstddef>
#include <string_view>

#include "hypertext/flat_index.h"
#include "hypertext/page_identity.h"
#include "hypertext/panel_ref.h"

namespace quillon {

class ProcessedFileList {
  public:
    ProcessedFileList() = default;
    ProcessedFileList(const ProcessedFileList&) = delete;
    ProcessedFileList& operator=(const ProcessedFileList&) = delete;

    // Records a page; turns the caller's spelling to upper case, the form in which a
    // page taken up is shown and opened.
    void add(PageName& name);
    bool contains(const PageName& name) const { return containsKey(name.key()); }
    // The same for a key alone (as a reference list's page slot holds it).
    bool containsKey(std::string_view key) const { return !key.empty() && index_.find(key) != nullptr; }
    bool isHeadingWritten(const PageName& name) const;
    bool markHeadingWritten(const PageName& name);
    // The panel that holds the page's text: its own heading once it wrote one, else
    // the panel its text continues; none for a page that was never read.
    void setPanel(const PageName& name, PanelRef panel);
    PanelRef panelOfKey(std::string_view key) const;
    // Pages recorded, a page recorded under two names counting twice.
    std::size_t size() const { return added_; }

  private:
    struct PageRecord {
        bool headingWritten = false;
        PanelRef panel;
    };

    // Key -> the page's record.
    FlatIndex<PageRecord> index_;
    std::size_t added_ = 0;
};

} // namespace quillon
