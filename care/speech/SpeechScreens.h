#pragma once
// The game's screens as talking to the pet sees them. The context screens live above this library, so the
// home scene names them: each is asked for by its screen request, whose short name the blacklist uses,
// and one of them is the mood context. With none named every context counts as the mood context and
// none is blacklisted.
#include <string>
#include <vector>

#include "care/speech/ISpeechScreens.h"
#include "foundation/navigation/ScreenRequest.h"

namespace Game::Care::Speech {

class SpeechScreens final : public ISpeechScreens {
public:
    struct ContextScreens {
        std::vector<Navigation::ScreenRequest<Navigation::StackScreen>> screens;
        std::string moodScreen = "MoodScreen";
    };

    SpeechScreens() = default;
    explicit SpeechScreens(ContextScreens contexts) : _contexts(std::move(contexts)) {}

    bool IsMainScreen(const Navigation::StackScreen* screen) const override;
    Navigation::StackScreen* CurrentTab(Navigation::StackScreen& mainScreen) const override;
    Utils::Events::Event<Navigation::StackScreen*>* TabChanged(Navigation::StackScreen& mainScreen) const override;
    bool IsPetTab(const Navigation::StackScreen* tab) const override;
    bool IsMoodContext(const Navigation::StackScreen* context) const override;
    std::string_view ContextName(const Navigation::StackScreen* context) const override;
    bool IsTutorialModal(const Navigation::QueueScreen* modal) const override;
    engine::Task<bool> RequestPermission(Navigation::QueueNavigator& modals) override;

private:
    ContextScreens _contexts;
};

}  // namespace Game::Care::Speech
