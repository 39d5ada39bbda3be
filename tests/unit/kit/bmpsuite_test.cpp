// The kit's bitmap reader against the public BMP suite beside the repository
// (../shared/imgsuites/bmpsuite-2.8, data only, never copied here). The good files
// must show the pixels of their reference renderings, whose checksums were made once
// by tests/fixtures/kit/bmpsuite/make_references.sh, and so must the questionable files
// listed there; the bad ones must be refused or read without a fault. The outcome of
// every bad and questionable file is printed.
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

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and must
// therefore expand inside the test body. It has to come before filesOf, whose directory_iterator
// throws when the folder does not exist.
#define SKIP_WITHOUT_SUITE()                                                                                           \
    if (!std::filesystem::is_directory(kSuite))                                                                        \
    GTEST_SKIP() << "the BMP suite is not at " << kSuite.string() << "; these files are read only where it is"

std::vector<std::filesystem::path> filesOf(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kSuite / folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // The order of a directory_iterator is unspecified; sorting keeps the printed outcomes in the
    // same order from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

Decoded decodeFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = readFile(path.string());
    // An unreadable file is recorded as a failure and then decoded as empty bytes, so the caller
    // still gets a Decoded to look at and the loop over the other files goes on.
    if (!bytes) ADD_FAILURE() << "cannot read " << path;
    return decode(path.filename().string(), bytes.value_or(""));
}

struct Reference {
    std::string file; // folder and name inside the suite
    std::string picture;
    int width = 0;
    int height = 0;
    std::uint64_t checksum = 0;
};

// Reads one reference per line as five fields parted by blanks, the checksum last and in
// hexadecimal: "g/a.bmp a.png 4 2 ff" gives width 4, height 2 and checksum 255. Names must hold no
// blanks, or the fields shift. A line with too few fields leaves the checksum text empty, and
// std::stoull then throws, which fails the test.
std::vector<Reference> references() {
    std::istringstream text(fixture("bmpsuite/references.txt"));
    std::vector<Reference> all;
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Reference r;
        std::string checksum;
        fields >> r.file >> r.picture >> r.width >> r.height >> checksum;
        r.checksum = std::stoull(checksum, nullptr, 16);
        all.push_back(r);
    }
    return all;
}

void expectPicture(const Reference& r) {
    const Decoded d = decodeFile(kSuite / r.file);
    // The ASSERT leaves only this function, so a file that is refused does not keep the calling
    // loop from checking the rest.
    ASSERT_TRUE(d.ok()) << r.file << ": " << d.status;
    EXPECT_EQ(d.bitmap.width, r.width) << r.file;
    EXPECT_EQ(d.bitmap.height, r.height) << r.file;
    EXPECT_EQ(colourChecksum(d.bitmap), r.checksum) << r.file << " against " << r.picture;
}

TEST(BmpSuite, GoodFilesShowTheirReferencePictures) {
    SKIP_WITHOUT_SUITE();
    int good = 0;
    for (const Reference& r : references()) {
        // rfind with position 0 can match only at the start, so this tests for the prefix "g/"
        // without searching the whole name.
        if (r.file.rfind("g/", 0) != 0) continue;
        expectPicture(r);
        ++good;
    }
    // Comparing the count with the folder catches a good file that has no line in the references,
    // which the loop alone would pass over in silence.
    EXPECT_EQ(good, static_cast<int>(filesOf("g").size())) << "every good file has its reference";
}

TEST(BmpSuite, QuestionableFilesReadAsTheirPictures) {
    SKIP_WITHOUT_SUITE();
    int listed = 0;
    for (const Reference& r : references()) {
        if (r.file.rfind("g/", 0) == 0) continue;
        expectPicture(r);
        ++listed;
    }
    // Without this, a reference list holding nothing but good files would let the test pass with
    // no file checked.
    EXPECT_GT(listed, 0);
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
    const std::set<std::string> mustRefuse = {"badbitcount.bmp", "badheadersize.bmp", "badplanes.bmp", "badwidth.bmp",
                                              "reallybig.bmp",   "rletopdown.bmp",    "shortfile.bmp"};
    for (const auto& path : filesOf("b")) {
        const Decoded d = decodeFile(path);
        const std::string name = path.filename().string();
        std::cout << "b/" << name << ": " << outcome(d) << "\n";
        // A broken file may be accepted, but then its pixel buffer must have the full size its own
        // header fields call for, even where the data ran short.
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
    // Either outcome is accepted for these folders; what is tested is that decoding returns at all
    // and that a bitmap it delivers has a complete buffer. The pictures themselves are compared
    // only for the files in the reference list.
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
