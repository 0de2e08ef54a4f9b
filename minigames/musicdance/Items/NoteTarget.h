/*
 * Gives a board slot its target: a component that holds a table of mark pictures, two images and a
 * burst effect. After CreateFromTemplate and Setup, the owner calls SetupNoteTarget for each new
 * mark and awaits it, then plays the success or mistake animation as drops are judged.
 */
#pragma once
// One target in a board slot: a colour, or a number sign on white. A change of mark bursts in the old
// mark's colour before the new one shows; a right drop bumps it, a wrong one shakes it.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/SequenceHandle.h"
#include "minigames/musicdance/Items/NoteItem.h"
#include "minigames/musicdance/Items/NoteParams.h"

namespace engine {
class Container;
class Image;
class ParticleSystem;
class RectTransform;
class Transform;
}  // namespace engine

namespace Game::MiniGames {
class IMiniGameManager;
}

namespace Game::MiniGames::MusicAndDance::Items {

// The burst's colour by the mark that goes.
struct NoteTargetBurstColours {
    engine::Color blue{0, 0, 1, 1};
    engine::Color purple{0.5f, 0.1f, 0.9f, 1};
    engine::Color green{0, 1, 0, 1};
    engine::Color white{0.9f, 0.9f, 0.9f, 1};

    engine::Color For(NoteParams old) const;
};

class NoteTarget final : public engine::Component {
public:
    static constexpr float kShakeFar = 0.4f;
    static constexpr float kShakeNear = 0.2f;

    // Returns null when the template yields no object or its root has no NoteTarget, so the result
    // must be checked.
    static NoteTarget* CreateFromTemplate(const engine::Prefab& prefab, engine::Transform* slot,
                                          engine::Container& container,
                                          std::shared_ptr<IMiniGameManager> manager);

    void Setup(std::vector<NoteParamToSprite> noteParamToSprite, NoteParamToSprite whiteColorSprite,
               engine::Image* colorImage, engine::Image* signImage, engine::ParticleSystem* destroyEffect,
               NoteTargetBurstColours colours = {});
    void Inject(engine::Injector& in) override;
    void Start() override;

    NoteParams Param() const { return _noteParam; }
    engine::RectTransform* RectTransformComponent() const;
    engine::ParticleSystem* DestroyEffect() const { return _destroyEffect.Get(); }
    // True only while the burst of a mark change is being waited for; a first spawn never sets it.
    bool IsChanging() const { return _changing; }

    // With firstSpawn true the mark appears without any wait. Otherwise the task finishes only
    // after the burst, with the new mark painted.
    engine::Task<> SetupNoteTarget(NoteParams param, bool firstSpawn);
    void PlaySuccessAnimation();
    void PlayMistakeAnimation();

private:
    engine::Task<> PlayChangeAnim(NoteParams oldParam);
    void ShowMark(NoteParams param);
    // The pointer leads into _noteParamToSprite and is valid only until Setup replaces that table.
    // Null means the mark has no row.
    const NoteParamToSprite* RowOf(NoteParams param) const;

    std::vector<NoteParamToSprite> _noteParamToSprite;
    // The disc's look behind a number. Only its sprite and colour are read, so the mark named here
    // has no effect.
    NoteParamToSprite _whiteColorSprite{NoteParams::One, nullptr};
    engine::Ref<engine::Image> _noteColorImage;
    engine::Ref<engine::Image> _noteSignImage;
    engine::Ref<engine::ParticleSystem> _destroyEffect;
    NoteTargetBurstColours _colours;
    std::shared_ptr<IMiniGameManager> _miniGameManager;

    NoteParams _noteParam = NoteParams::One;
    bool _changing = false;
    engine::SequenceHandle _bump;
    engine::SequenceHandle _shake;
    // Meaningful only while _shake is active; the next shake from rest overwrites it.
    engine::Vector3 _shakeRest;
};

}  // namespace Game::MiniGames::MusicAndDance::Items
