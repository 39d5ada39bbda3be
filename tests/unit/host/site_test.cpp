// The site: which files lie inside the tree, by their real paths.
#include "host/site.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quillon {
namespace {

TEST(Site, HoldsTheFilesWhoseRealPathsLieInItsTree) {
    testing::TempDir top, elsewhere;
    // Resolving the temporary directory's own path first keeps any link in it out of the
    // comparison, so the root, the links made below and the expected results all speak of one real
    // tree.
    const std::string root = std::filesystem::canonical(top.path()).string();
    top.write("site/index.htm", "index");
    top.write("site/sub/page.htm", "page");
    // A plain comparison of leading characters would take site2 for part of site.
    top.write("site2/page.htm", "a sibling whose name begins like the site's");
    elsewhere.write("secret.htm", "secret");
    std::filesystem::create_symlink(elsewhere.file("secret.htm"), root + "/site/secret.htm");
    std::filesystem::create_directory_symlink(elsewhere.path(), root + "/site/away");
    std::filesystem::create_symlink(root + "/site/sub/page.htm", root + "/site/inside.htm");
    // The target made.BMP is never written, so this link dangles. Writing through it would make a
    // file outside the tree, which is why it is not held, while site/new.BMP, which is no link,
    // is.
    std::filesystem::create_symlink(elsewhere.file("made.BMP"), root + "/site/pic.BMP");
    FileSystem files(root);
    const Site site(root + "/site");
    struct Case {
        std::string name;
        bool held;
    } cases[] = {
        {"site/index.htm", true},
        {"SITE/SUB/PAGE.HTM", true},
        {"site", true},
        {"site/new.BMP", true},
        {"site/inside.htm", true},
        {"site/sub/../index.htm", true},
        {"site2/page.htm", false},
        {"site/../site2/page.htm", false},
        {"site/secret.htm", false},
        {"site/away/secret.htm", false},
        {"site/pic.BMP", false},
        {"/etc/passwd", false},
        {"/dev/zero", false},
        {"/proc/self/environ", false},
        {root, false},
        // A file whose directory is missing can be neither read nor made.
        {"site/missing/page.htm", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(site.holds(files, c.name), c.held) << c.name;

    // Built without a root, a Site sets no bounds: names refused above are held here.
    const Site everything;
    EXPECT_TRUE(everything.holds(files, "/etc/passwd"));
    EXPECT_TRUE(everything.holds(files, "site/secret.htm"));
}

} // namespace
} // namespace quillon
