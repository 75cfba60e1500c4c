// The built-in functions f_Add ... f_Log (builtin_functions.asm), called from compiled code as
// any function is.
#pragma once
#include <stdint.h>

// Compiled code's f_NAME: sets the result item (value address) to function `code` (1 to 12, in
// the order of the compiler's list) of the arguments in w_Argument's list (value addresses
// ended by 0, then the destination's, 0 when there is none), rounded half up to the
// destination's places.
extern "C" void _FUNCTIONS(int code, uint8_t* result);
