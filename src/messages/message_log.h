// Where the run's messages go, and what it keeps of them: every problem counted by
// its kind and, in the modern reading, the place a problem was met written in front
// of a problem line whose text does not name it, in the form of the texts that do
// ("INDEX.HTM (12) ").
#pragma once

#include "messages/message.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quillon {

class MessageLog {
    // A place away from the page being read.
    struct Place {
        std::string file;
        std::optional<std::int32_t> line; // none: not known
    };

  public:
    explicit MessageLog(Console& console) : console_(console) {}
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    Console& console() const { return console_; }

    // With /MODERN problem lines name their place.
    void nameProblemPlaces(bool on) { namesPlaces_ = on; }

    // The page being read: problems are met at its name and line, both read at each
    // report as the reading moves on (an empty name: no page yet). The run's state
    // hands its own fields, which live as long as the log.
    void followReading(const std::string& page, const std::int32_t& line) {
        readingPage_ = &page;
        readingLine_ = &line;
    }

    // Counts a message of `kind` and, when places are named, writes the place in
    // front of a problem whose text does not name it.
    void noteMessage(MessageKind kind, bool textNamesPlace);

    // The problems of `kind` reported so far.
    std::size_t problems(MessageKind kind) const {
        return isProblem(kind) ? problems_[static_cast<std::size_t>(kind) - kFirstProblemKind] : 0;
    }

    // While it lives, problems are met at a place of its own instead of the page being
    // read: the page that holds a link being followed, a line of the topic map.
    class ProblemsMetAt {
      public:
        // No `line`: the line is not known, and the place is the file alone.
        ProblemsMetAt(MessageLog& log, std::string file, std::optional<std::int32_t> line);
        ~ProblemsMetAt() { log_.elsewhere_ = std::move(before_); }
        ProblemsMetAt(const ProblemsMetAt&) = delete;
        ProblemsMetAt& operator=(const ProblemsMetAt&) = delete;

      private:
        MessageLog& log_;
        std::optional<Place> before_;
    };

  private:
    void writePlace();

    Console& console_;
    bool namesPlaces_ = false;
    const std::string* readingPage_ = nullptr;
    const std::int32_t* readingLine_ = nullptr;
    std::optional<Place> elsewhere_;
    std::array<std::size_t, kProblemKindCount> problems_{};
};

// Prints `message` with `values` through the log, which counts it and, when it is a
// problem, may name its place first.
template <typename... Values>
void report(MessageLog& log, const Message<Values...>& message, std::type_identity_t<Values>... values) {
    log.noteMessage(message.kind, message.namesPlace);
    report(log.console(), message, values...);
}

} // namespace quillon
