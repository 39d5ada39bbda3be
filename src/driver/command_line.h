// The command line: an input page or a topic map, the output file, the site and the
// reading.
#pragma once

#include "host/console.h"

#include <cstddef>
#include <span>
#include <string>

namespace quillon {

constexpr std::size_t kMaxCommandLineName = 255;

struct CommandLine {
    std::string inputName;
    std::string outputName;
    std::string mapName;
    std::string siteDirectory; // /SITE: (empty: the start page's or the map's directory)
    std::string makeMapName;   // /MAKEMAP: the topic map to write instead of a book
    std::string startDirectory;
    bool modern = false; // /MODERN: today's HTML is read as well
};

enum class ParseOutcome { Accepted, Refused, HelpShown, VersionShown };

// Fills `names` from the arguments (without the program name). Refusing prints the
// usage text. `currentDirectory` becomes the start directory of an input page.
ParseOutcome parseCommandLine(std::span<const std::string> arguments, CommandLine& names, Console& console,
                              const std::string& currentDirectory);

void printUsage(Console& console);

} // namespace quillon
