// A fixed text the program prints, typed by the values it takes, with its kind. The
// text is checked against those types when the program is compiled: every conversion
// of a message must match its value (%s a text, %d a number), so a catalogue entry
// cannot be printed with the wrong values. Its kind says what the line is (a step of
// the run, a problem of some kind, an error that ends the run) and so whether the run
// counts it and names the place it was met.
#pragma once

#include "host/console.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace quillon {

enum class MessageKind : std::uint8_t {
    Progress, // a step of the run, the version, the usage: never a problem
    RunError, // the run cannot go on; printed as it is
    Followup, // a further line of the problem just reported: not counted again
    // Problems met while the pages are read, counted by kind (in this order in the
    // run's summary). The run goes on after each of them.
    Characters,
    Links,
    Pages,
    Pictures,
    ImageMaps,
    Names,
    TopicMapFile,
    Headings,
    Lists,
    Tables,
    TextStyles,
    Tags,
};

inline constexpr std::size_t kFirstProblemKind = static_cast<std::size_t>(MessageKind::Characters);
inline constexpr std::size_t kProblemKindCount = static_cast<std::size_t>(MessageKind::Tags) + 1 - kFirstProblemKind;

constexpr bool isProblem(MessageKind kind) {
    return static_cast<std::size_t>(kind) >= kFirstProblemKind;
}

// Whether a text fits its kind: a step of the run never calls itself a warning or an
// error, and an error that ends the run always does. (The texts follow "warning"
// with a colon, and say "error" in any of three cases.)
constexpr bool kindFitsText(MessageKind kind, std::string_view text) {
    bool soundsLikeAProblem = false;
    for (std::size_t at = 0; at < text.size(); ++at)
        for (const std::string_view word : {"warning:", "Warning:", "error", "Error", "ERROR"})
            soundsLikeAProblem = soundsLikeAProblem || text.substr(at).starts_with(word);
    if (kind == MessageKind::Progress) return !soundsLikeAProblem;
    if (kind == MessageKind::RunError) return soundsLikeAProblem;
    return true;
}

template <typename Value> constexpr bool conversionTakes(char conversion) {
    if constexpr (std::is_same_v<Value, const char*>) return conversion == 's';
    if constexpr (std::is_same_v<Value, int>) return conversion == 'd';
    return false;
}

// Whether the conversions of `format`, in order, take `Values`.
template <typename... Values> constexpr bool formatTakes(const char* format) {
    constexpr std::size_t count = sizeof...(Values);
    constexpr bool (*checks[count + 1])(char) = {conversionTakes<Values>..., nullptr};
    std::size_t next = 0;
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%') continue;
        ++at;
        if (*at == '%') continue;
        while (*at == '-' || *at == '.' || (*at >= '0' && *at <= '9'))
            ++at;
        if (next == count || !checks[next](*at)) return false;
        ++next;
    }
    return next == count;
}

// The beginning of every message about the page being read: its name and line.
inline constexpr std::string_view kPagePlaceConversions = "%s (%d) ";

template <typename... Values> struct Message {
    // Refuses to compile a text whose conversions do not take `Values`, or whose kind
    // does not fit it.
    consteval Message(const char* format, MessageKind messageKind) : Message(format, messageKind, false) {}

    const char* text;
    MessageKind kind;
    bool namesPlace; // the text begins with the page's name and line

  protected:
    consteval Message(const char* format, MessageKind messageKind, bool beginsWithPlace)
        : text(format), kind(messageKind), namesPlace(beginsWithPlace) {
        if (!formatTakes<Values...>(format)) throw "the message's conversions do not take its values";
        if (!kindFitsText(messageKind, format)) throw "the message's kind does not fit its text";
    }
};

// A message about the page being read: the page's name and line come first.
template <typename... Values> struct PageMessage : Message<const char*, int, Values...> {
    consteval PageMessage(const char* format, MessageKind messageKind)
        : Message<const char*, int, Values...>(format, messageKind, true) {
        if (!std::string_view(format).starts_with(kPagePlaceConversions))
            throw "a page message begins with the page's name and line";
    }
};

// A count as the value of a %d conversion, INT_MAX for any larger count.
constexpr int shownCount(std::size_t count) {
    return count > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

template <typename... Values>
void report(Console& console, const Message<Values...>& message, std::type_identity_t<Values>... values) {
    if constexpr (sizeof...(Values) == 0) {
        console.print(message.text);
    } else {
        const ConsoleValue converted[] = {ConsoleValue(values)...};
        console.printFormatted(message.text, converted);
    }
}

// The text as `report` prints it, for tests and for texts built before printing.
template <typename... Values>
std::string formatted(const Message<Values...>& message, std::type_identity_t<Values>... values) {
    if constexpr (sizeof...(Values) == 0) {
        return message.text;
    } else {
        const ConsoleValue converted[] = {ConsoleValue(values)...};
        std::string text;
        appendFormatted(text, message.text, converted);
        return text;
    }
}

} // namespace quillon
