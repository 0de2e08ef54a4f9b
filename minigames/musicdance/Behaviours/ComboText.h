#pragma once
// A praise word that pops at every lit star of the board's progress bar: a burst, a quick fade-in, an
// out-back pop from nothing, then a fade-out. A new word starts over from nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace Game::MiniGames::MusicAndDance::Behaviours {

class ComboText final : public engine::Component {
public:
    void Setup(engine::Text* text, engine::ParticleSystem* particles, std::vector<std::string> listText);
    void Start() override;

    void ShowText();
    const std::string& Shown() const { return _shown; }

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<std::string> _listText;
    std::string _shown;
    float _targetScale = 1;
};

}  // namespace Game::MiniGames::MusicAndDance::Behaviours
