#include "tags/artwork.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

struct BitmapNameCase {
    const char* image;
    const char* bitmap;
};

// The name is cut at the first dot of its file name part; dots in directories and
// in ".." do not count.
constexpr BitmapNameCase kBitmapNames[] = {
    {"pic.gif", "pic.BMP"},
    {"pic.old.gif", "pic.BMP"},
    {"../img/pic.gif", "../img/pic.BMP"},
    {"./pic.gif", "./pic.BMP"},
    {"noext", "noext.BMP"},
    {"dir.v/pic", "dir.v/pic.BMP"},
    {"dir.v/pic.old.gif", "dir.v/pic.BMP"},
    {"/abs/dir.x/p.q.r", "/abs/dir.x/p.BMP"},
    {"pic.bmp", "pic.BMP"},
    {"PIC.Bmp", "PIC.BMP"},
    {"sub/photo.jpeg", "sub/photo.BMP"},
    {".hidden", ".BMP"},
    {"trailing.", "trailing.BMP"},
};

TEST(BitmapNameFor, CutsAtTheFirstDotOfTheFileNamePart) {
    for (const BitmapNameCase& c : kBitmapNames)
        EXPECT_EQ(bitmapNameFor(c.image), c.bitmap) << c.image;
}

} // namespace
} // namespace quillon
