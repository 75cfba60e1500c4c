// The built-in functions f_Add ... f_Log, called from compiled code as any function is: their
// arguments arrive through w_Argument, their result goes into their result item dNAME.
#pragma once
#include <stdint.h>

namespace kv {

enum class Builtin : int {
    add = 1,
    subtract,
    multiply,
    divide,
    power,
    square_root,
    sine,
    cosine,
    tangent,
    pi,
    natural_log,
    log,
};

// w_Argument's list: the arguments' value addresses ended by 0, then the value address of the
// destination the caller copies the result into (0 when there is none).
struct FunctionCall {
    uint8_t* const* arguments;
    int count;
    uint8_t* destination;
};
FunctionCall function_call(int64_t argument_list);

} // namespace kv

// Compiled code's f_NAME: sets the result item (value address) to function `code` of the
// arguments in w_Argument, rounded half up to the destination's places.
extern "C" void _FUNCTIONS(int code, uint8_t* result);
