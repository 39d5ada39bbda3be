// The whole run: command line, first input, output, the page loop, the trailer.
#pragma once

#include "host/console.h"
#include "host/file_system.h"

#include <span>
#include <string>

namespace quillon {

constexpr int kRunFailed = -1;

// Returns the exit status: 0 after a complete run, -1 when it ended early.
int runConversion(std::span<const std::string> arguments, FileSystem& files, Console& console);

} // namespace quillon
