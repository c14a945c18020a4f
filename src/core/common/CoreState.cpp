/*
 * Keeps one CoreState for the run, made on first use; ResetCore swaps in a fresh one.
 */
#include "CoreState.h"

#include <memory>

namespace {
std::unique_ptr<CoreState>& Instance() {
    static std::unique_ptr<CoreState> state = std::make_unique<CoreState>();
    return state;
}
} // namespace

CoreState& Core() {
    return *Instance();
}

void ResetCore() {
    Instance() = std::make_unique<CoreState>();
}
