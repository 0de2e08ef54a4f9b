/*
 * Declares a counter that refills when its object is enabled and tells its listeners when it
 * starts and runs out.
 */
#pragma once
// The ruled crossings left, as icons that go dark from the last to the first.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Image;
}

namespace Game::MiniGames::Plank::Behaviours {

class RulerComponent final : public engine::Component {
public:
    // Does not touch the count; the next OnEnable takes it from the icons.
    void Setup(std::vector<engine::Image*> rulers, engine::Color on, engine::Color off);

    void OnEnable() override;

    void DecreaseCountRuler();
    void CheckIsLastRuler();
    std::int32_t CountRulers() const { return _countRulers; }
    // False for an index past the end or a missing image.
    bool IsIconOn(std::size_t index) const;

    Utils::Events::Event<>& OnRulerStart() { return _onRulerStart; }
    Utils::Events::Event<>& OnRulerEnd() { return _onRulerEnd; }

private:
    std::vector<engine::Ref<engine::Image>> _rulers;
    engine::Color _ruler_ON, _ruler_OFF;
    // Holds only until the first OnEnable.
    std::int32_t _countRulers = 3;
    Utils::Events::InvokableEvent<> _onRulerStart;
    Utils::Events::InvokableEvent<> _onRulerEnd;
};

}  // namespace Game::MiniGames::Plank::Behaviours
