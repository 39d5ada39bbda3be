// Fuzz target: the topic map reader, then a run over the pages it names (two exist).
#include "fuzz_site.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const quillon::fuzz::FuzzSite site;
    static const bool seeded = [] {
        site.write("index.htm", "<title>Index</title><a href=\"uni00007.htm\">seven</a>");
        site.write("uni00007.htm", "<body>Seven");
        return true;
    }();
    (void)seeded;
    site.write("topics.map", std::string_view(reinterpret_cast<const char*>(data), size));
    site.run({"/MAP:" + site.directory() + "/topics.map", "/OUT:" + site.bookPath()});
    return 0;
}
