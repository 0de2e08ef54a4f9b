/*
 * Declares the stock card for soap rewards, which supplies the base class with the reward check,
 * the name lookup and the picture loading.
 */
#pragma once
#include <memory>

#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "customization/presenter/collectables/StockCollectable.h"

namespace Game::Services::Washing {
// Declarations are enough for the shared pointers below; the .cpp includes the full types.
class SoapConfig;
class SoapConfigSet;
}  // namespace Game::Services::Washing

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

// Soaps for bath time.
class SoapCollectable final : public StockCollectable {
public:
    SoapCollectable();
    void Inject(engine::Injector& in) override;
    void Awake() override;

protected:
    bool Accept(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config) override;
    std::optional<std::string> FindKindName() override;
    void InstallPictureLoader(engine::Container& container) override;
    engine::Task<std::shared_ptr<engine::Sprite>> LoadKindPicture(engine::Container& container) override;

private:
    // Resolved optionally; while null, FindKindName finds no name.
    std::shared_ptr<Game::Services::Washing::SoapConfigSet> _soapConfig;
    std::shared_ptr<const Game::Progression::LevelRewards::SoapLevelReward> _rewardConfig;
    // Set by a successful FindKindName and read by LoadKindPicture; null before that.
    std::shared_ptr<const Game::Services::Washing::SoapConfig> _entry;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
