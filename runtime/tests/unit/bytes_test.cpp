// The runtime's own byte copy: whatever its width of step, it must leave what a copy byte after
// byte from the first leaves, overlapping ranges included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/bytes.h"

namespace {

std::vector<uint8_t> numbered(size_t n) {
    std::vector<uint8_t> bytes(n);
    for (size_t k = 0; k < n; ++k)
        bytes[k] = (uint8_t)(k * 7 + 1);
    return bytes;
}

// The copy as the byte order defines it.
void byte_by_byte(uint8_t* to, const uint8_t* from, size_t n) {
    for (size_t i = 0; i < n; ++i)
        to[i] = from[i];
}

TEST(CopyBytes, CopiesEveryLengthExactlyAndNothingAround) {
    for (size_t n = 0; n <= 40; ++n) {
        std::vector<uint8_t> from = numbered(n);
        std::vector<uint8_t> to(n + 16, '#');
        kv::copy_bytes(to.data() + 8, from.data(), n);
        for (size_t k = 0; k < 8; ++k) {
            ASSERT_EQ(to[k], '#') << "length " << n;
            ASSERT_EQ(to[n + 8 + k], '#') << "length " << n;
        }
        ASSERT_TRUE(std::equal(from.begin(), from.end(), to.begin() + 8)) << "length " << n;
    }
}

TEST(CopyBytes, OverlappingRangesLeaveWhatAByteByByteCopyLeaves) {
    for (size_t n = 1; n <= 30; ++n) {
        for (long shift : {-9L, -8L, -3L, -1L, 0L, 1L, 2L, 7L, 8L, 9L}) {
            std::vector<uint8_t> fast = numbered(64), model = numbered(64);
            kv::copy_bytes(fast.data() + 20 + shift, fast.data() + 20, n);
            byte_by_byte(model.data() + 20 + shift, model.data() + 20, n);
            ASSERT_EQ(fast, model) << "length " << n << ", shift " << shift;
        }
    }
}

TEST(CopyBytes, ACopyOneBytePastItsSourceRepeatsTheFirstByte) {
    std::string text = "Ab-------------------";
    kv::copy_bytes((uint8_t*)text.data() + 1, (const uint8_t*)text.data(), text.size() - 1);
    EXPECT_EQ(text, std::string(text.size(), 'A'));
}

} // namespace
