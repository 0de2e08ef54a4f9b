/*
 * Shows a random praise word with a burst and a pop, then fades it out. Setup must run while the
 * transform still has its design scale, since Start shrinks it to nothing and each showing grows
 * it back to the size Setup recorded.
 */
#include "minigames/musicdance/Behaviours/ComboText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Game::MiniGames::MusicAndDance::Behaviours {

void ComboText::Setup(engine::Text* text, engine::ParticleSystem* particles,
                      std::vector<std::string> listText) {
    _text = text;
    _particleSystem = particles;
    _listText = std::move(listText);
    _targetScale = GetTransform()->GetLocalScale().x;
}

void ComboText::Start() {
    GetTransform()->SetLocalScale(engine::Vector3::Zero());
}

void ComboText::ShowText() {
    engine::Text* text = _text.Get();
    if (!text || _listText.empty()) return;
    // Tweens of an earlier showing go first; otherwise its scale could complete later and start
    // fading out the new word.
    engine::Tweens::Kill(text);
    engine::Tweens::Kill(GetTransform());
    // Another word than the one showing, so a second star in quick succession reads as a new praise.
    const int count = static_cast<int>(_listText.size());
    std::size_t pick = static_cast<std::size_t>(engine::Random::Shared().Range(0, count));
    // A repeat is moved on by 1 to count - 1 places, which can't land on the same index. With four
    // words and index 1 showing, the result is 2, 3 or 0.
    if (count > 1 && _listText[pick] == _shown)
        pick = (pick + 1 + static_cast<std::size_t>(engine::Random::Shared().Range(0, count - 1))) %
               _listText.size();
    _shown = _listText[pick];
    text->SetText(_shown);
    GetGameObject()->SetActive(true);
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Play();
    engine::Color c = text->GetColor();
    c.a = 0;
    text->SetColor(c);
    engine::Tweens::Fade(text, 1.0f, 0.1f);
    engine::Transform* t = GetTransform();
    t->SetLocalScale(engine::Vector3::Zero());
    // The completion holds a reference it checks again, because the text may be gone by the time
    // the pop ends.
    engine::Tweens::Scale(t, _targetScale, 0.4f).SetEase(engine::Ease::OutBack).OnComplete([text_ = _text] {
        if (engine::Text* shown = text_.Get()) engine::Tweens::Fade(shown, 0.0f, 0.5f);
    });
}

}  // namespace Game::MiniGames::MusicAndDance::Behaviours
