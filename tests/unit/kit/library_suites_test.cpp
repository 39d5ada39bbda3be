// The GIF, PNG, TIFF and JPEG readers against the public zigimg test suite beside the
// repository (../shared/imgsuites/zigimg-test-suite, data only, never copied here).
// Every file with a reference (tests/fixtures/kit/library/suite_references.txt, made
// once by make_suite_references.py with python3-pil and netpbm) must show its
// pixels, unless it is listed below as refused, with the reason; the files meant to
// be invalid must be refused; every other file is read or refused without a fault.
// The outcome of every file that is not read as its reference is printed.
#include "kit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace quillon::kit {
namespace {

using namespace testing;

const std::filesystem::path kSuite = std::filesystem::path(QUILLON_IMGSUITES) / "zigimg-test-suite";

#define SKIP_WITHOUT_SUITE()                                                                                           \
    if (!std::filesystem::is_directory(kSuite))                                                                        \
    GTEST_SKIP() << "the zigimg suite is not at " << kSuite.string() << "; these files are read only where it is"

struct Reference {
    int width = 0;
    int height = 0;
    std::uint64_t checksum = 0;
};

std::map<std::string, Reference> references() {
    std::istringstream text(fixture("library/suite_references.txt"));
    std::map<std::string, Reference> all;
    std::string line;
    while (std::getline(text, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string file;
        std::string checksum;
        Reference r;
        fields >> file >> r.width >> r.height >> checksum;
        r.checksum = std::stoull(checksum, nullptr, 16);
        all[file] = r;
    }
    return all;
}

// Files with a reference picture that the kit refuses, and why.
const std::map<std::string, std::string>& knownRefusals() {
    static const std::map<std::string, std::string> refusals = {
        {"gif/max-codes.gif", "giflib stops at a full code table that no clear code follows"},
        {"gif/max-height.gif", "65535 rows: above the kit's largest dimension"},
        {"gif/max-width.gif", "65535 columns: above the kit's largest dimension"},
    };
    return refusals;
}

// Files meant to be invalid: the GIFs whose expectation lists no frame (but
// plain-text.gif, which lists none because its text is not drawn), PngSuite's
// corrupted files (names starting with x).
bool meantInvalid(const std::string& file) {
    static const std::set<std::string> gifs = {"gif/invalid-code.gif", "gif/invalid-colors.gif", "gif/max-size.gif",
                                               "gif/zero-height.gif",  "gif/zero-size.gif",      "gif/zero-width.gif"};
    return gifs.count(file) > 0 || file.rfind("png/x", 0) == 0;
}

std::vector<std::string> suiteFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"gif", "png", "tiff", "jpeg"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSuite / folder))
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), kSuite).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string outcome(const Decoded& d) {
    if (d.ok()) return "read, " + std::to_string(d.bitmap.bitsPerPixel) + " bits";
    std::ostringstream text;
    text << "refused: " << d.status;
    return text.str();
}

TEST(LibrarySuites, FilesShowTheirReferencePicturesOrAreRefusedWithoutFault) {
    SKIP_WITHOUT_SUITE();
    const auto refs = references();
    int matched = 0;
    for (const std::string& file : suiteFiles()) {
        const std::optional<std::string> bytes = readFile((kSuite / file).string());
        ASSERT_TRUE(bytes) << file;
        const Decoded d = decode(std::filesystem::path(file).filename().string(), *bytes);
        if (d.ok()) {
            EXPECT_EQ(d.bitmap.pixels.size(), d.bitmap.pixelBytes()) << file;
        }
        const auto ref = refs.find(file);
        const auto refusal = knownRefusals().find(file);
        if (refusal != knownRefusals().end()) {
            EXPECT_FALSE(d.ok()) << file << " was expected to be refused: " << refusal->second;
            std::cout << file << ": " << outcome(d) << " (" << refusal->second << ")\n";
            continue;
        }
        if (meantInvalid(file)) {
            EXPECT_FALSE(d.ok()) << file << " is meant to be invalid";
            std::cout << file << ": " << outcome(d) << " (meant to be invalid)\n";
            continue;
        }
        if (ref == refs.end()) {
            std::cout << file << ": " << outcome(d) << " (no reference)\n";
            continue;
        }
        if (!d.ok()) {
            ADD_FAILURE() << file << ": " << d.status;
            continue;
        }
        EXPECT_EQ(d.bitmap.width, ref->second.width) << file;
        EXPECT_EQ(d.bitmap.height, ref->second.height) << file;
        EXPECT_EQ(colourChecksum(d.bitmap), ref->second.checksum) << file;
        ++matched;
    }
    EXPECT_GT(matched, 200);
}

} // namespace
} // namespace quillon::kit
