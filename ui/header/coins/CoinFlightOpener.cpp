// `pet --open coin-flight`: the coins panel at the top of the safe area, with a stream of coins flying
// into it from the middle of the screen, to look at a flight as the player sees one.
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "foundation/navigation/Openers.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "ui/header/coins/CoinsPanel.h"
#include "ui/header/coins/CoinsPanelPrefab.h"
#include "ui/kit/layout/SafeAreaView.h"

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {
namespace {

constexpr float kBelowNotch = 30;

engine::Task<> OpenCoinFlight(engine::Container& project) {
    // Over the screens, under the modals.
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(
        "CoinFlightCanvas", Navigation::RootNavigatorsInstaller::SortingOrderStep / 2 * 3);
    canvas->GetGameObject()->SetActive(false);
    engine::RectTransform* safe = engine::RectTransform::Create("SafeArea", canvas->GetTransform());
    safe->Stretch();
    safe->GetGameObject()->AddComponent<Kit::Layout::SafeAreaView>()->Setup({Kit::Layout::Side::Bottom});
    CoinsPanel* panel = CoinsPanelPrefab::Build(safe->GetTransform(), canvas->GetTransform());
    panel->RectTransform()->SetAnchoredPosition({0, -kBelowNotch});
    engine::InjectGameObject(project, canvas->GetGameObject());
    canvas->GetGameObject()->SetActive(true);
    panel->UpdateText();
    engine::Ref<CoinsPanel> ref(panel);
    co_await engine::DelayMs(500);
    if (!ref) co_return;
    engine::Vector3 centre = canvas->GetTransform()->GetPosition();
    co_await ref->AnimateCoinsStream(120, 20, centre);
}

const Navigation::Openers::Registration coinFlightOpener{
    "coin-flight", "the coins panel with a stream of coins flying into it", &OpenCoinFlight};

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
