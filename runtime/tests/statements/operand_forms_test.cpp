// Every operand form that compiled statements carry, read by the statement library: each line
// of operand_probe.asm becomes a list of operand records, checked here by what they point at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operand.h"

// Compares the operand records of assembled probe statements with the addresses, counts and
// numbers they should carry. statement() picks one statement's records out of the single array
// probe_records, and raw(), word_text() and picture() then read the items those records point at.
// Statements are asked for by position, so the tests depend on their order in the probe source.
// The items are shared and writable, and one test changes a literal's scale in place.
extern "C" kv::OperandRecord* probe_records[];
extern "C" int64_t probe_relations[];
extern "C" uint8_t pr_Word[], pr_Index[], pr_Picture[], ds[];

namespace {

// The records of the probe statement with the given index (0-based).
std::vector<kv::OperandRecord*> statement(int index) {
    // A null pointer closes each statement's list. Every pass of the skipping loop runs over one
    // list and its null, so at ends on the first record of the wanted statement. There is no
    // bounds check: the index must name an existing statement.
    std::vector<kv::OperandRecord*> records;
    kv::OperandRecord** at = probe_records;
    for (int i = 0; i < index; ++i)
        while (*at++) {
        }
    while (*at)
        records.push_back(*at++);
    return records;
}

std::string word_text(const uint8_t* value) {
    kv::Item it(const_cast<uint8_t*>(value));
    return std::string((const char*)value, it.length());
}

int64_t raw(const uint8_t* value) {
    return kv::Item(const_cast<uint8_t*>(value)).raw();
}

std::string picture(const uint8_t* value) {
    kv::Item it(const_cast<uint8_t*>(value));
    return std::string((const char*)it.picture(), it.length());
}

TEST(OperandForms, QualifiersGluedToTheirNameGiveStartAndLength) {
    auto ops = statement(0);
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0]->item, pr_Word);
    // The count tells how many of item, second and third are in use: 3 for start and length, 2 for
    // a start alone, 1 for a bare name, whose second is null.
    EXPECT_EQ(ops[0]->count, 3);
    EXPECT_EQ(raw(ops[0]->second), 3);
    EXPECT_EQ(raw(ops[0]->third), 5);
    EXPECT_EQ(ops[1]->item, pr_Word);
    EXPECT_EQ(ops[1]->count, 2);
    EXPECT_EQ(ops[1]->second, pr_Index);
    EXPECT_EQ(ops[2]->item, pr_Word);
    EXPECT_EQ(ops[2]->count, 1);
    EXPECT_EQ(ops[2]->second, nullptr);
}

TEST(OperandForms, FixedPointLiteralsBecomeNumbersWithTheirPicture) {
    // The raw value is the number without its decimal point, and the picture places the point: 15
    // with "9.9" is 1.5, and a negative number gets a trailing minus in its picture.
    struct Case {
        int64_t raw;
        const char* picture;
    } cases[] = {{15, "9.9"}, {-15, "9.9-"}, {5, ".9"}};
    auto ops = statement(1);
    ASSERT_EQ(ops.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        kv::Item it(ops[i]->item);
        EXPECT_EQ(it.type(), '9');
        EXPECT_EQ(it.scale(), 0) << "scale is computed on first use";
        EXPECT_EQ(raw(ops[i]->item), cases[i].raw);
        EXPECT_EQ(picture(ops[i]->item), cases[i].picture);
        EXPECT_EQ(ops[i]->count, 1);
    }
}

TEST(OperandForms, LiteralsBecomeWritableItems) {
    auto ops = statement(2);
    ASSERT_EQ(ops.size(), 6u);
    // The comma, blanks and braces stay text here; they neither split the operand nor start a
    // qualifier.
    EXPECT_EQ(word_text(ops[0]->item), "a, {b} c");
    EXPECT_EQ(word_text(ops[1]->item), " ") << "the empty literal is one space";
    const int64_t numbers[] = {12, -5, 3, 7};
    for (size_t i = 0; i < 4; ++i) {
        kv::Item it(ops[i + 2]->item);
        EXPECT_EQ(it.type(), '9');
        EXPECT_EQ(it.scale(), -1);
        EXPECT_EQ(raw(ops[i + 2]->item), numbers[i]);
        EXPECT_EQ(picture(ops[i + 2]->item), "#,###,###,###,###,###,###-");
    }
    // The runtime writes a literal's scale on first use.
    kv::Item(ops[2]->item).set_scale(1);
    // A second Item over the same address sees the new scale, so it is kept in the literal's own
    // memory, which must be writable.
    EXPECT_EQ(kv::Item(ops[2]->item).scale(), 1);
}

TEST(OperandForms, ANumberTakesAPictureWordAndNamesMayBeMnemonics) {
    auto ops = statement(3);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0]->item, pr_Index);
    EXPECT_EQ(ops[0]->second, pr_Picture);
    EXPECT_EQ(ops[0]->count, 2);
    EXPECT_EQ(ops[1]->item, ds);
}

TEST(OperandForms, SeparateBracedQualifiersBelongToTheOperandBefore) {
    auto ops = statement(4);
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0]->count, 3);
    EXPECT_EQ(raw(ops[0]->second), 2);
    EXPECT_EQ(raw(ops[0]->third), 3);
    EXPECT_EQ(ops[1]->count, 3);
    EXPECT_EQ(ops[1]->second, pr_Index);
    EXPECT_EQ(raw(ops[1]->third), 1);
}

TEST(OperandForms, AGluedStartAloneLeavesTheLengthOpen) {
    auto ops = statement(5);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0]->count, 2);
    EXPECT_EQ(raw(ops[0]->second), 2);
    // The missing length is filled in when the operand is resolved: 9 characters starting at
    // position 2, as a 10-character item leaves.
    kv::Operand resolved = kv::source_operand(*ops[0]);
    EXPECT_EQ(resolved.start, 2u);
    EXPECT_EQ(resolved.length, 9u);
}

TEST(OperandForms, RelationSignsAndNamesGiveTheirCodes) {
    const int64_t signs[] = {1, 2, 4, 16, 8, 8, 32, 32, 8, 32, 0};
    const int64_t names[] = {1, 2, 4, 8, 16, 32, 64, 128, 0, 0, 0};
    // The pointer runs on from the first loop into the second, so the codes of the names must
    // directly follow the eleven codes of the signs.
    int64_t* at = probe_relations;
    for (int64_t want : signs)
        EXPECT_EQ(*at++, want);
    for (int64_t want : names)
        EXPECT_EQ(*at++, want);
}

} // namespace
