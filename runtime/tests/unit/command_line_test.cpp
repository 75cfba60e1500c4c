/*
 * Checks that set_command_line joins the arguments after the program name into the 256 bytes of
 * w_CommandLine, filling the rest with spaces and cutting what does not fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "globals.h"
#include "start.h"

namespace {

struct CommandLineCase {
    std::vector<std::string> args;
    std::string want; // before the padding spaces
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, CopiesTheArgumentsSeparatedBySingleSpaces) {
    std::vector<const char*> argv{"program"};
    for (const auto& a : GetParam().args)
        argv.push_back(a.c_str());
    kv::set_command_line((int)argv.size(), argv.data());
    std::string want = GetParam().want;
    want.resize(256, ' ');
    EXPECT_EQ(std::string((char*)w_CommandLine, 256), want);
}

// An empty argument still gets its separator, hence two spaces between a and d. In the long case
// 200 + 1 + 55 fills the 256 bytes, so 45 of the y's are lost. After 255 x's the separator takes
// the last byte and z is dropped.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(CommandLineCase{{"a", "bc", "d"}, "a bc d"},
                      CommandLineCase{{"a", "", "d"}, "a  d"}, CommandLineCase{{}, ""},
                      CommandLineCase{{std::string(200, 'x'), std::string(100, 'y')},
                                      std::string(200, 'x') + " " + std::string(55, 'y')},
                      CommandLineCase{{std::string(256, 'x'), "z"}, std::string(256, 'x')},
                      CommandLineCase{{std::string(255, 'x'), "z"}, std::string(255, 'x')}));

} // namespace
