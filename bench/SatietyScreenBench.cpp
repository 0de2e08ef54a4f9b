// The satiety screen with a full strip (every food held, behind the gift box) and a food dragged around
// the pet's mouth: one frame without drawing, the eyes and the mouth following the drag.
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/satiety/FoodItem.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"
#include "pet/view/KeyPointType.h"
#include "contracts/sdk/config/data/FoodType.h"

namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Game::Home::Testing::ContextsTestBed;
using UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen;

// Opens the satiety screen with a fake food service, starts dragging the apple and then moves it
// around the pet's mouth, one step per timed frame. The constructor does all the set-up: it stocks
// the foods, loads the home, applies the satiety context and begins the drag. If the apple has no
// item, item stays null and the benchmark reports an error instead of timing. Frame sends the next
// drag position, then runs one frame of the bed.
struct SatietyWithADrag {
    ContextsTestBed bed{{.withPet = true}};
    std::shared_ptr<Game::Home::Testing::FakeFoodService> foods =
        std::make_shared<Game::Home::Testing::FakeFoodService>();
    SatietyScreen::FoodItem* item = nullptr;
    engine::Vector2 mouth;
    int step = 0;

    SatietyWithADrag() {
        // Counts through the enum's values, so it relies on them being contiguous from 0 and on
        // Pancake being the last.
        for (int type = 0; type <= static_cast<int>(FoodType::Pancake); ++type)
            foods->AddFood(static_cast<FoodType>(type), 3);
        bed.LoadHome([this](engine::Container& c) {
            c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
            c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
        });
        bed.Frames(3);
        bed.Execute<Game::Commands::Gameplay::Contexts::ApplySatietyContext>();
        bed.Frames(30);
        auto* screen = bed.Need<SatietyScreen>();
        item = screen ? screen->ItemOf(FoodType::Apple) : nullptr;
        auto* camera = bed.home->Resolve<engine::Camera>("GameplayCamera").get();
        const auto* point = bed.petView->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth);
        // Pointer events use screen pixels, so the mouth's world position is projected once here
        // and stays the fixed centre of the circle.
        const auto onScreen = camera->WorldToScreenPoint(point->Container()->GetPosition());
        mouth = {onScreen.x, onScreen.y};
        if (!item) return;
        engine::PointerEventData data;
        // The drag begins 400 pixels to the right of the mouth.
        data.position = mouth + engine::Vector2{400, 0};
        item->OnBeginDrag(data);
        bed.Frames(30);
    }
    // Circles the mouth, from 100 to 500 pixels off: never dropped.
    void Frame() {
        if (item) {
            // Step 0 is 300 pixels to the right. At step 10 the angle is 1 radian and the reach
            // about 396, giving an offset near (214, 333). A turn takes about 63 frames, and the
            // reach takes twice that to repeat.
            const float angle = static_cast<float>(step) * 0.1f;
            const float reach = 300 + 200 * std::sin(static_cast<float>(step) * 0.05f);
            engine::PointerEventData data;
            data.position = mouth + engine::Vector2{reach * std::cos(angle), reach * std::sin(angle)};
            data.delta = {4, 3};
            item->OnDrag(data);
        }
        ++step;
        bed.Frames(1);
    }
};

void BM_SatietyFrameWithAFullStripAndADrag(benchmark::State& state) {
    SatietyWithADrag screen;
    // Without this check a failed drag would go unnoticed and plain idle frames would be timed.
    if (!screen.item || !screen.item->IsDragging()) {
        state.SkipWithError("the apple was not dragged");
        return;
    }
    for (auto _ : state) screen.Frame();
}
BENCHMARK(BM_SatietyFrameWithAFullStripAndADrag)->Unit(benchmark::kMicrosecond);

}  // namespace
