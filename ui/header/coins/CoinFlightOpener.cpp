// `pet --open coin-flight`: a stream of coins flying from the middle of the screen into the header's coins
// panel, to look at a flight as the player sees one. The stream is for show: the balance stays as it is.
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/ui/Screen.h"
#include "foundation/navigation/Openers.h"
#include "ui/header/Header.h"
#include "ui/header/coins/CoinsPanel.h"

namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel {
namespace {

engine::Task<> OpenCoinFlight(engine::Container& project) {
    const auto header = project.TryResolve<Header>();
    CoinsPanel* panel = header ? header->CointsPanel() : nullptr;
    if (!panel) {
        engine::Log::Error("coin-flight: there is no header coins panel to fly into");
        co_return;
    }
    engine::Ref<CoinsPanel> ref(panel);
    co_await engine::DelayMs(500);
    if (!ref) co_return;
    const engine::Vector3 centre{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f, 0};
    co_await ref->AnimateCoinsStream(120, 20, centre);
}

const Navigation::Openers::Registration coinFlightOpener{
    "coin-flight", "a stream of coins flying into the header's coins panel", &OpenCoinFlight};

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel
