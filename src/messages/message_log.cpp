// The run's messages: problems counted, and their places named.
#include "messages/message_log.h"

#include "messages/message_catalogue.h"

#include <utility>

namespace quillon {

MessageLog::ProblemsMetAt::ProblemsMetAt(MessageLog& log, std::string file, std::optional<std::int32_t> line)
    : log_(log), before_(std::move(log.elsewhere_)) {
    log_.elsewhere_ = Place{std::move(file), line};
}

void MessageLog::noteMessage(MessageKind kind, bool textNamesPlace) {
    if (!isProblem(kind) && kind != MessageKind::Followup) return;
    if (isProblem(kind)) ++problems_[static_cast<std::size_t>(kind) - kFirstProblemKind];
    if (namesPlaces_ && !textNamesPlace) writePlace();
}

void MessageLog::writePlace() {
    if (elsewhere_) {
        if (elsewhere_->line)
            report(console_, messages::kProblemPlace, elsewhere_->file.c_str(), *elsewhere_->line);
        else
            report(console_, messages::kProblemFile, elsewhere_->file.c_str());
        return;
    }
    if (readingPage_ != nullptr && !readingPage_->empty())
        report(console_, messages::kProblemPlace, readingPage_->c_str(), *readingLine_);
}

} // namespace quillon
