/*
 * The constructor prepares the configuration, the tutorial state and the scene's builder; Load
 * then brings up the scene with the bed's own needs, foods and configs bound in, and hooks the
 * event record to the handler. Those objects exist before Load and are shared with the scene, so a
 * test can change them on either side of it. handler and panel are null until Load, and Refuse
 * works through the loaded scene's container.
 */
#pragma once
// The contexts' test home scene with the requirement bubbles installed, real needs the tests set, the
// food pictures from the shipped configuration, and a record of the handler's events.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/customization/service/ICustomizationService.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/input/InputSystem.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/UiFactory.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "home/bubbles/BubbleTriggerHandler.h"
#include "home/bubbles/InfoBubblePanel.h"
#include "home/bubbles/RequirementsBubbleInstaller.h"
#include "home/gauges/BottomPanelInstaller.h"
#include "home/gauges/BottomPanelPrefab.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "home/testing/ModifierListProperties.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/instance/PropertyLevelRequireSignal.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Testing {

using Game::Contexts::ContextController::ContextType;

// Offers item when asked for unwatched customizations and null otherwise. item is null until a
// test sets it, so by default there is nothing to suggest.
class FakeCustomization final : public Game::Services::Customization::ICustomizationService {
public:
    void Bootstrap() override {}
    bool ShouldShowBadgeForType(Game::Services::Customization::CustomizationType) const override { return false; }
    std::shared_ptr<const Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> GetPriorItem(
        bool unwatchedOnly) const override {
        return unwatchedOnly ? item : nullptr;
    }
    std::shared_ptr<const Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig> item;
};

struct HandlerEvents {
    void Show(BubbleType type) { log.push_back(std::string("show ") + std::string(BubbleTypeName(type))); }
    void Hide() { log.push_back("hide"); }
    // Returns the record and leaves it empty, so the next call gives just the events raised since.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

class BubblesTestBed {
public:
    BubblesTestBed() {
        foodConfigs = std::make_shared<Game::Services::Food::FoodConfigSet>(Game::Services::Food::FoodConfigSet::Load(
            std::filesystem::path(PET_ASSETS_DIR) / std::string(Game::Services::Food::FoodConfigSet::kAssetPath)));
        foodConfigs->RegisterSprites(bed.app.app().Extension<engine::AssetCatalog>());
        bed.app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        // The handler shows no bubble until this step is completed, so it is done by default and a
        // test of the shut gate clears it.
        bed.tutorial->completed.insert(::Services::Tutorial::TutorialStep::EnergyContext);
        // The real home scene's gauges and bubble, without the pet.
        engine::SceneRegistry::Register(Game::Home::Testing::ContextsTestBed::kHome, [](engine::SceneBuildContext& b) {
            b.container.DeclareSignal<Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal>()
                .OptionalSubscriber();
            Game::Home::InstallContexts(b);
            RequirementsBubbleInstaller::InstallIntoHomeScene(b.container);
        });
    }
    // The listeners hold the address of events, which is the last member and so the first
    // destroyed. They come off here, while it still exists, or a later event would reach a dead
    // record. handler is null if Load was never called.
    ~BubblesTestBed() {
        if (handler) {
            handler->OnShow().RemoveListener({&events, &HandlerEvents::Show});
            handler->OnHide().RemoveListener({&events, &HandlerEvents::Hide});
        }
    }

    // Loads the scene and lets its first frame pass: the handler's first evaluation is due then.
    // `extra` binds more; with `ownAssets` it also binds the assets service itself.
    void Load(std::function<void(engine::Container&)> extra = {}, bool ownAssets = false) {
        bed.LoadHome([this, extra, ownAssets](engine::Container& c) {
            // Runs first, so a test's own bindings are in place before the standard ones.
            if (extra) extra(c);
            // Left out when extra brings the assets service itself, so that it is not bound twice.
            if (!ownAssets) c.Install<::Services::Assets::AssetsServiceInstaller>();
            // The scene gets the bed's own instance, so a level changed through Set is the one the
            // conditions and the handler see.
            c.Bind<Game::Services::Properties::IPropertiesService>().FromInstance(needs);
            c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
            c.Bind<Game::Services::Food::FoodConfigSet>().FromInstance(foodConfigs);
        });
        engine::UiFactory::CreateEventSystem();
        handler = bed.home->Resolve<Triggers::BubbleTriggerHandler>();
        panel = bed.home->Resolve<InfoBubblePanel>();
        // Attached after the scene has loaded: an event raised during the load would not be in the
        // record.
        handler->OnShow().AddListener({&events, &HandlerEvents::Show});
        handler->OnHide().AddListener({&events, &HandlerEvents::Hide});
    }
    void Frames(int n) { bed.Frames(n); }
    void Settle() {
        auto& catalog = bed.app.app().Extension<engine::AssetCatalog>();
        // The frames after a finished load may start another, so waiting and running frames
        // alternate. Three rounds are a fixed number, not a check that nothing is left to load.
        for (int i = 0; i < 3; ++i) {
            catalog.WaitIdle(5.0);
            bed.Frames(3);
        }
    }

    // UpdateLevelValue takes a change, not a level: to go from 0.8 to 0.3 it is passed -0.5.
    template <class T>
    void Set(float level) {
        auto need = needs->PropertiesSet().Get<T>();
        need->UpdateLevelValue(level - need->Level().Value());
    }
    void Switch(ContextType type) {
        bed.Await(bed.system->ActivateSpecificContext(type, false));
        bed.Frames(2);
    }
    // Another evaluation where the player is.
    void Evaluate() {
        // Raises the change event with the context the player is already in; the context itself is
        // not switched.
        Game::Contexts::ContextController::ContextChangeEventInfo info;
        info.CurrentContextType = Current();
        Game::Contexts::ContextController::ContextControlSystem::RaiseContextChanged(info);
    }
    // Fires the signal of a refused action with the scene's own need object. The tests read the
    // events straight after it, with no frame between, so the handler has to evaluate within the
    // call.
    template <class T>
    void Refuse() {
        bed.home->Resolve<engine::SignalBus>()->Fire(
            Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal{needs->PropertiesSet().Get<T>()});
    }
    ContextType Current() const {
        return bed.system->CurrentContext() ? bed.system->CurrentContext()->GetContextType() : ContextType::None;
    }

    Game::Home::Testing::ContextsTestBed bed;
    std::shared_ptr<Game::Home::Testing::ModifierListProperties> needs =
        std::make_shared<Game::Home::Testing::ModifierListProperties>();
    std::shared_ptr<Game::Home::Testing::FakeFoodService> foods = std::make_shared<Game::Home::Testing::FakeFoodService>();
    std::shared_ptr<Game::Services::Food::FoodConfigSet> foodConfigs;
    std::shared_ptr<Triggers::BubbleTriggerHandler> handler;
    std::shared_ptr<InfoBubblePanel> panel;
    HandlerEvents events;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Testing
