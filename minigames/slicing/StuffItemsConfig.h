#pragma once
// The item templates: id, type and the factory that builds one, in the order the items file lists them.
// Lookups by id take the first match.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "minigames/slicing/StuffItemType.h"

namespace Game::MiniGames::ZuvurOvezu {

struct StuffItemTemplate {
    std::string id;
    StuffItemType type = StuffItemType::Common;
    engine::Prefab prefab;
};

class StuffItemsConfig {
public:
    StuffItemsConfig() = default;
    explicit StuffItemsConfig(std::vector<StuffItemTemplate> items) : _items(std::move(items)) {}

    const std::vector<StuffItemTemplate>& Items() const { return _items; }
    const StuffItemTemplate* Find(std::string_view id) const {
        for (const auto& item : _items)
            if (item.id == id) return &item;
        return nullptr;
    }

private:
    std::vector<StuffItemTemplate> _items;
};

}  // namespace Game::MiniGames::ZuvurOvezu
