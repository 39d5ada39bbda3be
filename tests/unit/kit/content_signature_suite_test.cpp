// The content signatures against the public suites beside the repository
// (../shared/imgsuites, data only, never copied here): every file's bytes name the
// format its name names, but for the files listed below, whose signature is broken
// on purpose or whose format has none.
#include "kit_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace quillon::kit {
namespace {

using namespace testing;

const std::filesystem::path kSuites(QUILLON_IMGSUITES);

// The folders read, each under the suites' folder.
const char* const kFolders[] = {
    "zigimg-test-suite/bmp",    "zigimg-test-suite/gif", "zigimg-test-suite/ilbm", "zigimg-test-suite/jpeg",
    "zigimg-test-suite/netpbm", "zigimg-test-suite/pcx", "zigimg-test-suite/png",  "zigimg-test-suite/tga",
    "zigimg-test-suite/tiff",   "bmpsuite-2.8/g",        "bmpsuite-2.8/q",         "bmpsuite-2.8/b",
    "bmpsuite-2.8/x",
};

// Files whose bytes name no format although their name does, and why.
const std::map<std::string, std::string>& withoutSignature() {
    static const std::map<std::string, std::string> files = {
        {"zigimg-test-suite/tga/stopsignsmall.tga", "a Targa 1.0 file: no footer"},
        {"zigimg-test-suite/netpbm/pgm_ascii_grayscale8.pgm", "a plain (P2) greymap, not the binary P5"},
        {"zigimg-test-suite/netpbm/pgm_ascii_grayscale16.pgm", "a plain (P2) greymap, not the binary P5"},
        {"zigimg-test-suite/netpbm/ppm_ascii_rgb24.ppm", "a plain (P3) pixmap, not the binary P6"},
        {"zigimg-test-suite/png/xcrn0g04.png", "PngSuite: a carriage return added to the signature"},
        {"zigimg-test-suite/png/xlfn0g04.png", "PngSuite: a line feed added to the signature"},
        {"zigimg-test-suite/png/xs1n0g01.png", "PngSuite: the signature's first byte changed"},
        {"zigimg-test-suite/png/xs2n0g01.png", "PngSuite: the signature's second byte changed"},
        {"zigimg-test-suite/png/xs4n0g01.png", "PngSuite: the signature's fourth byte in lower case"},
        {"zigimg-test-suite/png/xs7n0g01.png", "PngSuite: the signature's seventh byte a blank"},
    };
    return files;
}

TEST(ContentSignatureSuites, EveryFileNamesTheFormatOfItsName) {
    if (!std::filesystem::is_directory(kSuites))
        GTEST_SKIP() << "the public suites are not at " << kSuites.string()
                     << "; these files are read only where they are";
    std::vector<std::string> files;
    for (const char* folder : kFolders)
        if (std::filesystem::is_directory(kSuites / folder))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(kSuites / folder))
                if (entry.is_regular_file())
                    files.push_back(std::filesystem::relative(entry.path(), kSuites).generic_string());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    for (const std::string& file : files) {
        int byName = -1;
        guessFormat(file, byName);
        const std::optional<std::string> bytes = readFile((kSuites / file).string());
        ASSERT_TRUE(bytes) << file;
        int byContent = -1;
        const KitStatus status =
            guessFormatFromContent({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, byContent);
        const bool listed = withoutSignature().count(file) > 0;
        EXPECT_EQ(byContent, listed ? -1 : byName) << file << ": " << status;
    }
    // Each listed file is in the suites: a renamed one would leave its reason behind.
    for (const auto& [file, reason] : withoutSignature())
        EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << file << " (" << reason << ")";
}

} // namespace
} // namespace quillon::kit
