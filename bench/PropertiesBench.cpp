// Frame cost of the pet's needs: one tick of the properties service walking 100 modifiers.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertiesService.h"
#include "pet/needs/PropertyTypes.h"
#include "pet/needs/testing/PropertiesTestRun.h"

namespace {

using Configs::RemoteConfig::Data::Properties::PropertyType;

void BM_PropertiesServiceFrame(benchmark::State& state) {
    auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    Game::Properties::Testing::PropertiesTestRun run(
        store, Game::Properties::Testing::PropertiesTestRun::kFirstStart);
    run.service->Bootstrap();
    auto service = run.container->Resolve<Game::Services::Properties::PropertiesService>();

    // The five base drains plus tagged drains and rises of the same size spread over the five needs that
    // have modifiers, so that the levels move every frame.
    const PropertyType types[] = {PropertyType::Mood, PropertyType::Satiety, PropertyType::Energy,
                                  PropertyType::Cleaning, PropertyType::Washing};
    const auto count = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = service->PropertiesModifiers().size(); i < count; ++i) {
        const float rate = (i % 2 == 0 ? 1.0f : -1.0f) / 3600;
        service->AddPropertyModifier(Game::Properties::PropertyTypes::CreateContinuousModifier(
            types[i % 5], rate, {"BENCH/" + std::to_string(i % 3)}));
    }
    for (const auto& property : service->PropertiesSet().GetSerializable())
        property->UpdateLevelValue(0.5f - property->Level().Value());
    // A level listener, as the needs panel keeps.
    int changes = 0;
    run.Get<Game::Properties::MoodProperty>()->Level().AddOnChangeListener(
        Utils::Observable::ValueChangeListener<float>([&changes](float, float) { ++changes; }));

    auto& time = run.testApp.app().GetTime();
    service->Tick();  // the first frame of new modifiers only starts their count
    for (auto _ : state) {
        time.realtimeSinceStartup += 1.0 / 60;
        service->Tick();
    }
    benchmark::DoNotOptimize(changes);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_PropertiesServiceFrame)->Arg(100);

}  // namespace
