// The fuzz targets' checks of what quillon writes: a book against the IPF quillon
// writes, a bitmap against its headers.
#include "bitmap_check.h"
#include "ipf_output_check.h"

#include "host/output_sink.h"
#include "kit/image_kit.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon::fuzz {
namespace {

// A book as quillon frames it, with `body` for its pages' IPF.
std::string book(const std::string& body) {
    return "\n.*---------------------------------[ index.htm ]---\n:userdoc.\n:h1 name=doc.doc\n" + body +
           "\n:euserdoc.\n";
}

TEST(IpfOutputCheck, PassesTheIpfQuillonWrites) {
    // One body holds many accepted forms at once, so a single wrongly reported fault fails the
    // test. The comment line carries .im, a bare ampersand and :hp9., which would be faults in
    // page text. Closing tags such as the doubled :ehp2. have no opening partner, so tags need not
    // pair up. The quoted data= value keeps its own & and = signs.
    const std::string body =
        ":p.a &colon. b&amp.&gt.&per.&odq.&Cc.\n.br\n.ce centred &lpar.x&rpar.\n.ce\n"
        ".* a comment: .im x &nothing :hp9.\n"
        ":h2 res=2.Two\n:h3 id=64001 name=Sub_1.\n:h1 res=3 name=x.\n"
        ":font facename=Helv size=24x24.:font facename=default size=0x0.\n"
        ":hp2.b:ehp2.:ehp2.:hp3.bi:ehp3.:hp2.:ehp3.:hp1.:ehp1.\n"
        "\n:link reftype=hd res=2.two:elink.\n:link reftype=hd refid=doc.:elink."
        "\n:link reftype=launch object='netscape.exe' data='http://x/?a=1&b=%27'.web:elink.\n"
        ":artwork name='sub/a b.BMP' runin.\n:artlink.\n:link reftype=hd res=3 x=0 y=-1 cx=5 cy=7.\n:eartlink.\n"
        "\n:table cols='3 4'.\n\n:row.\n:c.a\n:c.:etable.\n"
        "\n:dl compact tsize=5.\n:dthd.\n:ddhd.\n:dt.a:dd.b:edl.\n"
        ":ul compact.\n:li.a\n:lp.\n:sl compact.\n:li.b:esl.\n:eul.\n:ol compact.\n:li.c\n:eol.\n"
        ":lm margin=5.\n:lines.\nx\n:elines.";
    EXPECT_EQ(findIpfFault(book(body)), std::nullopt);
    // Written without book(), as this frame has neither the comment line nor a heading, and both
    // may be absent.
    EXPECT_EQ(findIpfFault(":userdoc.\n:docprof toc=123456.\n:euserdoc.\n"), std::nullopt);
}

TEST(IpfOutputCheck, FindsPageTextWrittenAsMarkup) {
    // Each body's first fault: its line in the book, what is wrong, the line.
    const struct {
        // The body goes through book(), so the frame around it must itself be free of faults for
        // the expected one to come first.
        std::string body;
        std::size_t line;
        std::string what;
        // The whole line without its newline, even when the fault lies in its middle. A quoted
        // value cut by a newline gives just the part before the break.
        std::string lineText;
    } cases[] = {
        // Control words quillon never writes, at a line's start only.
        {"a\n.im /home/ann/private", 6, "a line begins with a control word quillon does not write",
         ".im /home/ann/private"},
        {"x.im y\n.IM SECRET.IPF", 6, "a line begins with a control word quillon does not write", ".IM SECRET.IPF"},
        {".brx", 5, "a line begins with a control word quillon does not write", ".brx"},
        {".cex", 5, "a line begins with a control word quillon does not write", ".cex"},
        // A colon in text, or a tag quillon does not write.
        {"a:b", 5, "a colon starts no tag quillon writes: :b", "a:b"},
        {"time: 5", 5, "a colon starts no tag quillon writes: :", "time: 5"},
        {":hp9.", 5, "a colon starts no tag quillon writes: :hp9", ":hp9."},
        {":H1 res=7.", 5, "a colon starts no tag quillon writes: :", ":H1 res=7."},
        // A tag ended early by a name, or holding what quillon never writes in it.
        {":h1 name=#x.:hp2. page.htm id=5.", 5, "attribute name= of tag :h1 has no value",
         ":h1 name=#x.:hp2. page.htm id=5."},
        {":link reftype=hd res=2 onclick=x.", 5,
         "tag :link has an attribute quillon does not write it with: onclick=", ":link reftype=hd res=2 onclick=x."},
        {":p compact.", 5, "tag :p has an attribute quillon does not write it with: compact", ":p compact."},
        {":dl tsize.", 5, "tag :dl has an attribute quillon does not write it with: tsize", ":dl tsize."},
        {":font facename=Helv size=24x24\ntext", 5, "tag :font does not end with a period on its line",
         ":font facename=Helv size=24x24"},
        {":artwork name='pic\n.IM SECRET.IPF' runin.", 5, "a quoted value of tag :artwork does not end on its line",
         ":artwork name='pic"},
        {":artwork name='a\tb' runin.", 5, "a quoted value of tag :artwork holds a control byte",
         ":artwork name='a\tb' runin."},
        {":elink/", 5, "tag :elink holds an unexpected character", ":elink/"},
        // An ampersand that starts no symbol quillon writes.
        {"a &foo. b", 5, "an ampersand starts no IPF symbol quillon writes", "a &foo. b"},
        {"a &amp b", 5, "an ampersand starts no IPF symbol quillon writes", "a &amp b"},
        {"&", 5, "an ampersand starts no IPF symbol quillon writes", "&"},
        // The book ended or framed again inside it.
        {":euserdoc.\nmore", 6, "text follows :euserdoc.", "more"},
        {"a\n:euserdoc.\n:p.", 7, "text follows :euserdoc.", ":p."},
        {":userdoc.", 5, ":userdoc. is not the book's first tag", ":userdoc."},
    };
    for (const auto& c : cases) {
        const std::optional<IpfFault> fault = findIpfFault(book(c.body));
        // A body without a fault ends the test here, because the lines below dereference the
        // result.
        ASSERT_TRUE(fault.has_value()) << c.body;
        EXPECT_EQ(fault->line, c.line) << c.body;
        EXPECT_EQ(fault->what, c.what) << c.body;
        EXPECT_EQ(fault->lineText, c.lineText) << c.body;
    }
}

TEST(IpfOutputCheck, FindsABookNotFramedByOneUserdoc) {
    // Each book breaks the frame in one way: no opening tag, no closing tag, a second closing tag.
    // The texts are written out because book() would supply a correct frame.
    EXPECT_EQ(findIpfFault(":h1 res=1.a\n:euserdoc.\n")->what, "the book has no :userdoc.");
    EXPECT_EQ(findIpfFault(":userdoc.\n:h1 res=1.a\n")->what, "the book does not end with :euserdoc.");
    EXPECT_EQ(findIpfFault(":userdoc.\n:euserdoc.\n:euserdoc.\n")->what, "text follows :euserdoc.");
    // Empty input lacks both tags, and the missing opening one is what gets reported.
    EXPECT_EQ(findIpfFault("")->what, "the book has no :userdoc.");
}

// Gives the bytes the kit's own writer produces, so the tests start from real output. Failures
// inside are recorded with EXPECT, since gtest's ASSERT macros cannot be used in a function that
// returns a value.
std::string writtenBitmap(int width, int height, int depth) {
    kit::Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.bitsPerPixel = depth;
    // Called after the fields are set, because it takes no arguments and has just the bitmap's own
    // size and depth to go by.
    EXPECT_TRUE(bitmap.allocatePixels());
    StringSink out;
    EXPECT_EQ(kit::writeImage("x.BMP", out, kit::format::kBitmap, bitmap, "2.0"), kit::KitStatus::ok);
    return out.text();
}

TEST(BitmapCheck, PassesTheKitsBitmapsOfEveryDepth) {
    for (const int depth : {1, 4, 8, 24})
        for (const int width : {1, 3, 9, 33})
            EXPECT_EQ(findBitmapFault(writtenBitmap(width, 5, depth)), std::nullopt) << depth << " bits, " << width;
}

TEST(BitmapCheck, FindsAFileItsHeadersDoNotDescribe) {
    // The kit's 9 x 2 bitmap of 4 bits: 14 + 40 + 64 bytes of headers and palette, rows of 8 bytes.
    const std::string good = writtenBitmap(9, 2, 4);
    // 14 + 40 + 64 + 2 rows of 8 make 134. The cases rely on it: 133 is one less than the file's
    // size, 117 one less than the pixel offset of 118, and 15 one less than the 16 bytes of rows.
    ASSERT_EQ(good.size(), 134u);
    const struct {
        // Header numbers are stored low byte first, so the offset of a field is that of its low
        // byte. Offset 25 is the top byte of the height, where 0x80 makes it negative. Width 17 at
        // 4 bits needs rows of 12 bytes, 24 in all, against the 16 recorded.
        std::size_t at;
        unsigned char byte;
        std::string fault;
    } cases[] = {
        {0, 'X', "no BM signature"},
        {2, 133, "the file header's size is not the file's"},
        {10, 117, "the pixel offset is not the end of the palette"},
        {14, 12, "the information header is not of 40 bytes"},
        {18, 0, "a width or height that is not positive"},
        {25, 0x80, "a width or height that is not positive"},
        {26, 2, "planes other than 1"},
        {28, 2, "a depth other than 1, 4, 8 or 24 bits"},
        {30, 1, "compressed"},
        {34, 15, "the image size is not the rows' size"},
        {18, 17, "the image size is not the rows' size"},
    };
    for (const auto& c : cases) {
        // A fresh copy each time, so that one byte alone differs from the good file.
        std::string bad = good;
        bad[c.at] = static_cast<char>(c.byte);
        EXPECT_EQ(findBitmapFault(bad), c.fault) << "byte " << c.at;
    }
    // Rows cut short, with the header's sizes made to agree with the file.
    std::string cut = good.substr(0, good.size() - 8);
    // The new size is 126, which fits the low byte; the three bytes above it are already zero.
    cut[2] = static_cast<char>(cut.size());
    EXPECT_EQ(findBitmapFault(cut), "the rows do not end at the file's end");
    // 40 bytes end inside the information header, which reaches to byte 54.
    EXPECT_EQ(findBitmapFault(good.substr(0, 40)), "shorter than its headers");
}

TEST(BitmapCheck, FindsABitmapBeyondTheKitsLimits) {
    // At 24 bits there is no palette, so the pixels start at byte 54. The other header fields have
    // to stay consistent with the widened row, or another fault would be reported in place of the
    // limit.
    std::string wide = writtenBitmap(1, 1, 24);
    // 8,193 pixels wide, one row: 24,580 bytes of pixels.
    wide[18] = 0x01;
    // With the byte before it this gives 0x2001, which is 8,193.
    wide[19] = 0x20;
    // 8,193 pixels of 3 bytes are 24,579, padded to the next multiple of 4.
    const std::size_t rows = 24580;
    wide.resize(54 + rows);
    // The file is now 24,634 bytes, 0x603A, so 0x3A goes here and 0x60 into the next byte. Both
    // sizes are below 65,536, so their upper two bytes stay zero.
    wide[2] = static_cast<char>(wide.size() & 0xFF);
    wide[3] = static_cast<char>(wide.size() >> 8);
    wide[34] = static_cast<char>(rows & 0xFF);
    wide[35] = static_cast<char>(rows >> 8);
    EXPECT_EQ(findBitmapFault(wide), "larger than the kit's limits");
}

} // namespace
} // namespace quillon::fuzz
