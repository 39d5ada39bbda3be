// The IPF compiler as a child process.
#include "compiler_run.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Starts the compiler in a forked child and polls it from the parent until it ends or its time is
// up. The argument and environment arrays are built before the fork, so that the child allocates
// nothing and only sets up its folder, streams and limits before execve. Those arrays point into
// local strings, which must stay unchanged until the fork.
extern char** environ;

namespace quillon::fuzz {

namespace {

// 4 GiB of address space. The shift is done in rlim_t, as the result does not fit a 32-bit int.
constexpr rlim_t kMemoryLimit = rlim_t{4} << 30;
constexpr rlim_t kFileSizeLimit = rlim_t{256} << 20;

// "/tmp/ipfc/wipfc" gives "/tmp/ipfc", and a name without a slash gives the current folder.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// In the child: only calls that are safe between fork and exec.
[[noreturn]] void runChild(const char* directory, char* const* arguments, char* const* environment) {
    const int null = ::open("/dev/null", O_RDWR);
    // _exit leaves the parent's exit handlers and copied stdio buffers alone. The parent sees a
    // failure here as Exited with 127, not as NotStarted.
    if (null < 0 || ::chdir(directory) != 0) ::_exit(127);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    // Soft and hard limits are equal, so an unprivileged compiler cannot raise them again.
    const rlimit memory{kMemoryLimit, kMemoryLimit};
    const rlimit fileSize{kFileSizeLimit, kFileSizeLimit};
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_AS, &memory);
    ::setrlimit(RLIMIT_FSIZE, &fileSize);
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::execve(arguments[0], arguments, environment);
    ::_exit(127);
}

} // namespace

std::optional<std::string> fuzzCompiler() {
    const char* named = std::getenv("QUILLON_FUZZ_IPFC");
    const std::string compiler = named != nullptr ? named : "/tmp/ipfc/wipfc";
    if (compiler.empty() || ::access(compiler.c_str(), X_OK) != 0) return std::nullopt;
    return compiler;
}

CompilerEnd compileBook(const std::string& compiler, const std::string& directory, const std::string& book,
                        std::chrono::milliseconds limit) {
    std::vector<std::string> words{compiler, "-q", "-i", book, "-o", "book.inf"};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    // execve finds the end of each array by its null pointer.
    arguments.push_back(nullptr);
    std::string helper = "WIPFC=" + directoryOf(compiler) + "/helper";
    std::vector<char*> environment;
    // An inherited WIPFC is left out, so that the one added below is the only one the compiler can
    // find.
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::strncmp(*variable, "WIPFC=", 6) != 0) environment.push_back(*variable);
    environment.push_back(helper.data());
    environment.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) runChild(directory.c_str(), arguments.data(), environment.data());

    const auto deadline = std::chrono::steady_clock::now() + limit;
    auto pause = std::chrono::microseconds(200);
    int status = 0;
    // The wait comes before the deadline test, so a child that ended during the last pause is
    // still reported by its own end.
    while (true) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) break;
        // Zero means still running. An interrupted wait is tried again; another error returns the
        // default, NotStarted.
        if (ended < 0 && errno != EINTR) return {};
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return {CompilerEnd::Kind::TimedOut, 0};
        }
        std::this_thread::sleep_for(pause);
        // Short runs are noticed quickly and long ones cost few wakeups: the pause doubles from
        // 0.2 ms to 12.8 ms and stays there.
        if (pause < std::chrono::milliseconds(10)) pause *= 2;
    }
    if (WIFSIGNALED(status)) return {CompilerEnd::Kind::Signalled, WTERMSIG(status)};
    return {CompilerEnd::Kind::Exited, WEXITSTATUS(status)};
}

} // namespace quillon::fuzz
