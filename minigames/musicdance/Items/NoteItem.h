#pragma once
// One note on the board: two marks (a colour disc and a number sign), falling at the run's speed from the
// top of the notes container, pulsing, and dragged by the pointer. When a drag ends the board judges the
// drop; a note the board keeps springs back to where the drag began.
#include <memory>
#include <vector>

#include "contracts/foundation/utils/events/Event.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "foundation/utils/pools/IPoolObjectDespawnHandler.h"
#include "foundation/utils/pools/IPoolObjectSetupHandler.h"
#include "foundation/utils/pools/IPoolObjectSpawnHandler.h"
#include "minigames/musicdance/Items/NoteParams.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace Game::MiniGames {
class IMiniGameManager;
}

namespace Game::MiniGames::MusicAndDance {
class MusicAndDanceModeProvider;
}

namespace Game::MiniGames::MusicAndDance::Items {

// A mark's picture: the sprite and the tint it is drawn with.
struct NoteParamToSprite {
    NoteParams noteParam;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color = engine::Color::White();
};

class NoteItem final : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public Utils::Pools::IPoolObjectSetupHandler,
                       public Utils::Pools::IPoolObjectSpawnHandler,
                       public Utils::Pools::IPoolObjectDespawnHandler {
public:
    static constexpr const char* kSpawnedByTutorialId = "SpawnedByTutorial";
    static constexpr float kSideMargin = 50;
    static constexpr float kPulseScale = 1.25f;
    static constexpr int kSlowPulses = 3;
    static constexpr int kSlowHalfPulseMs = 250;
    static constexpr int kFastHalfPulseMs = 125;
    static constexpr int kPulseRestMs = 250;

    // The template's values. `pulse` is the part that pulses (the root grows and lifts on a drag).
    void Setup(std::vector<NoteParamToSprite> noteParamToSprite, engine::Image* colorImage,
               engine::Image* signImage, engine::Transform* pulse);
    void Inject(engine::Injector& in) override;

    const NoteParamsList& Params() const { return _noteParams; }
    bool IsDragging() const { return _isDragging; }
    bool SpawnedByTutorial() const { return _spawnedByTutorial; }
    engine::RectTransform* RectTransformComponent() const;
    engine::Transform* Pulse() const;
    Utils::Events::Event<NoteItem*>& OnNoteDragEnd() { return _onNoteDragEnd; }

    void SetupNoteItem(const NoteParamsList& paramsList, bool isTutorial);
    void SetVisible(bool visible);
    bool IsOffscreen() const;
    bool IsBelowTutorialHeight() const;
    // How many pulses this spawn has played (for tests and the tutorial).
    int PulseCount() const { return _pulses; }

    void OnSetup() override;
    void OnSpawn() override;
    void OnDespawn() override;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    void Update() override;

    // The board's size in canvas units (the screen over the canvas's scale factor).
    engine::Vector2 BoardSize() const;

private:
    void StartPulse();
    bool IsPaused() const;

    std::vector<NoteParamToSprite> _noteParamToSprite;
    engine::Ref<engine::Image> _noteColorImage;
    engine::Ref<engine::Image> _noteSignImage;
    engine::Ref<engine::Transform> _pulse;
    engine::Ref<engine::Canvas> _canvas;
    std::shared_ptr<MusicAndDanceModeProvider> _modeProvider;
    std::shared_ptr<IMiniGameManager> _miniGameManager;

    NoteParamsList _noteParams;
    bool _isDragging = false;
    bool _despawned = false;
    bool _spawnedByTutorial = false;
    engine::Vector2 _dragBeginAnchorPos;
    // Bumped at every spawn and return: a pulse routine of an earlier spawn ends at its next step.
    int _spawnGeneration = 0;
    int _pulses = 0;
    Utils::Events::InvokableEvent<NoteItem*> _onNoteDragEnd;
};

}  // namespace Game::MiniGames::MusicAndDance::Items
