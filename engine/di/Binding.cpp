/*
 * Formats a binding's contracts and id for error messages, and empties the fields that hold where
 * its object comes from.
 */
#include "engine/di/Binding.h"

#include <fmt/format.h>

#include "engine/di/DiError.h"

namespace engine::detail {

// Leaves source and sub alone, so the enum keeps its old value until a caller changes it.
void Binding::ClearSource() {
    create = nullptr;
    instance.reset();
    weak.reset();
    subInstaller = nullptr;
}

std::string Binding::Name() const {
    std::string names;
    for (const auto& c : contracts) {
        if (!names.empty()) names += ", ";
        names += c.name;
    }
    if (!id.empty()) names += fmt::format(" (id \"{}\")", id);
    return names;
}

void ThrowNullInstance(const Binding& binding) {
    throw DiError(fmt::format("FromInstance for {} was given a null pointer", binding.Name()));
}

}  // namespace engine::detail
