#include "quarlix_config.h"

#include <cstdio>
#include <cstring>

namespace {
bool same(const char *name, const char *generated, const char *given) {
    if (std::strcmp(generated, given) == 0) return true;
    std::fprintf(stderr, "%s: generated [%s] (%zu), given [%s] (%zu)\n", name, generated,
                 std::strlen(generated), given, std::strlen(given));
    return false;
}
} // namespace

// Arguments: the symbol table and the support address, as the settings were given.
int main(int argc, char **argv) {
    if (argc != 3) return 2;
    const bool symbols = same("POKER_HANDSHAKE_SYMBOLS", POKER_HANDSHAKE_SYMBOLS, argv[1]);
    const bool email = same("POKER_SUPPORT_EMAIL", POKER_SUPPORT_EMAIL, argv[2]);
    return symbols && email ? 0 : 1;
}
