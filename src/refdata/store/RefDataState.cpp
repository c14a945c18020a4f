/*
 * Holds the run's single RefDataState, made on first use; ResetRefData swaps in a fresh one and
 * destroys the old.
 */
#include "RefDataState.h"

#include <memory>

namespace {
std::unique_ptr<RefDataState>& Instance() {
    static std::unique_ptr<RefDataState> state = std::make_unique<RefDataState>();
    return state;
}
} // namespace

RefDataState& RefData() {
    return *Instance();
}

void ResetRefData() {
    Instance() = std::make_unique<RefDataState>();
}
