// The host's files: lexical full paths, and names found whatever their letter case.
#include "host/file_system.h"

#include "host/paths.h"
#include "non_regular_files.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace quillon {
namespace {

TEST(FullPath, FoldsLexicallyAgainstTheStartDirectory) {
    // The start directory need not exist, since folding works on the text of the names alone. From
    // its three components, five ".." steps stop at "/" and do not fail.
    const FileSystem files("/home/ann/site");
    struct Case {
        std::string name;
        std::string full;
    } cases[] = {
        {"a.htm", "/home/ann/site/a.htm"},
        {"./a.htm", "/home/ann/site/a.htm"},
        {"sub/../a.htm", "/home/ann/site/a.htm"},
        {"../x/./y.htm", "/home/ann/x/y.htm"},
        {"sub//b.htm", "/home/ann/site/sub/b.htm"},
        {"/abs/./p/../q.htm", "/abs/q.htm"},
        {"sub/", "/home/ann/site/sub"},
        {".", "/home/ann/site"},
        {"../../../../..", "/"},
        {"/", "/"},
        // Folded already, or nearly: dots that begin a name are no components.
        {"/abs/p/q.htm", "/abs/p/q.htm"},
        {"/abs/.hidden/..q.htm", "/abs/.hidden/..q.htm"},
        {"/abs/p/.", "/abs/p"},
        {"/abs/p/..", "/abs"},
        {"/abs//q.htm", "/abs/q.htm"},
        {"/abs/q/", "/abs/q"},
        {"...", "/home/ann/site/..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files.fullPath(c.name), c.full) << "name: " << c.name;
}

TEST(FullPath, RefusesResultsLongerThan260Characters) {
    const std::string base = "/d";
    const FileSystem files(base);
    // Leaves room for "/d" and the slash that joins the two, so the full path is exactly at the
    // limit: 2 + 1 + 257 characters for a limit of 260. One more letter must then give no path.
    const std::string fits(kMaxFullPath - base.size() - 1, 'n');
    EXPECT_EQ(files.fullPath(fits), base + "/" + fits);
    EXPECT_EQ(files.fullPath(fits + "n"), std::nullopt);
    EXPECT_EQ(files.fullPath(fits + "n/.."), base) << "the limit applies to the folded result";
}

// A directory tree with mixed letter case and a FileSystem rooted in it. It needs a disk that
// tells letter case apart, because three of the files differ in nothing else.
class CaseInsensitiveFiles : public ::testing::Test {
  protected:
    CaseInsensitiveFiles() {
        dir.write("Page.htm", "page");
        dir.write("Sub/Inner/Deep.htm", "deep");
        // The three twins have different contents, so a test can tell from the text which of them
        // was opened.
        dir.write("twin.htm", "lower");
        dir.write("TWIN.htm", "upper");
        dir.write("Twin.htm", "mixed");
        // A directory with a page's name, to show that a name that matches is not enough for
        // opening.
        std::filesystem::create_directories(dir.file("Folder.htm"));
    }

    // Reads a whole page through openText. A failed open gives a marker text instead of an empty
    // string, so that it cannot be mistaken for an empty file.
    std::string read(std::string_view name) {
        auto reader = files.openText(name);
        if (!reader) return "(cannot open)";
        std::string text;
        // The character is kept as an int until it has been compared with kEnd, and narrowed to
        // char afterwards.
        for (int c = reader->get(); c != TextReader::kEnd; c = reader->get())
            text += static_cast<char>(c);
        return text;
    }

    // Declared before files, which is initialised from its path; members are built in this order
    // and destroyed in reverse.
    testing::TempDir dir;
    FileSystem files{dir.path()};
};

TEST_F(CaseInsensitiveFiles, ResolvesEachComponentExactMatchFirst) {
    // Each component is looked up in turn, and one with no match is kept as given:
    // "SUB/missing/x.htm" becomes "Sub/missing/x.htm". Among several inexact matches byte order
    // decides, and capitals sort before small letters, so "TWIN.htm" comes before "Twin.htm" and
    // "twin.htm".
    struct Case {
        std::string name;
        std::string resolved;
    } cases[] = {
        {"Page.htm", "Page.htm"},
        {"PAGE.HTM", "Page.htm"},
        {"sub/INNER/deep.HTM", "Sub/Inner/Deep.htm"},
        {"twin.htm", "twin.htm"},
        {"TWIN.htm", "TWIN.htm"},
        {"Twin.htm", "Twin.htm"},
        {"TWIN.HTM", "TWIN.htm"}, // no exact match: the first in byte order
        {"tWIN.htm", "TWIN.htm"},
        {"SUB/missing/x.htm", "Sub/missing/x.htm"},
        {"none.htm", "none.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files.resolve(dir.file(c.name)), dir.file(c.resolved)) << c.name;
}

TEST_F(CaseInsensitiveFiles, OpensTestsAndRemovesWhateverTheCase) {
    EXPECT_EQ(read(dir.file("PAGE.HTM")), "page");
    EXPECT_EQ(read(dir.file("SUB/inner/DEEP.htm")), "deep");
    // None of the three twins matches exactly, so the first in byte order, TWIN.htm, is read.
    EXPECT_EQ(read(dir.file("twin.HTM")), "upper");
    EXPECT_EQ(read(dir.file("folder.htm")), "(cannot open)") << "a directory is not a page";
    EXPECT_EQ(read(dir.file("missing.htm")), "(cannot open)");
    EXPECT_EQ(read(""), "(cannot open)");

    EXPECT_TRUE(files.exists(dir.file("page.HTM")));
    EXPECT_FALSE(files.exists(dir.file("pages.htm")));
    // Removes the file the name resolves to, Page.htm, though the case differs. With no other
    // spelling of it on the disk, the next lookups find nothing and a second remove reports
    // failure.
    EXPECT_TRUE(files.remove(dir.file("PAGE.htm")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("Page.htm")));
    EXPECT_FALSE(files.exists(dir.file("page.htm")));
    EXPECT_FALSE(files.remove(dir.file("page.htm")));
}

TEST_F(CaseInsensitiveFiles, CreatesFilesUnderExactlyTheGivenName) {
    // The two parts of the name are treated differently: the directories are matched ignoring
    // case, while the last component is used as written.
    auto sink = files.createFile(dir.file("SUB/inner/New.ipf"));
    ASSERT_TRUE(sink);
    EXPECT_TRUE(sink->write("new"));
    EXPECT_TRUE(sink->close());
    EXPECT_EQ(dir.read("Sub/Inner/New.ipf"), "new") << "made in the directory found ignoring case";
    EXPECT_TRUE(files.exists(dir.file("sub/inner/new.IPF"))) << "a file it made is found at once";

    // Page.htm already matches this name when case is ignored, yet a new file must appear beside
    // it. Opening the match instead would overwrite a page.
    sink = files.createFile(dir.file("PAGE.HTM"));
    ASSERT_TRUE(sink);
    EXPECT_TRUE(sink->write("other"));
    EXPECT_TRUE(sink->close());
    EXPECT_EQ(dir.read("PAGE.HTM"), "other");
    EXPECT_EQ(dir.read("Page.htm"), "page") << "a file differing only in letter case is left alone";
    // Now that a file of exactly this name exists, it wins over Page.htm.
    EXPECT_EQ(files.resolve(dir.file("PAGE.HTM")), dir.file("PAGE.HTM"));

    // Missing directories are not created; the call gives no sink.
    EXPECT_FALSE(files.createFile(dir.file("nowhere/x.ipf")));
}

// A name is resolved again as the run's own files change its directory: once a file
// of exactly that name is made, it is the one found.
TEST_F(CaseInsensitiveFiles, ANameResolvedBeforeAFileOfItsNameIsMadeFindsThatFile) {
    const std::string upper = dir.file("Sub/Inner/DEEP.HTM");
    EXPECT_EQ(files.resolve(upper), dir.file("Sub/Inner/Deep.htm"));
    // Asked twice before the file exists, so the answer has to be stable here and still change
    // once createFile has made an exact match. An implementation that remembers names must drop
    // what it holds at that point.
    EXPECT_EQ(files.resolve(upper), dir.file("Sub/Inner/Deep.htm"));
    auto sink = files.createFile(upper);
    ASSERT_TRUE(sink);
    EXPECT_TRUE(sink->close());
    EXPECT_EQ(files.resolve(upper), upper);
    EXPECT_TRUE(files.remove(upper));
    // With the exact match gone again, the name falls back to the file that differs in case.
    EXPECT_EQ(files.resolve(upper), dir.file("Sub/Inner/Deep.htm"));
}

TEST_F(CaseInsensitiveFiles, ReadsBinaryAndComparesFileIdentity) {
    // Holds a carriage return, a line feed and the byte 0x1A, which have to come back unchanged; a
    // reader that translated line ends would alter them.
    dir.write("image.gif", std::string("GIF\r\n\x1a", 6));
    std::filesystem::create_symlink(dir.file("Page.htm"), dir.file("link.htm"));
    EXPECT_EQ(files.readBinary(dir.file("IMAGE.GIF")), std::string("GIF\r\n\x1a", 6));
    EXPECT_EQ(files.readBinary(dir.file("folder.htm")), std::nullopt);
    EXPECT_EQ(files.readBinary(dir.file("missing.gif")), std::nullopt);

    EXPECT_TRUE(files.sameFile(dir.file("LINK.HTM"), dir.file("page.htm")));
    // The "./Sub/.." part has to be folded away and the letter case ignored before the two names
    // meet at one file.
    EXPECT_TRUE(files.sameFile(dir.file("./Sub/../Page.htm"), dir.file("PAGE.HTM")));
    EXPECT_FALSE(files.sameFile(dir.file("twin.htm"), dir.file("TWIN.htm")));
    // A missing file is not the same as anything, not even when both names are equal.
    EXPECT_FALSE(files.sameFile(dir.file("missing.htm"), dir.file("missing.htm")));
}

} // namespace
} // namespace quillon

namespace quillon {
namespace {

using Perms = std::filesystem::perms;

// The names in a directory, sorted because directory_iterator gives them in no fixed order.
// Comparing the full list shows that no temporary file is left behind.
std::vector<std::string> namesIn(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplacingFiles, ABookTakesTheOutputsPlaceWithItsPermissionsOnlyWhenPutThere) {
    testing::TempDir dir;
    FileSystem files(dir.path());
    const std::string output = dir.write("Out/book.ipf", "previous");
    // Owner read and write plus group read, set explicitly so that the check after the replacement
    // has a definite mode to find on the new file.
    std::filesystem::permissions(output, Perms::owner_read | Perms::owner_write | Perms::group_read);

    // The order is create, write to the sink, put in place, then drop the object. The output's
    // path is given again to putInPlace, and both calls find "Out" from "OUT".
    auto book = files.createTemporaryBeside(dir.file("OUT/book.ipf"));
    ASSERT_TRUE(book);
    // Just the directory is compared, since the temporary file's own name is not fixed here.
    EXPECT_EQ(std::filesystem::path(book->path()).parent_path(), std::filesystem::path(dir.file("Out")));
    EXPECT_TRUE(book->sink().write("new book"));
    EXPECT_EQ(dir.read("Out/book.ipf"), "previous") << "the output stays whole while the book is written";
    ASSERT_TRUE(files.putInPlace(*book, dir.file("OUT/book.ipf")));
    EXPECT_EQ(dir.read("Out/book.ipf"), "new book");
    EXPECT_EQ(std::filesystem::status(output).permissions(),
              Perms::owner_read | Perms::owner_write | Perms::group_read);
    // Dropping the object after it was put in place must not remove the book, which now has the
    // output's name, nor leave a second file.
    book.reset();
    EXPECT_EQ(namesIn(dir.file("Out")), std::vector<std::string>{"book.ipf"});

    // Dropped before it was put in place, a book is removed and the output untouched.
    book = files.createTemporaryBeside(output);
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->sink().write("lost"));
    // Destroying a book that was not put in place is what discards it.
    book.reset();
    EXPECT_EQ(namesIn(dir.file("Out")), std::vector<std::string>{"book.ipf"});
    EXPECT_EQ(dir.read("Out/book.ipf"), "new book");

    EXPECT_FALSE(files.createTemporaryBeside(dir.file("nowhere/x.ipf")));
    EXPECT_FALSE(files.createTemporaryBeside(dir.file("Out"))) << "a directory is not replaced";
    // The trailing slash names the same directory as the line above, so it is refused too. The
    // listing that follows shows that the refused calls left no temporary file.
    EXPECT_FALSE(files.createTemporaryBeside(dir.file("Out/")));
    EXPECT_EQ(namesIn(dir.file("Out")), std::vector<std::string>{"book.ipf"});
}

TEST(ReplacingFiles, ALinkIsFollowedAndADeviceIsNotReplaced) {
    testing::TempDir dir;
    FileSystem files(dir.path());
    dir.write("real/target.ipf", "previous");
    std::filesystem::create_symlink(dir.file("real/target.ipf"), dir.file("link.ipf"));
    auto book = files.createTemporaryBeside(dir.file("link.ipf"));
    ASSERT_TRUE(book);
    // The book is made beside the link's target, not beside the link.
    EXPECT_EQ(std::filesystem::path(book->path()).parent_path(), std::filesystem::path(dir.file("real")));
    EXPECT_TRUE(book->sink().write("through the link"));
    ASSERT_TRUE(files.putInPlace(*book, dir.file("link.ipf")));
    // The link itself must survive: the new text goes to real/target.ipf, and the link still leads
    // there.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.ipf")));
    EXPECT_EQ(dir.read("real/target.ipf"), "through the link");

    std::filesystem::create_symlink("/dev/null", dir.file("device.ipf"));
    EXPECT_TRUE(files.isSpecialFile(dir.file("device.ipf")));
    // A link is judged by what it leads to, so one to an ordinary file is not special, while the
    // one to /dev/null is. A missing file is not special either.
    EXPECT_FALSE(files.isSpecialFile(dir.file("link.ipf")));
    EXPECT_FALSE(files.isSpecialFile(dir.file("absent.ipf")));
    book = files.createTemporaryBeside(dir.file("device.ipf"));
    ASSERT_TRUE(book);
    // For a device a book is still given, but it must not be created in the device's own
    // directory.
    EXPECT_NE(std::filesystem::path(book->path()).parent_path(), std::filesystem::path("/dev"));
}

} // namespace
} // namespace quillon

namespace quillon {
namespace {

// Images and pages are read from regular files only, found whatever their letter case
// and through links; a bitmap is found as a regular file only.
TEST(RegularFiles, OnlyRegularFilesAreReadOrFound) {
    testing::TempDir dir;
    FileSystem files(dir.path());
    dir.write("Pic.gif", "GIF89a");
    // ASSERT, because without the FIFO and the socket the cases below would pass as missing files
    // and prove nothing.
    ASSERT_TRUE(testing::makeFifo(dir.file("fifo.gif")));
    ASSERT_TRUE(testing::makeSocket(dir.file("socket.gif")));
    std::filesystem::create_directories(dir.file("folder.gif"));
    std::filesystem::create_symlink(dir.file("Pic.gif"), dir.file("link.gif"));
    std::filesystem::create_symlink(dir.file("fifo.gif"), dir.file("link-to-fifo.gif"));
    std::filesystem::create_symlink(dir.file("missing.gif"), dir.file("dangling.gif"));
    struct Case {
        std::string name;
        // One flag drives three expectations, so readBinary, openText and isRegularFile have to
        // agree on each name.
        bool regular;
    } cases[] = {
        {dir.file("PIC.GIF"), true},       {dir.file("link.gif"), true},
        {dir.file("fifo.gif"), false},     {dir.file("link-to-fifo.gif"), false},
        {dir.file("socket.gif"), false},   {dir.file("folder.gif"), false},
        {dir.file("dangling.gif"), false}, {"/dev/null", false},
    };
    // No process writes to the FIFO, so an ordinary blocking open would hang the test. The host
    // has to turn it down without waiting.
    for (const Case& c : cases) {
        EXPECT_EQ(files.readBinary(c.name), c.regular ? std::optional<std::string>("GIF89a") : std::nullopt) << c.name;
        EXPECT_EQ(files.openText(c.name) != nullptr, c.regular) << c.name;
        EXPECT_EQ(files.isRegularFile(c.name), c.regular) << c.name;
    }
    EXPECT_TRUE(files.isDirectory(dir.file("FOLDER.GIF")));
    EXPECT_FALSE(files.isDirectory(dir.file("Pic.gif")));
}

// Real paths resolve every link, take ".." after a link as the directory it is, and
// lead a link whose target is missing to where the target would be made.
TEST(RealPaths, ResolveLinksAndTakeDotDotAsTheDirectoryItIs) {
    // Two separate directories, so that links in the first can lead out of it.
    testing::TempDir site, elsewhere;
    // The temporary directory may itself be reached through a link. Real paths resolve that as
    // well, so the expected texts are built from the canonical form.
    const std::string root = std::filesystem::canonical(site.path()).string();
    const std::string away = std::filesystem::canonical(elsewhere.path()).string();
    site.write("Real/page.htm", "page");
    elsewhere.write("sub/inner.htm", "inner");
    elsewhere.write("secret.htm", "secret");
    std::filesystem::create_directory_symlink(root + "/Real", root + "/linkdir");
    std::filesystem::create_directory_symlink(away + "/sub", root + "/deep");
    // A relative target counts from the directory that holds the link, here the root.
    std::filesystem::create_symlink("Real/page.htm", root + "/rel.htm");
    std::filesystem::create_symlink("rel.htm", root + "/chain.htm");
    std::filesystem::create_symlink(away + "/made.BMP", root + "/dangling.BMP");
    std::filesystem::create_symlink("nowhere/x.BMP", root + "/dangling-nowhere.BMP");
    // These two links lead to each other and reach no file, so the expected result is no path.
    std::filesystem::create_symlink("loop2", root + "/loop1");
    std::filesystem::create_symlink("loop1", root + "/loop2");
    FileSystem files(root);
    struct Case {
        std::string name;
        // A missing last component is accepted as long as its directory exists, as with
        // Real/new.BMP; a missing directory gives no path. "deep/../secret.htm" shows the order of
        // steps: deep leads to sub in the other directory, whose parent holds secret.htm, whereas
        // folding the text first would give a path in the root.
        std::optional<std::string> real;
    } cases[] = {
        {"Real/page.htm", root + "/Real/page.htm"},
        {root + "/REAL/PAGE.HTM", root + "/Real/page.htm"},
        {"linkdir/page.htm", root + "/Real/page.htm"},
        {"rel.htm", root + "/Real/page.htm"},
        {"chain.htm", root + "/Real/page.htm"},
        {"deep/inner.htm", away + "/sub/inner.htm"},
        {"deep/../secret.htm", away + "/secret.htm"},
        {"Real/new.BMP", root + "/Real/new.BMP"},
        {"dangling.BMP", away + "/made.BMP"},
        {".", root},
        {"Real/..", root},
        {"missing/x.htm", std::nullopt},
        {"dangling-nowhere.BMP", std::nullopt},
        {"loop1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files.realPath(c.name), c.real) << c.name;
}

// The output is one of the files read (or noted as used) when it is the same file on
// disk, or has the same full path whatever its letter case.
TEST(WatchedOutput, IsAnInputWhenAFileReadOrUsedIsIt) {
    testing::TempDir dir;
    const std::string page = dir.write("page.htm", "page");
    dir.write("other.htm", "other");
    // A second name for the same file on disk, which no comparison of paths could reveal.
    std::filesystem::create_hard_link(page, dir.file("hard.htm"));
    std::filesystem::create_symlink(page, dir.file("link.ipf"));
    struct Case {
        std::string output;
        bool isInput;
    } cases[] = {
        {dir.file("page.htm"), true}, {dir.file("PAGE.HTM"), true}, {dir.file("sub/../page.htm"), true},
        {dir.file("link.ipf"), true}, {dir.file("hard.htm"), true}, {dir.file("other.htm"), false},
        {dir.file("new.ipf"), false},
    };
    for (const Case& c : cases) {
        // A new host for each way of reading, so that a file noted by openText cannot make the
        // readBinary check pass.
        FileSystem text(dir.path());
        text.watchOutput(c.output);
        // An output that already exists is not an input yet; something has to be read first.
        EXPECT_FALSE(text.outputIsAnInput()) << c.output;
        EXPECT_TRUE(text.openText(page));
        EXPECT_EQ(text.outputIsAnInput(), c.isInput) << "read as text, output " << c.output;

        FileSystem binary(dir.path());
        binary.watchOutput(c.output);
        EXPECT_TRUE(binary.readBinary(page));
        EXPECT_EQ(binary.outputIsAnInput(), c.isInput) << "read in binary, output " << c.output;
    }
}

TEST(WatchedOutput, AFileMadeDuringTheRunIsComparedWhenNoted) {
    testing::TempDir dir;
    // The link's target does not exist yet, so what the output leads to becomes a file only during
    // the run.
    std::filesystem::create_symlink(dir.file("target.BMP"), dir.file("book.ipf"));
    struct Case {
        std::string output;
        std::string made;
        std::string noted;
        bool isInput;
    } cases[] = {
        {dir.file("made.BMP"), dir.file("made.BMP"), dir.file("MADE.bmp"), true},
        {dir.file("book.ipf"), dir.file("target.BMP"), dir.file("target.BMP"), true},
        {dir.file("book.ipf"), dir.file("other.BMP"), dir.file("other.BMP"), false},
    };
    for (const Case& c : cases) {
        FileSystem files(dir.path());
        files.watchOutput(c.output);
        // Made as the run makes its files, so the host knows it is there.
        const auto made = files.createFile(c.made);
        // The file must be written and closed before it is noted, because noting compares it with
        // the output as the disk stands then.
        ASSERT_TRUE(made && made->write("BM") && made->close()) << c.made;
        files.noteUsed(c.noted);
        EXPECT_EQ(files.outputIsAnInput(), c.isInput) << c.output << " and " << c.noted;
        // Removed so that the next case starts without it and book.ipf again leads to nothing.
        std::filesystem::remove(c.made);
    }
    FileSystem files(dir.path());
    files.watchOutput(dir.file("never.BMP"));
    // Output and noted name are identical here, yet without a file on disk equal paths do not
    // count.
    files.noteUsed(dir.file("never.BMP"));
    EXPECT_FALSE(files.outputIsAnInput()) << "a file that does not exist is no input";
}

} // namespace
} // namespace quillon
