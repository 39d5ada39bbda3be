// Runs the IPF compiler on a book as a child process with a time limit and tells how
// it ended: it exited (with any status: errors in the book are the compiler's to
// report), a signal killed it, or it was still running at the limit.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quillon::fuzz {

struct CompilerEnd {
    enum class Kind { Exited, Signalled, TimedOut, NotStarted };
    Kind kind = Kind::NotStarted;
    int value = 0; // the exit status or the signal
};

// The compiler to run: QUILLON_FUZZ_IPFC when it is set (empty: none), else
// /tmp/ipfc/wipfc, where the compiler's build puts it by default; none when that
// file cannot be run. Its helper folder is "helper" beside it.
std::optional<std::string> fuzzCompiler();

// Compiles `book` (a name in `directory`) into "book.inf" there, run in that
// directory with standard input, output and error on /dev/null, limited in memory
// and file size; killed when it outlasts `limit`.
CompilerEnd compileBook(const std::string& compiler, const std::string& directory, const std::string& book,
                        std::chrono::milliseconds limit);

} // namespace quillon::fuzz
