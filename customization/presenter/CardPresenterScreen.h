#pragma once
// The reward presenter the game shows: one card per queued reward, in turn. A card's take button (or the
// header's close) pays one reward off the head of the live queue, which is ordered by type and may have
// grown since the cards were made, so a card need not match what it pays; after the last card whatever is
// still queued is paid, the screen leaves and its awaiter completes. Made anew for every push: the cards
// come from the queue as it is when the screen is made.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customization/presenter/PresenterScreen.h"
#include "contracts/progression/levelrewards/LevelReward.h"
#include "contracts/sdk/config/data/FoodType.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/IHeaderSetupProvider.h"

namespace engine {
class AudioSource;
class Container;
class Button;
class GameObject;
class Image;
class Injector;
class Transform;
}  // namespace engine
namespace Services::Audio {
class IAudioService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}
namespace Game::Services::Food {
class FoodSpritesProvider;
class IFoodService;
}  // namespace Game::Services::Food
namespace Game::Services::MiniGames {
class MiniGameConfigsSet;
}
namespace Game::Services::Washing {
class IWashingService;
}
namespace Game::Services::Customization {
class ICustomizationService;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter {

class CardPresenterScreen final : public PresenterScreen, public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<CardPresenterScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Presenter.CardPresenterScreen"};
    static constexpr const char* SOURCE_TYPE = "completed";
    static constexpr float CardPopSeconds = 0.35f;
    static constexpr float CardTakeSeconds = 0.2f;

    // What a card shows of its reward.
    struct CardLook {
        char32_t emoji = 0;  // none when the card shows the food's picture
        engine::Color plate;
        std::string title;
        std::string value;  // the amount or the name, large
        engine::Color valueColor;
        std::string caption;
        std::optional<Configs::RemoteConfig::Data::Foods::FoodType> food;
        bool substance = false;  // the food's substance picture rather than the food's
    };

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
    // Takes the card on show; the header's close does this rather than leave the screen.
    void HandleCloseClick();

    std::size_t CardCount() const { return _cards.size(); }
    // The card on show, or none between cards and once the last is taken.
    std::optional<std::size_t> CurrentCard() const;
    engine::GameObject* CardObject(std::size_t index) const;
    engine::Button* TakeButton(std::size_t index) const;

    engine::Ref<engine::Transform> _cardsRoot;

private:
    struct Card {
        CardLook look;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Button> take;
        engine::Ref<engine::Image> picture;
        engine::Callbacks<>::Id takeListener = 0;
        bool taken = false;
    };

    CardLook LookOf(const Game::Progression::LevelRewards::LevelReward& reward) const;
    void BuildCard(Card& card, std::size_t index);
    engine::Task<> LoadFoodPicture(std::size_t index);
    void Take(std::size_t index);
    engine::Task<> StartPresentation();
    engine::Task<> Present(std::size_t index);
    // Awaits the application, logging its failure.
    static engine::Task<> Applied(engine::Task<> applying, const char* what);
    engine::Task<> Leave();
    void ReleaseAudioSource();

    std::shared_ptr<::Services::Audio::IAudioService> _audioService;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
    std::shared_ptr<Game::Services::Food::FoodSpritesProvider> _spritesProvider;
    std::shared_ptr<Game::Services::MiniGames::MiniGameConfigsSet> _miniGames;
    std::shared_ptr<Game::Services::Washing::IWashingService> _washingService;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<engine::Container> _picturesContainer;
    std::shared_ptr<const Components::Header::HeaderSetup> _headerSetup;
    std::vector<Card> _cards;
    std::optional<std::size_t> _current;
    engine::Ref<engine::AudioSource> _audioSource;
    bool _appeared = false;
    bool _leaving = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
