#pragma once
// The reward reveal the game shows: the queued rewards, as the builder groups them, one card at a time.
// Collecting a card (its button, or the header's close) plays its animation, then pays as many rewards off
// the head of the live queue as the card stands for: the queue is ordered by type and may have grown since
// the cards were made, so a card need not match what it pays. After the last card whatever is still queued
// is paid, the screen leaves and its awaiter completes. Made anew for every push, never pooled: the cards
// come from the queue as it is when the screen is made.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "customization/presenter/PresentationInstaller.h"
#include "customization/presenter/PresenterScreen.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/IHeaderSetupProvider.h"

namespace engine {
class AudioSource;
class Button;
class Container;
class GameObject;
class Injector;
class Transform;
}  // namespace engine
namespace Services::Audio {
class IAudioService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter {

class PresentsBuilder;
namespace Collectables {
class CollectableObject;
}

class CardPresenterScreen final : public PresenterScreen, public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<CardPresenterScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Presenter.CardPresenterScreen"};
    static constexpr const char* SOURCE_TYPE = "completed";

    // The full-screen root: a blurred, dimmed backdrop that catches every touch, and the place for the cards.
    static engine::Prefab Prefab();

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;
    void OnDestroy() override;

    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override {
        return _headerSetup;
    }
    // Collects the card on show; the header's close does this rather than leave the screen. Nothing
    // between cards.
    void HandleCloseClick();

    std::size_t CardCount() const { return _cards.size(); }
    // The card on show, or none between cards and once the last is collected.
    std::optional<std::size_t> CurrentCard() const;
    Collectables::CollectableObject* Card(std::size_t index) const;
    engine::GameObject* CardObject(std::size_t index) const;
    engine::Button* TakeButton(std::size_t index) const;

    engine::Ref<engine::Transform> _cardsRoot;

private:
    engine::Task<> StartPresentation();
    engine::Task<> Present(engine::Ref<Collectables::CollectableObject> collectable);
    // Awaits the application, logging its failure.
    static engine::Task<> Applied(engine::Task<> applying, const char* what);
    engine::Task<> Leave();
    void ReleaseAudioSource();

    std::shared_ptr<PresentsBuilder> _builder;
    std::shared_ptr<::Services::Audio::IAudioService> _audioService;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    engine::Ref<Collectables::CollectableObject> _currentPresentation;
    std::deque<engine::Ref<Collectables::CollectableObject>> _queue;
    engine::Ref<engine::AudioSource> _audioSource;

    std::shared_ptr<engine::Container> _diContainer;
    // The screen's own: the builder and the card templates, gone with the screen.
    std::shared_ptr<engine::Container> _presentationContainer;
    std::shared_ptr<const Components::Header::HeaderSetup> _headerSetup;
    std::vector<engine::Ref<Collectables::CollectableObject>> _cards;
    bool _appeared = false;
    bool _leaving = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
