// A fixed text the program prints, typed by the values it takes. The text is checked
// against those types when the program is compiled: every conversion of a message
// must match its value (%s a text, %d a number), so a catalogue entry cannot be
// printed with the wrong values.
#pragma once

#include "host/console.h"

#include <cstdio>
#include <string>

namespace quillon {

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

template <typename... Values> struct Message {
    // Refuses to compile a text whose conversions do not take `Values`.
    consteval Message(const char* format) : text(format) {
        if (!formatTakes<Values...>(format)) throw "the message's conversions do not take its values";
    }
    const char* text;
};

// A message about the page being read: the page's name and line come first.
template <typename... Values> using PageMessage = Message<const char*, int, Values...>;

template <typename... Values>
void report(Console& console, const Message<Values...>& message, std::type_identity_t<Values>... values) {
    if constexpr (sizeof...(Values) == 0) {
        console.print(message.text);
    } else {
        console.printf(message.text, values...);
    }
}

// The text as `report` prints it, for tests and for texts built before printing.
template <typename... Values>
std::string formatted(const Message<Values...>& message, std::type_identity_t<Values>... values) {
    if constexpr (sizeof...(Values) == 0) {
        return message.text;
    } else {
        const int size = std::snprintf(nullptr, 0, message.text, values...);
        std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
        std::snprintf(text.data(), text.size() + 1, message.text, values...);
        return text;
    }
}

} // namespace quillon
