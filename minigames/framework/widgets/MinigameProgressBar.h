#pragma once
// A mini-game's levelled progress bar: a fill that grows by one step per point towards its size and
// starts again when full.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace Game::MiniGames::Widgets {

class MinigameProgressBar final : public engine::Component {
public:
    static constexpr float FILL_TIME = 0.25f;

    void Setup(engine::Image* fill);

    // A size of 0 or less counts as 1.
    void SetSize(std::int32_t size);
    void TryAddScore();

    std::int32_t Size() const { return _size; }
    std::int32_t Count() const { return _count; }

private:
    void Show();

    engine::Ref<engine::Image> _fill;
    std::int32_t _size = 1;
    std::int32_t _count = 0;
};

}  // namespace Game::MiniGames::Widgets
