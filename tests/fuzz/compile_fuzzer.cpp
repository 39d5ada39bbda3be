// Fuzz target: one page converted in the plain and the modern reading, each book
// checked and then compiled by the IPF compiler, when there is one (compiler_run.h
// says where it is looked for). A compiler that a signal kills, or that is still
// running after the time limit, traps: no book quillon writes may crash or hang it.
// Errors it reports are its verdict on the book, and pass.
#include "compiler_run.h"
#include "fuzz_site.h"

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::chrono::seconds kCompileLimit{10};

// Compiles the book, when the run wrote one; false, after saying why, when the
// compiler crashed or hung on it.
bool compiles(const quillon::fuzz::FuzzSite& site, const std::string& compiler, const char* reading) {
    std::error_code missing;
    if (!std::filesystem::exists(site.bookPath(), missing)) return true;
    using quillon::fuzz::CompilerEnd;
    const CompilerEnd end = quillon::fuzz::compileBook(compiler, site.directory(), "out.ipf", kCompileLimit);
    std::filesystem::remove(site.directory() + "/book.inf", missing);
    if (end.kind == CompilerEnd::Kind::Signalled) {
        std::fprintf(stderr, "compile: the IPF compiler was killed by signal %d (%s) on the book of the %s reading\n",
                     end.value, strsignal(end.value), reading);
        return false;
    }
    if (end.kind == CompilerEnd::Kind::TimedOut) {
        std::fprintf(stderr, "compile: the IPF compiler was still running after %lld s on the book of the %s reading\n",
                     static_cast<long long>(kCompileLimit.count()), reading);
        return false;
    }
    return true;
}

} // namespace

// Both readings are compiled before a finding traps, so that it names each reading
// whose book the compiler does not survive.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quillon::fuzz::FuzzSite site;
    static const std::optional<std::string> compiler = quillon::fuzz::fuzzCompiler();
    site.write("index.htm", std::string_view(reinterpret_cast<const char*>(data), size));
    site.convert("index.htm");
    const bool plain = !compiler || compiles(site, *compiler, "plain");
    site.convert("index.htm", {"/MODERN"});
    const bool modern = !compiler || compiles(site, *compiler, "modern");
    if (!plain || !modern) __builtin_trap();
    return 0;
}
