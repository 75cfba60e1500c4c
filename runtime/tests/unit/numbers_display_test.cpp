/*
 * Displays the raw number 5 twice in a child process and compares the captured output: "005"
 * through its own picture, then "   .05+" through a picture word given as the operand's second
 * item.
 */
#include <gtest/gtest.h>

#include "child_process.h"
#include "display.h"
#include "globals.h"
#include "test_items.h"

namespace {

TEST(NumberDisplay, WritesTheEditedTextByItsOwnOrTheGivenPicture) {
    TestItem number = TestItem::number(5, "999");
    TestItem picture = TestItem::word("##9.99-");
    ChildResult r = run_in_child([&] {
        kv::OperandRecord own{number.value(), nullptr, nullptr, 1};
        kv::OperandRecord given{number.value(), picture.value(), nullptr, 2};
        _DISPLAY(&own);
        _DISPLAY(&given);
    });
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.output, "005   .05+"); // the "9" after a "#" blanks too
}

} // namespace
