// Number editing and text conversion, by the runtime's number library.
#include "port.h"

#include "numbers.h"

namespace ledger::port {

void edit(uint8_t* number, uint8_t* word, uint64_t start) {
    kv::to_alpha(kv::Operand{number, 0, 0}, word, start, false);
}

void convert(uint8_t* number, uint8_t* word) {
    kv::from_alpha(number, kv::whole(word));
}

} // namespace ledger::port
