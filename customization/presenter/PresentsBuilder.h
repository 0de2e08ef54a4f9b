#pragma once
// Turns a set of rewards into the cards of the reveal: grouped by type in the order the types first
// appear, the customization group swapped with the last one; coins always summed on one card; food, soap
// and jellies one card per kind, or one pack per type when the set is large; every item, experience,
// garden and game reward a card of its own.
#include <memory>
#include <vector>

#include "contracts/progression/levelrewards/LevelRewards.h"
#include "customization/presenter/collectables/CollectableTemplate.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"

namespace engine {
class Container;
class Transform;
}  // namespace engine

namespace UI::Root::ScreensNavigator::Screens::Presenter {

namespace Collectables {
class CoinsCollectable;
class CollectableObject;
class CustomizationCollectable;
class ExperienceCollectable;
class FoodCollectable;
class GardenActionCollectable;
class MiniGameCollectable;
class SoapCollectable;
class SubstanceCollectable;
}  // namespace Collectables

class PresentsBuilder {
public:
    using RewardPtr = std::shared_ptr<Game::Progression::LevelRewards::LevelReward>;
    using RewardType = Game::Progression::LevelRewards::RewardType;

    // One card to make.
    struct Planned {
        RewardType type = RewardType::Coins;
        // The reward the card shows; none for coins and for a pack.
        RewardPtr reward;
        // The coin sum, or how many rewards of the kind or the pack.
        int amount = 0;
        // How many rewards the card stands for (coins: how many coin rewards were summed).
        int count = 0;
        bool pack = false;
    };

    PresentsBuilder() = default;
    explicit PresentsBuilder(engine::Ref<engine::Transform> collectableContainer)
        : _collectableContainer(std::move(collectableContainer)) {}

    void Inject(engine::Injector& in);

    // The cards for the rewards, in the order they are shown; hidden by the caller.
    std::vector<engine::Ref<Collectables::CollectableObject>> GetOrderedCollectables(
        Game::Progression::LevelRewards::LevelRewards rewards);

    // Customization rewards each count, the other rewards one per distinct type.
    static int GetNumberOfGroupedCollectables(const std::vector<RewardPtr>& list);
    // What BuildCollectables makes, free rewards before premium; a reward of no known type makes nothing.
    static std::vector<Planned> Plan(const Game::Progression::LevelRewards::LevelRewards& rewards);

private:
    std::vector<engine::Ref<Collectables::CollectableObject>> BuildCollectables();
    template <class T>
    T* Create(const std::shared_ptr<Collectables::CollectableTemplate<T>>& from);
    Collectables::CollectableObject* Make(const Planned& planned);

    std::shared_ptr<Collectables::CollectableTemplate<Collectables::CoinsCollectable>> _coins;
    std::shared_ptr<Collectables::CollectableTemplate<Collectables::FoodCollectable>> _food;
    std::shared_ptr<Collectables::CollectableTemplate<Collectables::SoapCollectable>> _soap;
    std::shared_ptr<Collectables::CollectableTemplate<Collectables::SubstanceCollectable>> _substance;
    std::shared_ptr<Collectables::CollectableTemplate<Collectables::CustomizationCollectable>> _customization;
    std::shared_ptr<Collectables::CollectableTemplate<Collectables::ExperienceCollectable>> _experience;
    std::shared_ptr<Collectables::CollectableTemplate<Collectables::GardenActionCollectable>> _gardenAction;
    std::shared_ptr<Collectables::CollectableTemplate<Collectables::MiniGameCollectable>> _miniGame;
    std::weak_ptr<engine::Container> _diContainer;
    engine::Ref<engine::Transform> _collectableContainer;
    Game::Progression::LevelRewards::LevelRewards _rewards;
    bool _grouping = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter
