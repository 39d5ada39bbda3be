// Whether a page is UTF-8: sequences anywhere among ASCII bytes, whole or split
// across the blocks the page is read in.
#include "characters/page_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

struct Verdict {
    bool valid;
    bool sawHighByte;
};

// Feeds the page in pieces of `block` bytes, the last one shorter, and stops at the first piece
// refused. finish() is asked only when every piece was accepted, as it alone can tell that a
// sequence was cut off by the end. `block` must not be 0, or the loop would never advance.
Verdict validate(const std::string& bytes, std::size_t block) {
    Utf8Validator validator;
    bool valid = true;
    for (std::size_t at = 0; at < bytes.size() && valid; at += block)
        valid = validator.feed(std::string_view(bytes).substr(at, block));
    return {valid && validator.finish(), validator.sawHighByte};
}

TEST(Utf8Validator, FindsEverySequenceAmongAsciiWhereverItStands) {
    const struct {
        const char* sequence;
        bool valid;
    } sequences[] = {
        {"\xc3\xa9", true},      {"\xe2\x82\xac", true},  {"\xf0\x9f\x98\x80", true},  {"\x80", false},
        {"\xc0\x80", false},     {"\xed\xa0\x80", false}, {"\xf4\x90\x80\x80", false}, {"\xe2\x82", false},
        {"\xc3\xa9\xa9", false},
    };
    const std::string ascii(100, 'a');
    for (const auto& s : sequences) {
        // The positions run past two multiples of 33, so sequences fall before, across and after
        // the block edges: at 32, a two-byte sequence has one byte in each of two blocks.
        for (std::size_t at = 0; at <= 70; ++at) {
            for (const bool atEnd : {false, true}) {
                std::string page = ascii.substr(0, at) + s.sequence;
                if (!atEnd) page += ascii.substr(at);
                for (const std::size_t block : {page.size(), std::size_t{1}, std::size_t{7}, std::size_t{33}}) {
                    const Verdict verdict = validate(page, block);
                    EXPECT_EQ(verdict.valid, s.valid) << "at " << at << " in blocks of " << block;
                    // The flag is required only of valid pages, since a refusal ends the feeding
                    // early.
                    EXPECT_TRUE(verdict.sawHighByte || !verdict.valid);
                }
            }
        }
    }
    const Verdict plain = validate(ascii + ascii, 64);
    EXPECT_TRUE(plain.valid);
    EXPECT_FALSE(plain.sawHighByte);
}

} // namespace
} // namespace quillon
