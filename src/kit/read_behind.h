// Hands back the bytes a reader has done with, in pieces of at least a release step:
// ReadBehind for a reader that goes through a stretch of its file from the front to
// the back, DoneRuns for one that reads blocks (strips, tiles) where they lie.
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

// Blocks the reader has done with, each right after the one before, make a run that is
// handed back once it is a release step long. A block elsewhere starts a new run; the
// bytes of the run it ends stay as they are, since other blocks may lie among them.
class DoneRuns {
  public:
    explicit DoneRuns(const ImageHandle& file) : file_(file) {}

    // Bytes [offset, offset + length) are not read again.
    void done(std::size_t offset, std::size_t length) {
        if (offset != end_) start_ = offset;
        end_ = offset + length;
        if (end_ - start_ >= file_.releaseStep) {
            file_.release(start_, end_ - start_);
            start_ = end_;
        }
    }

  private:
    const ImageHandle& file_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

} // namespace quillon::kit
