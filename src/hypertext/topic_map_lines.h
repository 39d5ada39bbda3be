// The lines of a topic map written for a book's contents: "#name file hN", one per
// page, in the form the map's reader takes back unchanged.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace quillon {

// Characters a written panel name keeps at most, its number among pages of one
// name included.
inline constexpr std::size_t kWrittenPanelNameLimit = 32;

// Panel names for pages, each made once from the page's path: its letters, digits
// and underscores in lower case, every run of other characters one underscore, the
// extension left out ("c-api/init.html" is c_api_init); "p" in front of a leading
// digit (the book's numbered panels are named by digits) and "page" for a path with
// none of them. A name taken already gets "_2", "_3" and so on; names compare
// ignoring case, as the map's reader and the IPF compiler compare them.
class PanelNames {
  public:
    std::string nameFor(std::string_view path);

  private:
    std::unordered_set<std::string> taken_;
};

// The file spec under which the map's reader finds the file `name`: the name itself,
// or, when the reader would take it for a topic number (one to four characters) or
// add ".HTM" to it (no dot at all), the name with "./" before its file name part.
// None when no spec holds the name: a blank ends a spec, a line end or another
// control character breaks its line, and the reader turns a backslash into a
// separator.
std::optional<std::string> fileSpecFor(std::string_view name);

// The entry line for a page (with its line end); none when its text is longer than
// the reader reads of a line at once.
std::optional<std::string> topicEntryLine(std::string_view panelName, std::string_view spec, int level);

// The comment line that stands for a page whose file name no spec holds, as
// "* name [file name] hN: ...", control characters, '%' and '#' of the name written
// %XX, so that no piece of it can be read as an entry.
std::string topicCommentLine(std::string_view panelName, std::string_view name, int level);

} // namespace quillon
