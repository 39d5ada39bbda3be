// Hands back the bytes a reader has done with, in pieces of at least a release step,
// for a reader that goes through a stretch of its file from the front to the back.
#pragma once

#include "kit/image_handle.h"

#include <cstddef>

namespace quillon::kit {

// Once the reader is a release step beyond what was handed back, everything before
// where it stands is.
class ReadBehind {
  public:
    // Bytes before `start` are not this reader's to hand back.
    explicit ReadBehind(const ImageHandle& file, std::size_t start = 0) : file_(file), released_(start) {}

    // Nothing before `offset` is read again.
    void passed(std::size_t offset) {
        if (offset > released_ && offset - released_ >= file_.releaseStep) {
            file_.release(released_, offset - released_);
            released_ = offset;
        }
    }

  private:
    const ImageHandle& file_;
    std::size_t released_;
};

} // namespace quillon::kit
