// A reader's parse of one file, made by its header read and kept for its palette and
// pixel reads, so that the file is parsed once. Each reader keeps a type of its own;
// the copies of a Bitmap share the one they hold. There is no common base class: a
// tag per type tells which type is held.
#pragma once

#include <memory>

namespace quillon::kit {

class DecodeState {
  public:
    // A new, value-initialised State in place of whatever was held.
    template <typename State> State& emplace() {
        auto state = std::make_shared<State>();
        State& made = *state;
        held_ = std::move(state);
        tag_ = &kTag<State>;
        return made;
    }

    // The State held, or none when nothing or a state of another type is held.
    template <typename State> State* get() const {
        return tag_ == &kTag<State> ? static_cast<State*>(held_.get()) : nullptr;
    }

  private:
    template <typename State> static constexpr char kTag = 0;

    std::shared_ptr<void> held_; // deletes the State it was made with
    const void* tag_ = nullptr;
};

} // namespace quillon::kit
