/*
 * Runs a pooled note through its spawns: OnSpawn places it at the top and starts the pulse
 * routine, Update lowers it each frame, the drag handlers take over while it is held, and
 * OnDespawn ends its tweens. _isDragging decides who moves the note, since Update stands still
 * while it is set. _spawnGeneration ties a pulse routine to one spawn, because the same object is
 * used again. SetupNoteItem paints the marks separately from the spawn.
 */
#include "minigames/musicdance/Items/NoteItem.h"

#include <memory>

#include "contracts/minigames/framework/IMiniGameManager.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTweens.h"
#include "minigames/musicdance/MusicAndDanceModeProvider.h"

namespace Game::MiniGames::MusicAndDance::Items {

void NoteItem::Setup(std::vector<NoteParamToSprite> noteParamToSprite, engine::Image* colorImage,
                     engine::Image* signImage, engine::Transform* pulse) {
    _noteParamToSprite = std::move(noteParamToSprite);
    _noteColorImage = colorImage;
    _noteSignImage = signImage;
    _pulse = pulse;
}

// The local shared pointer to the canvas is released on return, and the note keeps only a Ref,
// which is read again and null-checked at each use. A note without a canvas still works, with a
// scale factor of 1.
void NoteItem::Inject(engine::Injector& in) {
    std::shared_ptr<engine::Canvas> canvas;
    if (in.TryResolve(canvas)) _canvas = canvas.get();
    in.Resolve(_modeProvider);
    in.Resolve(_miniGameManager);
    in.TryResolveId(_spawnedByTutorial, kSpawnedByTutorialId);
}

engine::RectTransform* NoteItem::RectTransformComponent() const {
    return GetGameObject()->GetComponent<engine::RectTransform>();
}

engine::Transform* NoteItem::Pulse() const {
    engine::Transform* pulse = _pulse.Get();
    return pulse ? pulse : GetTransform();
}

// Screen pixels are divided by the canvas scale because anchored positions are in canvas units: a
// 1920 pixel wide screen at scale 2 gives a width of 960.
engine::Vector2 NoteItem::BoardSize() const {
    const engine::Canvas* canvas = _canvas.Get();
    const float scale = canvas ? canvas->GetScaleFactor() : 1.0f;
    return {static_cast<float>(engine::Screen::Width()) / scale,
            static_cast<float>(engine::Screen::Height()) / scale};
}

bool NoteItem::IsPaused() const {
    return _miniGameManager && _miniGameManager->IsPaused();
}

// Each mark goes to the image of its kind, so {Blue, Two} paints the disc and the sign. If the
// list holds two marks of one kind, the later one wins. The flag given here replaces the injected
// one.
void NoteItem::SetupNoteItem(const NoteParamsList& paramsList, bool isTutorial) {
    _noteParams = paramsList;
    _spawnedByTutorial = isTutorial;
    for (NoteParams param : paramsList) {
        const NoteParamToSprite* row = nullptr;
        for (const auto& r : _noteParamToSprite)
            if (r.noteParam == param) {
                row = &r;
                break;
            }
        // A mark with no row is passed over, and its image keeps the picture of the previous use.
        if (!row) continue;
        engine::Image* image = IsColour(param) ? _noteColorImage.Get() : _noteSignImage.Get();
        if (!image) continue;
        image->SetSprite(row->sprite);
        engine::Color tint = row->color;
        // The alpha stays as it was, so a note hidden by SetVisible(false) is not revealed by new
        // marks.
        tint.a = image->GetColor().a;
        image->SetColor(tint);
    }
}

void NoteItem::SetVisible(bool visible) {
    engine::Image* colour = _noteColorImage.Get();
    engine::Image* sign = _noteSignImage.Get();
    if (!colour || !sign) return;
    for (engine::Image* image : {colour, sign}) {
        engine::Color c = image->GetColor();
        c.a = visible ? 1.0f : 0.0f;
        image->SetColor(c);
    }
}

// The note starts at y = 0 and falls into negative y, so on a board 1000 units high it is off once
// y is under -1000. A held note never counts as off.
bool NoteItem::IsOffscreen() const {
    return !_isDragging && RectTransformComponent()->GetAnchoredPosition().y < -BoardSize().y;
}

bool NoteItem::IsBelowTutorialHeight() const {
    return RectTransformComponent()->GetAnchoredPosition().y < -BoardSize().y / 2;
}

void NoteItem::OnSetup() {
    GetGameObject()->SetActive(false);
}

// Old tweens are killed before the scales are set, or they would go on writing over the new
// values. The generation must rise before StartPulse, which captures it.
void NoteItem::OnSpawn() {
    ++_spawnGeneration;
    _isDragging = false;
    _despawned = false;
    engine::Transform* root = GetTransform();
    engine::Tweens::Kill(root);
    engine::Tweens::Kill(Pulse());
    engine::RectTransform* rect = RectTransformComponent();
    const float width = BoardSize().x;
    // On a board 960 units wide, x falls between 50 and 910.
    const float x = engine::Random::Shared().Range(kSideMargin, width - kSideMargin);
    rect->SetAnchoredPosition({x, 0});
    root->SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(root, 1.0f, 0.5f);
    Pulse()->SetLocalScale(engine::Vector3::One());
    StartPulse();
}

void NoteItem::OnDespawn() {
    _despawned = true;
    // A note taken back while held ends its drag here: the release that follows finds nothing to drop.
    _isDragging = false;
    ++_spawnGeneration;
    engine::Tweens::Kill(GetTransform());
    engine::Tweens::Kill(Pulse());
}

// The first three pulses take 500 ms each and the later ones 250 ms, with a 250 ms rest after
// each. While the note is held the loop only rests, so the counter does not advance.
void NoteItem::StartPulse() {
    const int generation = _spawnGeneration;
    _pulses = 0;
    engine::Routines::Start(this, [this, generation]() -> engine::Task<> {
        int counter = 0;
        while (generation == _spawnGeneration && GetGameObject()->ActiveInHierarchy()) {
            const int half = counter < kSlowPulses ? kSlowHalfPulseMs : kFastHalfPulseMs;
            if (!_isDragging) {
                engine::Transform* pulse = Pulse();
                co_await engine::Tweens::Scale(pulse, kPulseScale, half / 1000.0f).AwaitCompletion();
                // The note may have been returned or spawned again during the wait. Without this
                // test the old routine would go on scaling the same part beside the new one.
                if (generation != _spawnGeneration) co_return;
                co_await engine::Tweens::Scale(pulse, 1.0f, half / 1000.0f).AwaitCompletion();
                if (generation != _spawnGeneration) co_return;
                ++counter;
                _pulses = counter;
            }
            co_await engine::DelayMs(kPulseRestMs);
        }
    }).Forget();
}

void NoteItem::OnBeginDrag(engine::PointerEventData&) {
    if (IsPaused() || _isDragging) return;
    _isDragging = true;
    // Cleared so that the test in OnEndDrag reflects only a return made during this drag.
    _despawned = false;
    // Taken again while it springs back: the drag starts where the player caught it.
    engine::Tweens::Kill(GetGameObject());
    _dragBeginAnchorPos = RectTransformComponent()->GetAnchoredPosition();
    engine::Tweens::Scale(GetTransform(), 1.2f, 0.2f);
}

void NoteItem::OnDrag(engine::PointerEventData& data) {
    if (!_isDragging) return;
    const engine::Canvas* canvas = _canvas.Get();
    const float scale = canvas ? canvas->GetScaleFactor() : 1.0f;
    engine::RectTransform* rect = RectTransformComponent();
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() + data.delta / scale);
}

