/*
 * Checks items as they lie in memory, the starting values of the runtime's globals, and the byte
 * copy. The layout tests wrap the address of a value in kv::Item, which finds the type, length and
 * scale in the descriptor before it, and compare these with known contents. The copy tests work on
 * plain strings and need none of the items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "globals.h"
#include "layout.h"

// Declared as arrays because each symbol is the address of the bytes themselves; a pointer
// declaration would load the first bytes as an address.
extern "C" uint8_t fx_Word10[], fx_Empty[], fx_Amount[], fx_Plain[], fx_Customer[],
    fx_Customer_NO[], fx_Customer_CalcLen[], fx_Customer_Name[], fx_Customer_Balance[];

namespace {

std::string text(const kv::Item& it) {
    return std::string((char*)it.value(), it.length());
}

TEST(ItemLayout, WordsArePaddedTextBehindTheirDescriptor) {
    kv::Item word(fx_Word10), empty(fx_Empty);
    EXPECT_EQ(word.type(), 'X');
    EXPECT_EQ(word.length(), 10u);
    EXPECT_EQ(text(word), "abcdefghij");
    EXPECT_EQ(empty.length(), 4u);
    EXPECT_EQ(text(empty), "    ");
}

// The raw value is an integer and the picture places the point: 12345 under two decimals stands
// for 123.45. The picture's 11 characters are the length, without the raw value.
TEST(ItemLayout, NumbersHoldTheirRawValueThenTheirPicture) {
    kv::Item amount(fx_Amount), plain(fx_Plain);
    EXPECT_EQ(amount.type(), '9');
    EXPECT_EQ(amount.raw(), 12345);
    EXPECT_EQ(amount.scale(), 0); // computed on first use
    EXPECT_EQ(amount.length(), 11u);
    EXPECT_EQ(std::string((char*)amount.picture(), 11), "###,##9.99-");
    EXPECT_EQ(plain.length(), 26u);
    EXPECT_EQ(plain.scale(), 1);
    EXPECT_EQ(std::string((char*)plain.picture(), 26), std::string(26, ' '));
}

// The width is reached in three ways, as the item's length, through text_width and as the plain
// integer at fx_Customer_CalcLen, and all must give 31. The walk must return the fields in order
// and leave out the record number, which lies before the record's address.
TEST(ItemLayout, RecordReadsAsANumberOfItsTextWidthAndWalksItsFields) {
    kv::Item record(fx_Customer);
    EXPECT_TRUE(kv::record::is_record(fx_Customer));
    EXPECT_EQ(record.type(), '9');
    EXPECT_EQ(record.length(), 31u);
    EXPECT_EQ(kv::record::text_width(fx_Customer), 31u);
    EXPECT_EQ(kv::record::record_number(fx_Customer).value(), fx_Customer_NO);
    EXPECT_EQ(kv::load_u64(fx_Customer_CalcLen), 31u);
    std::vector<uint8_t*> fields;
    kv::record::for_each_field(fx_Customer,
                               [&](const kv::Item& f) { fields.push_back(f.value()); });
    EXPECT_EQ(fields, (std::vector<uint8_t*>{fx_Customer_Name, fx_Customer_Balance}));
    // The first field's descriptor begins at the record's own address.
    EXPECT_EQ(kv::Item(fx_Customer_Name).info(), kv::record::first_field_info(fx_Customer));
}

// Reads globals that other tests in the same process may change, so those tests must restore them,
// as FileTest::TearDown does for the return code.
TEST(RuntimeGlobals, StartWithTheirInitialValues) {
    EXPECT_EQ(kv::return_code().raw(), 0);
    EXPECT_EQ(std::string((char*)kv::return_code().picture(), 5), "9999-");
    EXPECT_EQ(std::string((char*)kv::error_code().picture(), 2), "99");
    EXPECT_EQ(kv::Item(kv_EOF).raw(), 10);
    EXPECT_EQ(kv::Item(DUPLICATES).raw(), 22);
    EXPECT_EQ(kv::Item(INVALIDKEY).raw(), 23);
    EXPECT_EQ(kv::Item(LOCKED).raw(), 90);
    EXPECT_EQ(kv::Item(w_One).raw(), 1);
    EXPECT_EQ(kv::Item(LF).length(), 1u);
    EXPECT_EQ(LF[0], '\n');
    EXPECT_EQ(kv::Item(w_Spaces).length(), 128u);
    EXPECT_EQ(kv::Item(w_CommandLine).length(), 256u);
    EXPECT_EQ(kv::load_bare(&StdOutHandle), 1); // a packed global: read by byte copy
}

} // namespace

namespace {

// Every length from none to past four eight-byte moves, between ranges that lie apart.
TEST(ByteCopies, CopyEveryLengthBetweenSeparateRanges) {
    for (size_t n = 0; n <= 40; ++n) {
        std::string from, to(48, '.');
        for (size_t i = 0; i < n; ++i)
            from += (char)('a' + i % 26);
        // Starts 3 bytes in, so dots on both sides reveal a store outside the range. At n = 40 the
        // copy ends at 43 and 5 dots remain.
        kv::copy_bytes((uint8_t*)to.data() + 3, (const uint8_t*)from.data(), n);
        EXPECT_EQ(to, std::string(3, '.') + from + std::string(45 - n, '.')) << n << " bytes";
    }
}

// A copy onto a range just ahead of its source repeats the bytes it has already written, as
// the front-to-back copy always did.
TEST(ByteCopies, OverlappingRangesCopyFrontToBack) {
    std::string ahead = "abcdefghijklmnopqrstuvwxyz";
    // The target starts 2 bytes after the source, so "ab" is read again once written and fills the
    // first 22 characters; "wxyz" stays. A memmove, or a move of eight bytes at once, would give
    // "ababcdefgh" at the start.
    kv::copy_bytes((uint8_t*)ahead.data() + 2, (const uint8_t*)ahead.data(), 20);
    EXPECT_EQ(ahead, "abababababababababababwxyz");
    std::string back = "abcdefghijklmnopqrstuvwxyz";
    // Here the source lies ahead of the target, so each byte is read before it is overwritten: "d"
    // to "w" arrive unchanged and the last six characters stay "uvwxyz".
    kv::copy_bytes((uint8_t*)back.data(), (const uint8_t*)back.data() + 3, 20);
    EXPECT_EQ(back, "defghijklmnopqrstuvwuvwxyz");
}

} // namespace
