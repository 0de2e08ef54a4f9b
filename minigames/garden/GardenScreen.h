#pragma once
// The garden tab. The garden itself is a scene still to come. Header-only, so that the main screen,
// below this library, can open it.
#include <memory>

#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/main/StandInTabScreen.h"

namespace UI::Root::ScreensNavigator::Screens::Garden {

// Its header leaves the garden the whole screen: only the level, the coins and the right-hand button.
class GardenScreen final : public Main::StandInTabScreen, public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<GardenScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Garden.GardenScreen"};

    static std::shared_ptr<const Components::Header::HeaderSetup> MakeSetup() {
        return std::make_shared<const Components::Header::HeaderSetup>(
            false, true, true, true, false, Components::Header::CoinPanelPosition::Center);
    }

    void Inject(engine::Injector& in) override { in.TryResolve(_header); }

    // On the root stack: a new setup on every read.
    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override { return MakeSetup(); }

    // As the tab shown: its setup while it is the active tab screen, as the pet's is.
    void OnBecameActive() override {
        if (_header) _header->AddVisualSetup(_tabSetup);
        StandInTabScreen::OnBecameActive();
    }
    void OnBecameInactive() override {
        if (_header) _header->RemoveVisualSetup(_tabSetup);
        StandInTabScreen::OnBecameInactive();
    }
    void OnDestroy() override {
        if (_header) _header->RemoveVisualSetup(_tabSetup);
        StandInTabScreen::OnDestroy();
    }

private:
    std::shared_ptr<Components::Header::Header> _header;
    std::shared_ptr<const Components::Header::HeaderSetup> _tabSetup = MakeSetup();
};

}  // namespace UI::Root::ScreensNavigator::Screens::Garden
