// Removing a temporary file that was never put in place.
#include "host/temporary_file.h"

#include <unistd.h>

namespace quillon {

TemporaryFile::~TemporaryFile() {
    sink_->close();
    if (!kept_) ::unlink(path_.c_str());
}

} // namespace quillon
