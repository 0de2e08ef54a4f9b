#pragma once
// A levelled bar a game's display fills one step per scoring event, with two stars that light at 30 %
// and 60 % of a level. A full level empties the bar and counts the level up; a limited bar stops, full,
// at its last level. OnActiveStar carries false when a star lights and true on a level-up.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Game::MiniGames {

class MinigameProgressBar final : public engine::Component {
public:
    static constexpr float kFillDuration = 0.2f;
    static constexpr float kEmptyDuration = 0.15f;
    static constexpr float kFirstStar = 0.3f;
    static constexpr float kSecondStar = 0.6f;

    // Editor parts.
    std::int32_t levelSize = 1;
    bool isLimited = false;
    std::int32_t maxLevel = 0;
    engine::Ref<engine::Transform> filler;  // its horizontal scale is the progress
    engine::Ref<engine::Text> curLvlTxt;
    engine::Ref<engine::Text> nextLvlTxt;
    engine::Ref<engine::Image> firstStar;
    engine::Ref<engine::Image> secondStar;
    std::shared_ptr<engine::Sprite> active;
    std::shared_ptr<engine::Sprite> inactive;

    Utils::Events::InvokableEvent<bool>& OnActiveStar() { return _onActiveStar; }

    void Awake() override;
    engine::Task<> TryAddScore();
    void SetSize(std::int32_t size);

    std::int32_t Level() const { return _curLvlValue; }
    std::int32_t Steps() const { return _totalSize; }
    bool IsAddingScore() const { return _isAddingScore; }

private:
    void LevelUp();
    void Empty();
    void Light(engine::Image* star);
    void ResetStars();

    bool _isAddingScore = true;
    std::int32_t _curLvlValue = 1;
    std::int32_t _totalSize = 0;
    float _startScale = 1;
    engine::Vector3 _zeroScale{0, 1, 1};
    // Counts emptyings, so that a step whose fill was overtaken by an emptying leaves the new level alone.
    std::uint32_t _generation = 0;
    Utils::Events::InvokableEvent<bool> _onActiveStar;
};

}  // namespace Game::MiniGames
