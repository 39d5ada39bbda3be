// Fuzz target: the whole conversion of one page, in the plain and the modern reading.
#include "fuzz_site.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quillon::fuzz::FuzzSite site;
    site.write("index.htm", std::string_view(reinterpret_cast<const char*>(data), size));
    site.convert("index.htm");
    site.convert("index.htm", {"/MODERN"});
    return 0;
}
