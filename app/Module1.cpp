/*
 * Holds the one shared Module1 record and resets it to defaults.
 */
#include "app/Module1.h"

namespace quorvel {

Module1& M() {
    static Module1 estado;
    return estado;
}

// Assigning a fresh record also releases every database held by the unique_ptr members.
void Module1::Reinicia() {
    *this = Module1();
}

} // namespace quorvel
