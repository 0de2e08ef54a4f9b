// Headless frames of the header's coins panel while a full burst of coins flies into it and the figure
// counts: the flight's tweens, the landing pulses and the figure's text rebuilt every frame.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Ui.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "pet/currency/ICurrencyService.h"
#include "ui/header/coins/CoinsPanel.h"
#include "ui/header/coins/CoinsPanelPrefab.h"

namespace {

using namespace UI::Root::ScreensNavigator::Components::Header::CoinPanel;
using Game::Services::Currency::CurrencyAddSignal;

class FixedBalance final : public Game::Services::Currency::ICurrencyService {
public:
    int Balance() const override { return 1000; }
    void Bootstrap() override {}
    void Add(int) override {}
    void AddAnimated(int, engine::Vector2) override {}
    bool TryToReduce(int, const std::string&) override { return false; }
    bool TryToReduce(int, int&, const std::string&) override { return false; }
};

void BM_CoinBurstFrames(benchmark::State& state) {
    engine::testing::TestApp app;
    engine::Shader::SetSourceDirectory(PET_ASSETS_DIR "/shaders");
    engine::App::Current().Extension<engine::Graphics>().UseNull(1080, 1920);
    auto container = std::make_shared<engine::Container>();
    engine::SignalBusInstaller::Install(*container);
    container->DeclareSignal<CurrencyAddSignal>().OptionalSubscriber();
    container->DeclareSignal<Game::Services::Currency::CurrencyReduceSignal>().OptionalSubscriber();
    container->DeclareSignal<Game::Services::Bootstrap::GameBootstrappedSignal>().OptionalSubscriber();
    container->Bind<Game::Services::Currency::ICurrencyService>().FromInstance(
        std::static_pointer_cast<Game::Services::Currency::ICurrencyService>(std::make_shared<FixedBalance>()));
    auto bus = container->Resolve<engine::SignalBus>();
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("HeaderCanvas");
    canvas->GetGameObject()->SetActive(false);
    CoinsPanel* panel = CoinsPanelPrefab::Build(canvas->GetTransform(), canvas->GetTransform());
    panel->_maxNumberOfCoinParticles = 30;
    engine::InjectGameObject(*container, canvas->GetGameObject());
    canvas->GetGameObject()->SetActive(true);
    bus->Fire(Game::Services::Bootstrap::GameBootstrappedSignal{});
    int frame = 0;
    for (auto _ : state) {
        // A new burst once the last has landed and the throttle is over: a full cap of coins in the air.
        if (frame++ % 80 == 0) bus->Fire(CurrencyAddSignal{100000, true, {540, 960}});
        app.Frames(1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoinBurstFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
