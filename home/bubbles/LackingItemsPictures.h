#pragma once
// The pictures of a set of item kinds and the no-repeat pick among the kinds the player lacks (all of
// them once nothing is lacking). The pick keeps its cycle until the lacking kinds change.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "home/bubbles/NoRepeatRandom.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents {

template <class TType>
class LackingItemsPictures {
public:
    void Store(TType type, std::shared_ptr<engine::Sprite> picture) { _pictures[type] = std::move(picture); }
    void SetAvailable(std::vector<TType> available) { _available = std::move(available); }

    // Null when no kind is available.
    std::shared_ptr<engine::Sprite> Pick(const std::vector<TType>& owned) {
        std::vector<TType> candidates;
        for (TType type : _available)
            if (std::find(owned.begin(), owned.end(), type) == owned.end()) candidates.push_back(type);
        if (candidates.empty()) candidates = _available;
        if (candidates.empty()) return nullptr;
        if (!_random || candidates != _candidates) {
            _candidates = std::move(candidates);
            _random.emplace(0, static_cast<int>(_candidates.size()));
        }
        auto it = _pictures.find(_candidates[static_cast<std::size_t>(_random->GetRandom())]);
        return it == _pictures.end() ? nullptr : it->second;
    }

private:
    std::map<TType, std::shared_ptr<engine::Sprite>> _pictures;
    std::vector<TType> _available;
    std::vector<TType> _candidates;
    std::optional<Helpers::NoRepeatRandom> _random;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Contents
