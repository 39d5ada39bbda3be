// Comparing what the kit reads from a fixture with the reference decode beside it: a
// PPM or PGM that another tool made from the same file.
#pragma once

#include "kit_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon::kit::testing {

struct ReferenceCase {
    const char* file;      // under tests/fixtures/kit
    const char* reference; // the PPM or PGM of its pixels, top row first
    int width;
    int height;
    int depth;
};

// Reads the fixture and its reference; both must be read, and agree in size and in
// every pixel's colour, and the fixture must give the depth the case names.
inline void expectMatchesReference(const ReferenceCase& c) {
    SCOPED_TRACE(c.file);
    const std::string bytes = fixture(c.file);
    ASSERT_FALSE(bytes.empty()) << "missing fixture";
    const Decoded d = decode(c.file, bytes);
    ASSERT_TRUE(d.ok()) << d.status;
    const Decoded reference = decode(c.reference, fixture(c.reference));
    ASSERT_TRUE(reference.ok()) << c.reference << ": " << reference.status;
    EXPECT_EQ(d.bitmap.width, c.width);
    EXPECT_EQ(d.bitmap.height, c.height);
    EXPECT_EQ(d.bitmap.bitsPerPixel, c.depth);
    ASSERT_EQ(reference.bitmap.width, d.bitmap.width);
    ASSERT_EQ(reference.bitmap.height, d.bitmap.height);
    const auto got = colours(d.bitmap);
    const auto want = colours(reference.bitmap);
    int wrong = 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i] == want[i]) continue;
        if (++wrong <= 5)
            ADD_FAILURE() << "pixel (" << i % c.width << ", " << i / c.width << "): " << got[i] << " instead of "
                          << want[i];
    }
    EXPECT_EQ(wrong, 0) << "pixels that differ from " << c.reference;
}

} // namespace quillon::kit::testing
