// Command-line parsing and the usage text.
#include "driver/command_line.h"

#include "host/paths.h"
#include "host/text_case.h"
#include "messages/message_catalogue.h"

#include <string_view>

#ifndef QUILLON_VERSION
#define QUILLON_VERSION "unknown"
#endif

namespace quillon {

namespace {

constexpr std::string_view kMapOption = "/MAP:";
constexpr std::string_view kOutOption = "/OUT:";
constexpr std::string_view kSiteOption = "/SITE:";
constexpr std::string_view kMakeMapOption = "/MAKEMAP:";
// A switch with no value: only the whole argument, in any letter case, is the option
// (any other argument that begins with "/" is still a name).
constexpr std::string_view kModernOption = "/MODERN";

bool isOption(std::string_view argument) {
    return startsWithIgnoringCase(argument, kMapOption) || startsWithIgnoringCase(argument, kOutOption) ||
           startsWithIgnoringCase(argument, kSiteOption) || startsWithIgnoringCase(argument, kMakeMapOption);
}

ParseOutcome refuse(Console& console) {
    printUsage(console);
    return ParseOutcome::Refused;
}

} // namespace

void printUsage(Console& console) {
    report(console, messages::kUsage);
}

ParseOutcome parseCommandLine(std::span<const std::string> arguments, CommandLine& names, Console& console,
                              const std::string& currentDirectory) {
    names = CommandLine{};
    if (arguments.empty()) return refuse(console);
    for (const std::string& argument : arguments) {
        if (argument == "-h" || argument == "--help") {
            printUsage(console);
            return ParseOutcome::HelpShown;
        }
        if (argument == "--version") {
            report(console, messages::kVersion, QUILLON_VERSION);
            return ParseOutcome::VersionShown;
        }
    }
    for (const std::string& argument : arguments) {
        if (equalsIgnoringCase(argument, kModernOption)) {
            names.modern = true;
        } else if (isOption(argument)) {
            std::string value = withHostSeparators(argument.substr(argument.find(':') + 1));
            if (startsWithIgnoringCase(argument, kMapOption)) {
                names.mapName = std::move(value);
            } else if (startsWithIgnoringCase(argument, kSiteOption)) {
                // One site, and a directory has a name.
                if (!names.siteDirectory.empty() || value.empty()) return refuse(console);
                names.siteDirectory = std::move(value);
            } else if (startsWithIgnoringCase(argument, kMakeMapOption)) {
                if (!names.makeMapName.empty() || value.empty()) return refuse(console);
                names.makeMapName = std::move(value);
            } else {
                if (!names.outputName.empty()) return refuse(console);
                if (!fileNamePartHasDot(value)) value += ".ipf";
                names.outputName = std::move(value);
            }
        } else {
            if (!names.inputName.empty()) return refuse(console);
            std::string value = withHostSeparators(argument);
            if (!fileNamePartHasDot(value)) value += ".htm";
            names.inputName = std::move(value);
            names.startDirectory = currentDirectory;
        }
    }
    const bool haveInput = !names.inputName.empty();
    const bool haveMap = !names.mapName.empty();
    if (haveInput == haveMap) return refuse(console);
    if (haveMap && names.outputName.empty()) return refuse(console);
    // A run that writes a topic map writes no book: it reads a start page, and has
    // no output of its own.
    if (!names.makeMapName.empty()) {
        if (haveMap || !names.outputName.empty()) return refuse(console);
    } else if (names.outputName.empty()) {
        names.outputName = names.inputName.substr(0, lastDotInFileNamePart(names.inputName)) + ".ipf";
    }
    // A name that does not fit its field, or whose full path would be too long, is
    // refused rather than cut.
    for (const std::string* name :
         {&names.inputName, &names.outputName, &names.mapName, &names.siteDirectory, &names.makeMapName}) {
        if (name->size() > kMaxCommandLineName) return refuse(console);
        if (!name->empty() && !lexicalFullPath(*name, currentDirectory)) return refuse(console);
    }
    if (names.startDirectory.size() > kMaxFullPath) return refuse(console);
    return ParseOutcome::Accepted;
}

} // namespace quillon
