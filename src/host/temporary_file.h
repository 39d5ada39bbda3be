// A file made under a name of its own beside the file it is to replace, written in
// full and then put in that file's place in one step (FileSystem::putInPlace), so
// the file there stays whole until the new one is complete. Dropped before that, it
// is removed.
#pragma once

#include "host/output_sink.h"

#include <memory>
#include <string>

namespace quillon {

class TemporaryFile {
  public:
    TemporaryFile(std::string path, std::unique_ptr<FileSink> sink) : path_(std::move(path)), sink_(std::move(sink)) {}
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    FileSink& sink() { return *sink_; }
    const std::string& path() const { return path_; }
    // Closes the file; false when a write, the flush or the close failed.
    bool close() { return sink_->close(); }
    // The file is in its final place now and is no longer removed.
    void keep() { kept_ = true; }

  private:
    std::string path_;
    std::unique_ptr<FileSink> sink_;
    bool kept_ = false;
};

} // namespace quillon
