// Topic map lines for a book's contents.
#include "hypertext/topic_map_lines.h"

#include "characters/ipf_characters.h"
#include "host/paths.h"
#include "host/text_case.h"
#include "hypertext/topic_map.h"

#include <algorithm>

namespace quillon {

namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The reader widens a spec of one to four characters to a topic's file name, and
// adds ".HTM" to one without a dot.
bool readAsWritten(std::string_view spec) {
    return spec.size() > 4 && spec.find('.') != std::string_view::npos;
}

// A name of letters, digits and underscores from `path`, its extension left out.
std::string baseName(std::string_view path) {
    const std::size_t dot = lastDotInFileNamePart(path);
    if (dot != std::string_view::npos) path = path.substr(0, dot);
    std::string name;
    for (const char c : path) {
        if (isNameCharacter(c))
            name += lowerAscii(c);
        else if (name.empty() || name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.front() == '_')
        name.erase(0, 1);
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    if (name.empty()) return "page";
    if (name.front() >= '0' && name.front() <= '9') name.insert(0, "p");
    return name;
}

} // namespace

std::string PanelNames::nameFor(std::string_view path) {
    const std::string base = baseName(path);
    std::string name = base.substr(0, kWrittenPanelNameLimit);
    for (int number = 2; !taken_.insert(name).second; ++number) {
        const std::string suffix = "_" + std::to_string(number);
        name = base.substr(0, kWrittenPanelNameLimit - suffix.size()) + suffix;
    }
    return name;
}

std::optional<std::string> fileSpecFor(std::string_view name) {
    const bool holdable = std::ranges::none_of(name, [](char c) { return c == ' ' || c == '\\' || isControlByte(c); });
    if (!holdable || name.empty()) return std::nullopt;
    std::string spec(name);
    if (readAsWritten(spec)) return spec;
    spec.insert(fileNamePartStart(spec), "./");
    if (readAsWritten(spec)) return spec;
    return std::nullopt;
}

std::optional<std::string> topicEntryLine(std::string_view panelName, std::string_view spec, int level) {
    std::string line = "#";
    line.append(panelName);
    line += ' ';
    line.append(spec);
    line += " h";
    line += static_cast<char>('0' + std::clamp(level, 1, 9));
    // The reader reads so many characters of a line at once; the line end may follow
    // in a piece of its own.
    if (line.size() > kTopicLineReadLimit) return std::nullopt;
    line += '\n';
    return line;
}

std::string topicCommentLine(std::string_view panelName, std::string_view name, int level) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string line = "* ";
    line.append(panelName);
    line += " [";
    for (const char c : name) {
        if (isControlByte(c) || c == '%' || c == '#') {
            const auto byte = static_cast<unsigned char>(c);
            line += '%';
            line += kHexDigits[byte >> 4];
            line += kHexDigits[byte & 0x0F];
        } else {
            line += c;
        }
    }
    line += "] h";
    line += static_cast<char>('0' + std::clamp(level, 1, 9));
    line += ": a file name a topic map cannot hold\n";
    return line;
}

} // namespace quillon
