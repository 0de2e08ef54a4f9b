#pragma once
// A customization item won as a reward. An item of a chest (the first chest, in the chests' order, whose
// outfit wears it) arrives in that chest as a box to tap; the box bursts, the whole set slides in as a row
// with the won item first, and a trail flies to its tile, which turns unlocked. Any other item shows its
// picture and name at once. Once the customization tab's tutorial is done the card offers a try in place of
// its collect: the chest's screen, or the item's category in preview; coming back counts as collecting it.
// The item is granted when the presenter pays the reward, not by the card (nor by the row's unlocked look).
// An item the wardrobe does not have skips its card.
#include <memory>
#include <vector>

#include "contracts/pet/customization/configs/BaseCustomizationItemConfig.h"
#include "contracts/progression/levelrewards/CustomizationLevelReward.h"
#include "customization/presenter/collectables/CollectableObject.h"
#include "engine/core/Callbacks.h"
#include "engine/di/Injector.h"
#include "foundation/engine/assets/AssetContainer.h"
#include "pet/customization/configs/generic/ChestConfig.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine
namespace Services::Assets {
class IAssetsService;
}
namespace Services::Audio {
class IAudioService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::Services::Customization {
class ICustomizationPreviewService;
class ICustomizationService;
}  // namespace Game::Services::Customization
namespace Navigation {
class StackNavigator;
}

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

class CustomizationCollectableSlider;
class ExplodableButton;

class CustomizationCollectable final : public CollectableObject {
public:
    using ItemConfig = Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;
    using ChestConfig = Game::Quorbeline::View::Customization::Configs::Generic::ChestConfig;
    static constexpr const char* STAR_SOURCE_TYPE = "rewardWhoosh";
    static constexpr int kBurstPauseMs = 200;
    static constexpr int kRowPauseMs = 200;
    static constexpr float kTrailSeconds = 0.8f;
    static constexpr float kTileGrowScale = 1.1f;
    static constexpr int kUnlockPauseMs = 500;
    static constexpr float kLiftSeconds = 0.5f;
    // How far the card and its glow rise once the row is in, in world units.
    static constexpr float kLiftUnits = 2;

    engine::Ref<engine::Button> _tryButton;
    engine::Ref<engine::Button> _collectNonChest;
    engine::Ref<engine::Button> _tryButtonNonChest;
    engine::Ref<engine::GameObject> _newItemText;
    engine::Ref<CustomizationCollectableSlider> _slider;
    engine::Ref<engine::Transform> _trailParticle;
    engine::Ref<engine::AudioSource> _starAudioSource;
    engine::Ref<ExplodableButton> _chestButtonExpl;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;
    // The amount is always one.
    void Initialize(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config, int amount);

    engine::Task<> ShowChestAnimation(std::shared_ptr<const ItemConfig> item);
    void ShowItem();
    // The chest look's try: the chest's screen, on the customization scene, with the item previewed.
    void HandleTryButton();
    // The single look's try: the item's category in preview.
    void HandleTryButtonNonChest();

    // The chest look's under the card, the single look's on it.
    engine::Button* CollectButton() const override;
    const std::shared_ptr<const ChestConfig>& Chest() const { return _chestConfig; }
    // The item the card reveals, once it is known.
    const std::shared_ptr<const ItemConfig>& Item() const { return _customizationItem; }
    bool IsTried() const { return _isTried; }

protected:
    // Back from a try the card is collected; otherwise a card shown again appears again once its look has.
    void OnShown() override;

private:
    using PictureContainer = ::Services::Assets::AssetContainer<ItemConfig::SpriteReference, engine::Sprite>;

    engine::Task<> Reveal();
    engine::Task<> TryChest();
    // Loads the picture into the image while the card lives; what the card holds is let go with it.
    void ShowPicture(std::shared_ptr<ItemConfig::SpriteReference> reference, engine::Ref<engine::Image> image);
    static engine::Task<> LoadPicture(std::shared_ptr<::Services::Assets::IAssetsService> assets,
                                      std::shared_ptr<ItemConfig::SpriteReference> reference,
                                      engine::Ref<engine::Image> image, engine::Ref<CustomizationCollectable> self);
    void ShowButtons(engine::Button* collect, engine::Button* tryButton);
    bool CanTry() const;

    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> _customizationPreviewService;
    std::shared_ptr<Navigation::StackNavigator> _screenNavigator;
    std::shared_ptr<::Services::Assets::IAssetsService> _assetsService;
    std::shared_ptr<::Services::Audio::IAudioService> _audioService;
    bool _isTried = false;
    std::shared_ptr<const Game::Progression::LevelRewards::CustomizationLevelReward> _config;
    std::shared_ptr<const ChestConfig> _chestConfig;
    std::shared_ptr<const ItemConfig> _customizationItem;
    std::vector<std::shared_ptr<PictureContainer>> _pictures;
    std::vector<engine::Callbacks<>::Id> _listeners;
    bool _revealStarted = false;
    bool _appeared = false;
    // One navigation per press: set from a try's press until the card is back on show.
    bool _isTrying = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
