#pragma once
// A levelled progress bar with two stars that a game's display fills one step per scoring event. A star
// lights at 30 % and 60 % of a level (OnActiveStar(false)); a full level starts the next one
// (OnActiveStar(true)). A limited bar stops, full, at its last level.
#include <cstdint>
#include <memory>

#include "contracts/foundation/utils/events/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Game::MiniGames::Widgets {

class MinigameProgressBar final : public engine::Component {
public:
    struct Parts {
        engine::Transform* filler = nullptr;
        engine::Text* curLvlTxt = nullptr;
        engine::Text* nextLvlTxt = nullptr;
        engine::Image* firstStar = nullptr;
        engine::Image* secondStar = nullptr;
        std::shared_ptr<engine::Sprite> active;
        std::shared_ptr<engine::Sprite> inactive;
    };

    void Setup(Parts parts, std::int32_t levelSize, bool isLimited = false, std::int32_t maxLevel = 0);

    void TryAddScore();
    void SetSize(std::int32_t size);
    Utils::Events::Event<bool>& OnActiveStar() { return _onActiveStar; }

    std::int32_t Level() const { return _curLvlValue; }
    std::int32_t StepsInLevel() const { return _totalSize; }
    // The fill's share of the full bar, 0 to 1.
    float Fill() const;

private:
    void LightStar(engine::Image* star);
    void ResetStars();
    void LevelUp();

    Parts _parts;
    std::int32_t _levelSize = 1;
    bool _isLimited = false;
    std::int32_t _maxLevel = 0;
    bool _isAddingScore = true;
    std::int32_t _curLvlValue = 1;
    std::int32_t _totalSize = 0;
    float _startScale = 1;
    float _target = 0;
    Utils::Events::InvokableEvent<bool> _onActiveStar;
};

}  // namespace Game::MiniGames::Widgets