void NoteItem::OnEndDrag(engine::PointerEventData&) {
    if (!_isDragging) return;
    // Listeners run inside this call and may return the note to the pool. OnDespawn then sets
    // _despawned, and the spring-back below must not start on a pooled note. _isDragging is still
    // true here, so it is cleared only afterwards.
    _onNoteDragEnd.Invoke(this);
    if (!_despawned) {
        engine::Tweens::Kill(GetTransform());
        engine::Tweens::Scale(GetTransform(), 1.0f, 0.2f);
        engine::Tweens::AnchorPos(RectTransformComponent(), _dragBeginAnchorPos, 0.5f);
    }
    _isDragging = false;
}

void NoteItem::Update() {
    if (IsPaused() || _isDragging || (_modeProvider && _modeProvider->IsMovementStoppedForTutorial())) return;
    const float speed = _modeProvider ? _modeProvider->GetParameters().notesSpeed : 1.0f;
    engine::RectTransform* rect = RectTransformComponent();
    engine::Vector2 at = rect->GetAnchoredPosition();
    // At speed 1 a note crosses the full board height in 5 seconds, and at speed 2 in 2.5,
    // whatever the screen size.
    at.y -= BoardSize().y * speed * engine::Time::DeltaTime() / 5.0f;
    rect->SetAnchoredPosition(at);
}

}  // namespace Game::MiniGames::MusicAndDance::Items
