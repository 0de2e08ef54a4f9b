/*
 * Advances one process-wide counter as components come and go; it starts at 1, so a stamp of 0
 * doesn't match it.
 */
#include "engine/ui/UiComponent.h"

namespace engine {
namespace {

std::uint64_t generation = 1;

}  // namespace

std::uint64_t UiComponent::Generation() {
    return generation;
}

UiComponent::UiComponent() {
    ++generation;
}

UiComponent::~UiComponent() {
    ++generation;
}

}  // namespace engine
