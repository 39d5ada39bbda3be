// Reading and parsing the topic map file.
#include "hypertext/topic_map.h"

#include "host/paths.h"
#include "host/text_case.h"
#include "messages/message_catalogue.h"

#include <algorithm>

namespace quillon {

namespace {

// A line end is left out on purpose, so a name scan runs through it and a line that stops after
// its name can be told apart.
bool isBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}
bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Letters, digits and underscores: a panel name of anything else could end the IPF
// heading tag that carries it.
bool isPanelNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A topic number of one to four characters is widened to uniNNNNN.htm.
std::string fileNameFromSpec(std::string_view spec) {
    // The pattern is picked by length so the digits come to five: "12" takes "uni000" and gives
    // uni00012.htm.
    static constexpr const char* kTopicPatterns[] = {"uni0000", "uni000", "uni00", "uni0"};
    if (spec.size() >= 1 && spec.size() <= 4)
        return std::string(kTopicPatterns[spec.size() - 1]) + std::string(spec) + ".htm";
    std::string name(spec);
    if (name.find('.') == std::string::npos) name += ".HTM";
    return name;
}

// The level from the text after the file spec: the first 'h' (else the first 'H')
// followed by a digit from 1 to 9.
int levelFrom(std::string_view rest) {
    // Only one letter is tried, and a lower case one wins wherever it stands: "H3 h2" gives 2,
    // while "chapter h2" stops at the h of "chapter" and gives 1.
    std::size_t at = rest.find('h');
    if (at == std::string_view::npos) at = rest.find('H');
    if (at == std::string_view::npos || at + 1 >= rest.size()) return 1;
    const char digit = rest[at + 1];
    return (digit >= '1' && digit <= '9') ? digit - '0' : 1;
}

} // namespace

void TopicMap::readTopicMap(FileSystem& files, const std::string* mapName, MessageLog& log) {
    if (mapName == nullptr) return;
    fileName_ = *mapName;
    auto input = files.openText(*mapName);
    if (!input) {
        report(log, messages::kCannotOpenMappings, mapName->c_str());
        return;
    }
    std::string line;
    readingLine_ = 0;
    const auto parse = [&] {
        const MessageLog::ProblemsMetAt place(log, *mapName, readingLine_);
        parseTopicLine(line, log);
    };
    for (int c = input->get();; c = input->get()) {
        if (c == TextReader::kEnd) {
            // A last line without a line end is still parsed.
            if (!line.empty()) parse();
            break;
        }
        line += static_cast<char>(c);
        // A longer line is parsed in pieces of 254 characters, and a later piece counts as an
        // entry only if it starts with '#'. The counter moves only at a line end, so all pieces of
        // a line share its number.
        if (c == '\n' || line.size() == kTopicLineReadLimit) {
            parse();
            if (c == '\n') ++readingLine_;
            line.clear();
        }
    }
}

void TopicMap::parseTopicLine(std::string_view line, MessageLog& log) {
    if (line.empty() || line.front() != '#') return;
    std::size_t pos = 1;
    while (pos < line.size() && isBlankOrTab(line[pos]))
        ++pos;
    const std::size_t nameStart = pos;
    while (pos < line.size() && !isBlankOrTab(line[pos]))
        ++pos;
    // "#intro\n" ends up here, because the name scan took in the line end and found no blank or
    // tab.
    if (pos == line.size()) {
        report(log, messages::kMapLineBreakBeforeFileSpec);
        return;
    }
    std::string panelName(line.substr(nameStart, pos - nameStart));
    while (pos < line.size() && isWhiteSpace(line[pos]))
        ++pos;

    const std::string_view rest = line.substr(pos);
    // Only a space parts the spec from the level: "intro.htm h2" gives level 2, and without a
    // space the level stays 1.
    const std::size_t blank = rest.find(' ');
    std::string_view spec;
    int level = 1;
    if (blank != std::string_view::npos) {
        spec = rest.substr(0, blank);
        level = levelFrom(rest.substr(blank + 1));
    } else {
        const std::size_t lineEnd = rest.find('\n');
        spec = lineEnd == std::string_view::npos ? rest : rest.substr(0, lineEnd);
    }
    if (!spec.empty() && spec.back() == '\t') spec.remove_suffix(1);

    std::string fileName = withHostSeparators(fileNameFromSpec(spec));
    // The limit applies to the widened name. A file name over it drops the entry, whereas an
    // unusable panel name below only empties the name, so the page stays in the map.
    if (fileName.size() > kMaxTopicFileName) {
        report(log, messages::kNameTooLong, fileName.c_str());
        return;
    }
    makeLower(fileName);
    if (panelName.size() > kMaxPanelName) {
        panelName.clear();
    } else if (!std::ranges::all_of(panelName, isPanelNameCharacter)) {
        // The line is read as one without a panel name.
        report(log, messages::kPanelNameNotSupported, panelName.c_str());
        panelName.clear();
    }
    makeLower(panelName);
    if (level < 2 || level > 9) level = 1;
    entries_.push_back(TopicEntry{PageName(files_, std::move(fileName)), std::move(panelName), level, readingLine_});
    // The key views the stored entry's own text, and a deque leaves its elements in place on
    // push_back, so key and pointer stay valid. emplace keeps an existing key, so a repeated page
    // still maps to its first entry, though nextMappedFile gives both.
    firstByPage_.emplace(entries_.back().page.key(), &entries_.back());
}

PageName* TopicMap::nextMappedFile() {
    if (cursor_ >= entries_.size()) return nullptr;
    return &entries_[cursor_++].page;
}

std::optional<PanelName> TopicMap::lookupPanelName(const PageName& page) const {
    if (page.empty()) return std::nullopt;
    auto found = firstByPage_.find(page.key());
    // A first entry without a panel name hides the name of a later entry for the same page.
    if (found == firstByPage_.end() || found->second->panelName.empty()) return std::nullopt;
    return PanelName{found->second->panelName, found->second->headingLevel};
}

} // namespace quillon
