#include "host/text_reader.h"
#include "non_regular_files.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillon {
namespace {

std::string readAll(TextReader& reader) {
    std::string text;
    for (int c = reader.get(); c != TextReader::kEnd; c = reader.get())
        text += static_cast<char>(c);
    return text;
}

TEST(TextReader, DropsCarriageReturnsAndOnlyAFinalCtrlZ) {
    testing::TempDir dir;
    struct Case {
        std::string bytes;
        std::string delivered;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb", "ab"},
        {"ab\x1a", "ab"},
        {"a\x1a"
         "b",
         "a\x1a"
         "b"},
        {"ab\x1a\r", "ab\x1a"},
        {std::string("\xff\x00z", 3), std::string("\xff\x00z", 3)},
        {"", ""},
    };
    for (const Case& c : cases) {
        auto reader = TextReader::open(dir.write("page.htm", c.bytes));
        ASSERT_TRUE(reader);
        EXPECT_EQ(readAll(*reader), c.delivered) << "input: " << c.bytes;
        EXPECT_EQ(reader->get(), TextReader::kEnd) << "the end stays the end";
    }
}

TEST(TextReader, CtrlZAtABlockBoundaryIsFinalOnlyAtTheEnd) {
    testing::TempDir dir;
    std::string bytes(TextReader::kBlockSize - 1, 'x');
    bytes += '\x1a';
    bytes += "tail";
    auto reader = TextReader::open(dir.write("big.htm", bytes));
    ASSERT_TRUE(reader);
    EXPECT_EQ(readAll(*reader), bytes);

    bytes.resize(TextReader::kBlockSize);
    reader = TextReader::open(dir.write("big.htm", bytes));
    EXPECT_EQ(readAll(*reader), bytes.substr(0, bytes.size() - 1));
}

// A page's encoding is decided from its first bytes and all its bytes as stored
// before its text is read: whatever the file's size against the reader's block, the
// three readings give the file, in that order too.
TEST(TextReader, RawBytesAndTextOfFilesOfEverySizeAroundTheBlock) {
    testing::TempDir dir;
    const std::size_t block = TextReader::kBlockSize;
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{1500}, block - 1, block, block + 1, 3 * block + 7}) {
        std::string bytes;
        for (std::size_t i = 0; bytes.size() < size; ++i)
            bytes += i % 41 == 0 ? '\r' : static_cast<char>('a' + i % 26);
        bytes.resize(size);
        if (size > 2) bytes.back() = '\x1a';
        std::string text;
        for (const char c : bytes)
            if (c != '\r') text += c;
        if (!text.empty() && text.back() == '\x1a') text.pop_back();

        auto reader = TextReader::open(dir.write("page.htm", bytes));
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->peekRaw(1024), bytes.substr(0, 1024)) << "size " << size;
        std::string scanned;
        EXPECT_TRUE(reader->scanRaw([&](std::string_view piece) {
            scanned.append(piece);
            return true;
        }));
        EXPECT_EQ(scanned, bytes) << "size " << size;
        // Bytes read ahead for the check are not yet buffered for the reading, which
        // takes its first byte on its own, as it does from a file nothing was read of.
        EXPECT_TRUE(reader->buffered().empty()) << "size " << size;
        EXPECT_EQ(readAll(*reader), text) << "size " << size;
        EXPECT_EQ(reader->peekRaw(10), bytes.substr(0, 10)) << "the first bytes once the text is read, size " << size;
    }
}

TEST(TextReader, PeekDoesNotConsume) {
    auto reader = TextReader::fromBytes("a\r;b");
    EXPECT_EQ(reader->get(), 'a');
    EXPECT_EQ(reader->peek(), ';');
    EXPECT_EQ(reader->peek(), ';');
    EXPECT_EQ(reader->get(), ';');
    EXPECT_EQ(reader->get(), 'b');
    EXPECT_EQ(reader->peek(), TextReader::kEnd);
    EXPECT_EQ(reader->get(), TextReader::kEnd);
}

TEST(TextReader, MissingFilesAndDirectoriesDoNotOpen) {
    testing::TempDir dir;
    EXPECT_FALSE(TextReader::open(dir.file("missing.htm")));
    EXPECT_FALSE(TextReader::open(dir.path()));
}

// Only a regular file is read, reached directly or through a link: a FIFO (whose open
// and reads would wait for a writer for ever), a device that never ends or takes
// nothing, and a socket are refused at once.
TEST(TextReader, OnlyRegularFilesOpen) {
    testing::TempDir dir;
    dir.write("page.htm", "text");
    ASSERT_TRUE(testing::makeFifo(dir.file("fifo.htm")));
    ASSERT_TRUE(testing::makeSocket(dir.file("socket.htm")));
    std::filesystem::create_symlink(dir.file("page.htm"), dir.file("link.htm"));
    std::filesystem::create_symlink(dir.file("fifo.htm"), dir.file("link-to-fifo.htm"));
    struct Case {
        std::string path;
        bool opens;
    } cases[] = {
        {dir.file("page.htm"), true},
        {dir.file("link.htm"), true},
        {dir.file("fifo.htm"), false},
        {dir.file("link-to-fifo.htm"), false},
        {dir.file("socket.htm"), false},
        {"/dev/zero", false},
        {"/dev/full", false},
        {"/dev/null", false},
    };
    for (const Case& c : cases) {
        const auto reader = TextReader::open(c.path);
        EXPECT_EQ(reader != nullptr, c.opens) << c.path;
        // What a refused file would give is never read: a device may never end.
        if (reader && c.opens) {
            EXPECT_EQ(readAll(*reader), "text") << c.path;
        }
    }
}

} // namespace
} // namespace quillon
