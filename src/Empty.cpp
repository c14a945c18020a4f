// Placeholder for a layer that has no code yet.
namespace {
[[maybe_unused]] int emptyLayer = 0;
}
