/*
 * Fills in the soap side of the stock card. The constructor sets the text keys, Accept keeps a
 * soap reward, FindKindName finds its configuration by soap type, and LoadKindPicture asks the
 * soap provider in the card's own container for the sprite.
 */
#include "customization/presenter/collectables/SoapCollectable.h"

#include "engine/di/Container.h"
#include "pet/washing/SoapConfig.h"
#include "pet/washing/SoapConfigSet.h"
#include "pet/washing/SoapProvider.h"
#include "pet/washing/SoapProviderInstaller.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

SoapCollectable::SoapCollectable() {
    _singleLocalizationKey = "presenter.soap.single";
    _multipleLocalizationKey = "presenter.soap.multiple";
    _oneLocalizationKey = "presenter.soap.title";
    // These token names replace the base defaults "amount" and "name", and must match the tokens
    // in the soap texts.
    _amountToken = "soapAmount";
    _nameToken = "soapName";
}

void SoapCollectable::Inject(engine::Injector& in) {
    StockCollectable::Inject(in);
    in.TryResolve(_soapConfig);
}

void SoapCollectable::Awake() {
    StockCollectable::Awake();
    SetTargetShown(false);
}

bool SoapCollectable::Accept(const std::shared_ptr<const Game::Progression::LevelRewards::LevelReward>& config) {
    auto reward = std::dynamic_pointer_cast<const Game::Progression::LevelRewards::SoapLevelReward>(config);
    // A reward of another class is refused without dropping the one already kept.
    if (reward) _rewardConfig = reward;
    return reward != nullptr;
}

std::optional<std::string> SoapCollectable::FindKindName() {
    if (!_soapConfig || !_rewardConfig) return std::nullopt;
    for (const auto& entry : _soapConfig->SoapConfigs())
        if (entry && entry->Type() == _rewardConfig->soapType) {
            // Remembered for LoadKindPicture, which runs after the name lookup.
            _entry = entry;
            return entry->SoapName();
        }
    return std::nullopt;
}

void SoapCollectable::InstallPictureLoader(engine::Container& container) {
    container.Install<Game::Services::Washing::SoapProviderInstaller>();
}

engine::Task<std::shared_ptr<engine::Sprite>> SoapCollectable::LoadKindPicture(engine::Container& container) {
    auto loader = container.TryResolve<Game::Services::Washing::SoapProvider>();
    if (!loader || !_entry) co_return nullptr;
    // A later name lookup can replace _entry while the sprite loads; this copy keeps the
    // configuration passed by reference alive until the load ends.
    const auto entry = _entry;
    co_return co_await loader->GetSoapSprite(*entry);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
