#pragma once
#include <optional>
#include <string_view>

#include "contracts/home/contexts/ContextType.h"

namespace Game::Contexts::ContextController {

// The names the context types are stored, reported and configured under ("Mood", "Hygiene", ...).
class ContextTypeNames {
public:
    static std::string_view NameOf(ContextType type);
    static std::optional<ContextType> FromName(std::string_view name);
};

}  // namespace Game::Contexts::ContextController
