// `--open garden`: the garden as the satiety screen's button opens it, through the loader.
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include <memory>
#include "foundation/navigation/Openers.h"
#include "minigames/garden/GardenLoader.h"

namespace Game::MiniGames::Garden {
namespace {

// The pet tab, just shown, still runs its entrance (its interstitial, then its check that the home scene
// is there); a garden loaded before it ends would be replaced by the home scene again. A player cannot
// reach the garden button that fast.
constexpr float kSettleSeconds = 1.0f;

engine::Task<> OpenGarden(engine::Container& project) {
    std::shared_ptr<GardenLoader> loader = project.Resolve<GardenLoader>();
    co_await engine::Delay(kSettleSeconds);
    co_await loader->Load();
}

const Navigation::Openers::Registration gardenOpener{"garden", "the garden, entered as from the satiety screen",
                                                     &OpenGarden};

}  // namespace
}  // namespace Game::MiniGames::Garden
