// The kit's bitmap reader against the public BMP suite beside the repository
// (../shared/imgsuites/bmpsuite-2.8, data only, never copied here). The good files
// must show the pixels of their reference renderings, whose checksums were made once
// by tests/fixtures/kit/bmpsuite/make_references.sh; the bad ones must be refused or
// read without a fault.
#include "kit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

namespace quillon::kit {
namespace {

using namespace testing;

const std::filesystem::path kSuite = std::filesystem::path(QUILLON_IMGSUITES) / "bmpsuite-2.8";

#define SKIP_WITHOUT_SUITE()                                                                                        \
    if (!std::filesystem::is_directory(kSuite))                                                                     \
    GTEST_SKIP() << "the BMP suite is not at " << kSuite.string() << "; these files are read only where it is"

std::vector<std::filesystem::path> filesOf(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kSuite / folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

Decoded decodeFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = readFile(path.string());
    if (!bytes) ADD_FAILURE() << "cannot read " << path;
    return decode(path.filename().string(), bytes.value_or(""));
}

TEST(BmpSuite, GoodFilesShowTheirReferencePictures) {
    SKIP_WITHOUT_SUITE();
    std::istringstream references(fixture("bmpsuite/references.txt"));
    std::string line;
    int checked = 0;
    while (std::getline(references, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string good, picture, checksum;
        int width = 0, height = 0;
        fields >> good >> picture >> width >> height >> checksum;
        const Decoded d = decodeFile(kSuite / "g" / good);
        ASSERT_TRUE(d.ok()) << good << ": " << d.status;
        EXPECT_EQ(d.bitmap.width, width) << good;
        EXPECT_EQ(d.bitmap.height, height) << good;
        EXPECT_EQ(std::stoull(checksum, nullptr, 16), colourChecksum(d.bitmap)) << good << " against " << picture;
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(filesOf("g").size())) << "every good file has its reference";
}

std::string outcome(const Decoded& d) {
    if (d.ok()) return "read, " + std::to_string(d.bitmap.bitsPerPixel) + " bits";
    std::ostringstream text;
    text << "refused: " << d.status;
    return text.str();
}

TEST(BmpSuite, BadFilesAreRefusedOrReadWithoutFault) {
    SKIP_WITHOUT_SUITE();
    // Files that break the format beyond repair must be refused.
    const std::set<std::string> mustRefuse = {"badbitcount.bmp", "badheadersize.bmp", "badplanes.bmp",
                                              "badwidth.bmp",    "reallybig.bmp",     "rletopdown.bmp",
                                              "shortfile.bmp"};
    for (const auto& path : filesOf("b")) {
        const Decoded d = decodeFile(path);
        const std::string name = path.filename().string();
        std::cout << "b/" << name << ": " << outcome(d) << "\n";
        if (d.ok()) {
            EXPECT_EQ(d.bitmap.pixels.size(), d.bitmap.rowStride() * d.bitmap.height) << name;
        }
        if (mustRefuse.count(name)) {
            EXPECT_FALSE(d.ok()) << name;
        }
    }
}

TEST(BmpSuite, QuestionableFilesAreReadOrRefusedWithoutFault) {
    SKIP_WITHOUT_SUITE();
    for (const std::string folder : {"q", "x"}) {
        for (const auto& path : filesOf(folder)) {
            const Decoded d = decodeFile(path);
            std::cout << folder << "/" << path.filename().string() << ": " << outcome(d) << "\n";
            if (d.ok()) {
                EXPECT_EQ(d.bitmap.pixels.size(), d.bitmap.rowStride() * d.bitmap.height);
            }
        }
    }
}

} // namespace
} // namespace quillon::kit
