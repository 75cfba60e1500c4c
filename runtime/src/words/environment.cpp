// The environment lookup: the process environment list is "name=value" texts, each ended by a
// zero byte.
#include "globals.h"
#include "word_capacity.h"
#include "words/words.h"

#ifdef KV_HOSTED
extern "C" char** environ;
#endif

namespace {

const char* const* g_environment = nullptr;

// A static program's environment follows its arguments on the entry stack: the argument
// count, the arguments, a null, then the environment list.
const char* const* environment_list() {
    if (g_environment) return g_environment;
#ifdef KV_HOSTED
    return environ;
#else
    if (w_SaveRSP == 0) return nullptr;
    const uint8_t* sp = reinterpret_cast<const uint8_t*>(w_SaveRSP);
    int64_t argc = kv::load_i64(sp);
    return reinterpret_cast<const char* const*>(sp + 8 * (argc + 2));
#endif
}

// The name's length without its trailing spaces; a name of only spaces is one space.
uint64_t name_length(const kv::Operand& name) {
    uint64_t k = name.length;
    while (k > 1 && name.bytes()[k - 1] == ' ')
        --k;
    return k;
}

} // namespace

extern "C" void kv_set_environment(const char* const* envp) {
    g_environment = envp;
}

namespace kv {
namespace {

// The entry's name goes through the work word, where the lookup compares it.
bool entry_has_name(const uint8_t* entry, uint64_t m, const Operand& name) {
    copy_bytes(w_TempWord, entry, m);
    for (uint64_t i = 0; i < m; ++i)
        if (w_TempWord[i] != name.bytes()[i]) return false;
    return true;
}

void copy_value(const uint8_t* value, const Destination& destination) {
    Item word(destination.item);
    uint8_t* to = word.text() + destination.start - 1;
    uint64_t room = word.length() - destination.start + 1;
    for (uint64_t i = 0; i < room && value[i]; ++i)
        to[i] = value[i];
}

} // namespace

void environment_lookup(const Operand& name, Destination destination) {
    uint64_t k = name_length(name);
    // A name longer than the work word can match no entry that fits in it.
    if (k > kTempWordSize) return;
    set_word_length(w_TempWord, k);
    for (const char* const* list = environment_list(); list && *list; ++list) {
        const uint8_t* entry = reinterpret_cast<const uint8_t*>(*list);
        uint64_t m = 0;
        while (entry[m] && entry[m] != '=')
            ++m;
        if (entry[m] != '=' || m != k || !entry_has_name(entry, m, name)) continue;
        copy_value(entry + m + 1, destination);
        return;
    }
}

} // namespace kv
