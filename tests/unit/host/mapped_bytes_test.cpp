// Files mapped for reading: their bytes, and bytes handed back that leave the
// process's memory but stay readable.
#include "host/file_system.h"
#include "host/mapped_bytes.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace quillon {
namespace {

using testing::TempDir;

// Makes each page differ from its neighbours. The first term repeats every 256 bytes, so alone it
// would make all 4,096-byte pages alike; the second adds one per page. Byte 0 is 0, while byte
// 4,096 is 1, so a page mapped from the wrong place shows.
std::string pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 4096) % 256);
    return bytes;
}

// The process's resident memory in bytes.
std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0;
    std::size_t resident = 0;
    statm >> total >> resident;
    // The second number in statm is the resident size in pages, hence the multiplication.
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

TEST(MappedBytes, HoldTheWholeFileAndKeepWhatIsHandedBackReadable) {
    const TempDir dir;
    // Five pages and 123 bytes, so the last page is partly filled.
    const std::string bytes = pattern(5 * 4096 + 123);
    const auto mapped = MappedBytes::open(dir.write("a.bin", bytes));
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->bytes(), bytes);
    // Pieces that begin and end inside pages, a piece past the end, and the whole file.
    for (const auto& [offset, length] : {std::pair<std::size_t, std::size_t>{1, 3 * 4096},
                                         {4096, 4096},
                                         {4 * 4096 + 7, 1u << 20},
                                         {0, bytes.size()},
                                         {bytes.size() + 1, 10}}) {
        mapped->release(offset, length);
        // Compares the whole content after each piece, so pages handed back earlier must still be
        // readable.
        EXPECT_EQ(mapped->bytes(), bytes) << "after handing back " << length << " bytes at " << offset;
    }
}

TEST(MappedBytes, PagesHandedBackLeaveTheProcessMemory) {
    const TempDir dir;
    const std::size_t size = std::size_t{16} << 20;
    const std::string bytes = pattern(size);
    const auto mapped = MappedBytes::open(dir.write("large.bin", bytes));
    ASSERT_NE(mapped, nullptr);
    unsigned sum = 0;
    // A step of 512 bytes touches every page, which brings the file into resident memory before it
    // is measured.
    for (std::size_t i = 0; i < size; i += 512)
        sum += static_cast<unsigned char>(mapped->bytes()[i]);
    const std::size_t read = residentBytes();
    mapped->release(0, size);
    const std::size_t handedBack = residentBytes();
    // At least 12 of the 16 MiB must have gone. The margin leaves room for other changes in the
    // process's memory.
    EXPECT_GE(read, handedBack + size * 3 / 4) << "resident " << read << " bytes, then " << handedBack;
    // Comes after both measurements, because reading the bytes brings the pages back.
    EXPECT_EQ(mapped->bytes(), bytes);
    // Uses the sum, so the reading loop has a result that matters and cannot be optimised away.
    EXPECT_GT(sum, 0u);
}

TEST(MappedBytes, EmptyFilesHoldNothingAndWhatIsNoFileGivesNone) {
    const TempDir dir;
    const auto empty = MappedBytes::open(dir.write("empty.bin", ""));
    // An empty file gives an object with no bytes, which keeps it distinct from the null pointer
    // for a missing file or a directory.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->bytes().empty());
    empty->release(0, 10);
    EXPECT_EQ(MappedBytes::open(dir.file("missing.bin")), nullptr);
    EXPECT_EQ(MappedBytes::open(dir.path()), nullptr) << "a directory";
}

TEST(MappedBytes, TheHostFindsTheFileWhateverItsLetterCase) {
    const TempDir dir;
    dir.write("Pictures/Logo.GIF", "GIF89a");
    FileSystem files(dir.path());
    const auto mapped = files.mapBinary(dir.file("pictures/logo.gif"));
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->bytes(), "GIF89a");
}

} // namespace
} // namespace quillon
