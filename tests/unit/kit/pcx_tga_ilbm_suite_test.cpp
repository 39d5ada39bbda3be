// The PCX, Targa and ILBM readers against the public zigimg suite beside the
// repository (../shared/imgsuites/zigimg-test-suite, data only, never copied here).
// Every file the reference decoder read must give its pixels, whose checksums were
// made once by tests/fixtures/kit/make_pcx_tga_ilbm_references.sh; every file it
// refused must be refused by the kit too, with a kit code and without a fault. The
// outcome of every file is printed.
#include "kit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace quillon::kit {
namespace {

using namespace testing;

const std::filesystem::path kSuite = std::filesystem::path(QUILLON_IMGSUITES) / "zigimg-test-suite";

struct Reference {
    std::string file;
    bool refused = false;
    std::string reason; // the reference decoder's, for a refused file
    int width = 0;
    int height = 0;
    std::uint64_t checksum = 0;
};

std::vector<Reference> referencesOf(const std::string& folder) {
    std::istringstream text(fixture(folder + "/suite.txt"));
    std::vector<Reference> all;
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Reference r;
        std::string second;
        fields >> r.file >> second;
        if (second == "refused") {
            r.refused = true;
            fields >> r.reason;
        } else {
            std::string checksum;
            r.width = std::stoi(second);
            fields >> r.height >> checksum;
            r.checksum = std::stoull(checksum, nullptr, 16);
        }
        all.push_back(r);
    }
    return all;
}

std::vector<std::string> filesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kSuite / folder))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The kit picks formats by extension: the suite's ACBM file is read as an ILBM name.
std::string kitNameFor(const std::string& name) {
    return name.ends_with(".acbm") ? name + ".iff" : name;
}

class ZigimgSuite : public ::testing::TestWithParam<std::string> {};

TEST_P(ZigimgSuite, FilesShowTheirReferencePixelsOrAreRefusedLikeTheReference) {
    if (!std::filesystem::is_directory(kSuite))
        GTEST_SKIP() << "the zigimg suite is not at " << kSuite.string() << "; its files are read only where it is";
    const std::string folder = GetParam();
    const std::vector<Reference> references = referencesOf(folder);
    std::vector<std::string> listed;
    for (const Reference& r : references) {
        listed.push_back(r.file);
        const std::optional<std::string> bytes = readFile((kSuite / folder / r.file).string());
        ASSERT_TRUE(bytes) << r.file;
        const Decoded d = decode(kitNameFor(r.file), *bytes);
        if (r.refused) {
            std::cout << folder << "/" << r.file << ": refused, " << d.status << "; the reference decoder said "
                      << r.reason << "\n";
            EXPECT_FALSE(d.ok()) << r.file;
            EXPECT_NE(d.stage, Stage::allocate) << r.file;
            continue;
        }
        std::cout << folder << "/" << r.file << ": "
                  << (d.ok() ? "read, " + std::to_string(d.bitmap.bitsPerPixel) + " bits" : "refused") << "\n";
        ASSERT_TRUE(d.ok()) << r.file << ": " << d.status;
        EXPECT_EQ(d.bitmap.width, r.width) << r.file;
        EXPECT_EQ(d.bitmap.height, r.height) << r.file;
        EXPECT_EQ(colourChecksum(d.bitmap), r.checksum) << r.file;
    }
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, filesOf(folder)) << "every file of the suite's folder has its reference";
}

INSTANTIATE_TEST_SUITE_P(Folders, ZigimgSuite, ::testing::Values("pcx", "tga", "ilbm"));

} // namespace
} // namespace quillon::kit
