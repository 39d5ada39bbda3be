// Fuzz target: a two-page site, in the plain and the modern reading. The input is split
// at its first NUL byte: the part before is the start page, which also links to the
// second page, the part after it. The modern reading orders the book by the start
// page's nested lists of links, where it has them.
#include "fuzz_site.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quillon::fuzz::FuzzSite site;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view first = input.substr(0, split);
    const std::string_view second = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    site.write("index.htm", std::string("<a href=\"b.htm\">b</a><A HREF=\"B.HTM#x\">x</a>") + std::string(first));
    site.write("b.htm", second);
    site.convert("index.htm");
    site.convert("index.htm", {"/MODERN"});
    return 0;
}
