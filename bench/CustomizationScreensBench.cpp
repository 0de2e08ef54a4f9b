// The customization screens: a Hat items screen of 40 tiles refreshing every tile (what each tap on a
// tile's control does), and one frame of a chest's screen (its set tile checks ownership every frame).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "customization/screens/testing/CustomizationScreensTestBed.h"

namespace {

namespace Customization = UI::Root::ScreensNavigator::Screens::Customization;
namespace Generic = Game::Quorbeline::View::Customization::Configs::Generic;
using Customization::Testing::ScreensBed;
using Game::Services::Customization::Testing::WardrobeItems;

void BM_CustomizationItemsRefresh(benchmark::State& state) {
    ScreensBed bed;
    Customization::CustomizationItemsScreen* screen = bed.OpenItems(Game::Services::Customization::CustomizationType::Hat);
    Customization::CustomizationSlider* slider = screen->Slider();
    // More coin hats, under ids the access table knows, up to 40 tiles (a second build adds its own empty tile).
    std::vector<Customization::CustomizationSlider::Item> more;
    while (slider->ItemsList().size() + 1 + more.size() < 40) more.push_back(WardrobeItems::Make<Generic::HatConfig>("hat_coins"));
    slider->CreateItems(more, Game::Services::Customization::CustomizationType::Hat, false);
    bed.bed.app.Frames(2);
    for (auto _ : state) slider->RefreshViews({bed.items.coinHat, false});
    state.counters["tiles"] = static_cast<double>(slider->ItemsList().size());
}
BENCHMARK(BM_CustomizationItemsRefresh)->Unit(benchmark::kMicrosecond);

void BM_CustomizationChestScreenFrame(benchmark::State& state) {
    ScreensBed bed;
    bed.screens->Push<Customization::CustomizationChestScreen>(Customization::CustomizationChestScreen::GetContextDecorator(
        std::dynamic_pointer_cast<const Customization::ChestConfig>(bed.service->ChestsSetConfig().front()), {}, nullptr));
    bed.bed.app.Seconds(1.5);
    for (auto _ : state) bed.bed.app.Frame();
}
BENCHMARK(BM_CustomizationChestScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
