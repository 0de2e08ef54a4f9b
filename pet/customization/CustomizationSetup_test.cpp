/*
 * Runs a whole pet through engine frames: a test changes the profile in a fixed provider, lets
 * frames pass, then looks at the instances, materials and flags that the visualizers leave behind.
 * The fixture wires the setup to a body, a hat and a brows visualizer, and its templates record
 * each build. Two tests add a second container around the same view, one for the colour component
 * and one for the manager. The last test needs no pet and checks the profile type alone.
 */
#include "pet/customization/CustomizationSetup.h"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/testing/TestApp.h"
#include "pet/instance/QuorbelineInstaller.h"
#include "pet/instance/testing/PetTestRig.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "pet/customization/CustomizationManager.h"
#include "pet/customization/CustomizationManagerInstaller.h"
#include "pet/customization/CustomizationMaterialColorComponent.h"
#include "pet/customization/configs/generic/ChestConfig.h"
#include "pet/customization/testing/FixedProfileProvider.h"
#include "pet/customization/visualizers/BodyMaterialVisualizer.h"
#include "pet/customization/visualizers/BrowsPrefabsVisualizer.h"
#include "pet/customization/visualizers/HatPrefabVisualizer.h"
#include "pet/view/QuorbelineView.h"

namespace Game::Quorbeline::View::Customization {
namespace {

namespace Generic = Configs::Generic;
using Visualizers::BodyMaterialVisualizer;
using Visualizers::BrowsPrefabsVisualizer;
using Visualizers::HatPrefabVisualizer;
using FixedProvider = Testing::FixedProfileProvider;

// A pet with a body, built-in brows, a hat point and brow points, dressed by its setup; item templates
// count how often they are built.
class CustomizationSetupTest : public ::testing::Test {
protected:
    CustomizationSetupTest() {
        t.app().Extension<engine::TaskScheduler>();
        container->Install<::Services::Assets::AssetsServiceInstaller>();
        container->Start();
        // Created inactive, so that renderers, points and injected services are in place before
        // SetActive wakes the components below.
        pet = engine::GameObject::Create("Quorbeline", nullptr, false);
        body = pet->AddComponent<engine::SkinnedMeshRenderer>();
        body->SetSharedMaterial(std::make_shared<engine::Material>("Toon/Lit"));
        view = pet->AddComponent<QuorbelineView>();
        view->SetRenderer(body);
        auto* go = engine::GameObject::Create("Customization", pet->GetTransform());
        setup = go->AddComponent<CustomizationSetup>();
        view->SetCustomization(setup);
        bodyVisualizer = go->AddComponent<BodyMaterialVisualizer>();
        auto* browL = engine::GameObject::Create("BrowL", pet->GetTransform());
        auto* browR = engine::GameObject::Create("BrowR", pet->GetTransform());
        builtInL = browL->AddComponent<engine::MeshRenderer>();
        builtInR = browR->AddComponent<engine::MeshRenderer>();
        // The body and brows visualizers both hold the built-in brows: the first gives them the
        // body's brow material, the second hides them while brow items are worn.
        bodyVisualizer->SetBrowRenderers(builtInL, builtInR);
        hatPoint = engine::GameObject::Create("HatPoint", pet->GetTransform())->GetTransform();
        hat = go->AddComponent<HatPrefabVisualizer>();
        hat->SetTargetTransform(hatPoint);
        hat->SetExternal(true);
        brows = go->AddComponent<BrowsPrefabsVisualizer>();
        brows->SetPoints(engine::GameObject::Create("BrowPoint", browL->GetTransform())->GetTransform(),
                         engine::GameObject::Create("BrowPoint", browR->GetTransform())->GetTransform(), builtInL, builtInR);
        setup->AddVisualizer(bodyVisualizer);
        setup->AddVisualizer(hat);
        setup->AddVisualizer(brows);
        engine::InjectGameObject(*container, pet);
        pet->SetActive(true);
        setup->AddProvider(provider);
    }
    ~CustomizationSetupTest() override {
        // The pet goes first, so its components are torn down while the container they were
        // injected from still works.
        engine::GameObject::DestroyImmediate(pet);
        container->Dispose();
    }

    engine::AssetCatalog& Catalog() { return t.app().Extension<engine::AssetCatalog>(); }
    std::shared_ptr<Generic::PrefabReference> Template(const std::string& address) {
        // The factory counts under the full address, so Hat("A") shows up in builds as "hats/A". A
        // load that ends before an instance is built leaves no count.
        Catalog().RegisterPrefab(address, engine::Prefab{address, [this, address](engine::Transform* parent) {
                                                             ++builds[address];
                                                             return engine::GameObject::Create(address, parent);
                                                         }});
        return std::make_shared<Generic::PrefabReference>(address);
    }
    std::shared_ptr<Generic::HatConfig> Hat(const std::string& name) {
        auto config = std::make_shared<Generic::HatConfig>(name);
        config->SetPrefabReference(Template("hats/" + name));
        return config;
    }
    std::shared_ptr<Generic::BodyConfig> Body(engine::Color color) {
        auto config = std::make_shared<Generic::BodyConfig>("body");
        auto material = std::make_shared<engine::Material>("Toon/Lit");
        material->SetColor(color);
        config->SetLooks(material, std::make_shared<engine::Material>("Unlit/Color"), color);
        return config;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Waiting for the catalog before each tick keeps the results from depending on how
            // fast a load happens to finish.
            Catalog().WaitIdle(1.0);
            t.Frame(1.0f / 60.0f);
        }
    }
    // Rounds to the nearest whole frame at 60 a second: 0.5 gives 30 frames and 0.6 gives 36.
    // Without the added half, a product just under a whole number would lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    std::string Worn() const {
        auto* instance = hat->Instance(0);
        return instance ? instance->GetName() : "";
    }

    // Declared first, so the app is built before the other members and destroyed after them.
    engine::testing::TestApp t;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<FixedProvider> provider = std::make_shared<FixedProvider>();
    engine::GameObject* pet = nullptr;
    engine::SkinnedMeshRenderer* body = nullptr;
    QuorbelineView* view = nullptr;
    CustomizationSetup* setup = nullptr;
    BodyMaterialVisualizer* bodyVisualizer = nullptr;
    HatPrefabVisualizer* hat = nullptr;
    BrowsPrefabsVisualizer* brows = nullptr;
    engine::MeshRenderer* builtInL = nullptr;
    engine::MeshRenderer* builtInR = nullptr;
    engine::Transform* hatPoint = nullptr;
    std::map<std::string, int> builds;
};

TEST_F(CustomizationSetupTest, HatsChosenQuicklyLoadTheFirstAndThenOnlyTheNewest) {
    const auto a = Hat("A"), b = Hat("B"), c = Hat("C"), d = Hat("D");
    // One choice per frame, so B and C are each replaced a frame after they were picked.
    for (const auto& h : {a, b, c, d}) {
        provider->profile.hat = h;
        Frames(1);
    }
    Seconds(1.0f);
    EXPECT_EQ(Worn(), "hats/D");
    EXPECT_EQ(hat->Instance(0)->GetTransform()->GetParent(), hatPoint);
    // The whole map is compared, so a build of B or C would fail here even with D on the pet. Four
    // choices leave two builds: A, the first to load, and D, the newest once A was done.
    EXPECT_EQ(builds, (std::map<std::string, int>{{"hats/A", 1}, {"hats/D", 1}}));
}

TEST_F(CustomizationSetupTest, ClearingTheSlotReleasesTheHatAndTheSameHatLoadsAgainLater) {
    const auto a = Hat("A");
    provider->profile.hat = a;
    Seconds(0.5f);
    ASSERT_EQ(Worn(), "hats/A");
    // The reference turns false when its object is destroyed, so the check below proves that the
    // hat is gone and not merely taken off its point.
    engine::Ref<engine::GameObject> first(hat->Instance(0));
    provider->profile.hat = nullptr;
    Seconds(0.5f);
    EXPECT_EQ(hat->Instance(0), nullptr);
    EXPECT_FALSE(first);
    EXPECT_EQ(hatPoint->GetChildCount(), 0);
    provider->profile.hat = a;
    Seconds(0.5f);
    EXPECT_EQ(Worn(), "hats/A");
    // A count of two shows that the hat was built anew, not brought back from a kept instance.
    EXPECT_EQ(builds["hats/A"], 2);
}

TEST_F(CustomizationSetupTest, BuiltInBrowsShowOnlyWhileNoBrowsAreWorn) {
    // The starting state: with no brows in the profile, the pet's own brows stay visible.
    Frames(2);
    EXPECT_TRUE(builtInL->IsEnabled());
    auto item = std::make_shared<Generic::BrowsConfig>("brows");
    item->SetReferences(Template("brows/left"), Template("brows/right"));
    provider->profile.brows = item;
    Seconds(0.5f);
    EXPECT_FALSE(builtInL->IsEnabled());
    EXPECT_FALSE(builtInR->IsEnabled());
    // Instance 0 is the left brow and instance 1 the right, in the order SetReferences takes them.
    ASSERT_NE(brows->Instance(0), nullptr);
    ASSERT_NE(brows->Instance(1), nullptr);
    EXPECT_EQ(brows->Instance(0)->GetName(), "brows/left");
    EXPECT_EQ(brows->Instance(1)->GetName(), "brows/right");
    provider->profile.brows = nullptr;
    Seconds(0.5f);
    EXPECT_TRUE(builtInL->IsEnabled());
    EXPECT_EQ(brows->Instance(0), nullptr);
}

TEST_F(CustomizationSetupTest, AnEqualProfileDoesNothingAndProvidersCountOnceEach) {
    // Counts how often the setup applies a profile. The expected run is 1 for the first body, 2
    // for the preview and 3 for the return to the main provider.
    int updates = 0;
    Utils::Events::Listener<> counter(this, [&updates] { ++updates; });
    setup->OnProfileUpdated().AddListener(counter);
    provider->profile.body = Body(engine::Color(0.2f, 0.4f, 0.9f));
    Frames(1);
    EXPECT_EQ(updates, 1);
    // A copy holds the same objects: no update.
    Frames(3);
    EXPECT_EQ(updates, 1);

    setup->AddProvider(provider);
    auto preview = std::make_shared<FixedProvider>();
    preview->profile.body = Body(engine::Color(0.9f, 0.3f, 0.3f));
    setup->AddProvider(preview);
    // The provider added last wins, although the main one is still registered.
    EXPECT_EQ(setup->CustomizationProfileProvider(), preview);
    Frames(1);
    EXPECT_EQ(updates, 2);
    EXPECT_NEAR(body->GetSharedMaterial()->GetColor().r, 0.9f, 1e-4f);
    // Taking the preview off goes back to the main provider's profile; the main one was added once.
    setup->RemoveProvider(preview);
    Frames(1);
    EXPECT_NEAR(body->GetSharedMaterial()->GetColor().b, 0.9f, 1e-4f);
    setup->RemoveProvider(provider);
    EXPECT_EQ(setup->CustomizationProfileProvider(), nullptr);
    // With no provider left Update returns before it applies anything, so the count stays at 3 and
    // the last body stays on.
    Frames(2);
    EXPECT_EQ(updates, 3);
    EXPECT_NEAR(body->GetSharedMaterial()->GetColor().b, 0.9f, 1e-4f);
}

TEST_F(CustomizationSetupTest, ANewBodyKeepsTheGrimeOfTheOldOne) {
    auto mask = std::make_shared<engine::Texture2D>(2, 2);
    auto heavier = std::make_shared<engine::Texture2D>(2, 2);
    auto grimy = body->GetMaterial();
    // These four values are set on the material worn before the change. The new item's material is
    // never given them, so finding them on the pet afterwards shows that they were carried over.
    grimy->SetTexture("_DirtMaskFrom", mask);
    grimy->SetTexture("_DirtMaskTo", heavier);
    grimy->SetFloat("_DirtMaskLerp", 0.4f);
    grimy->SetFloat("_DirtIntensity", 0.7f);
    const auto item = Body(engine::Color(0.1f, 0.8f, 0.3f));
    provider->profile.body = item;
    Frames(1);
    auto worn = body->GetSharedMaterial();
    // If the item's own material were worn directly, grime written to the pet would end up on the
    // shared config as well.
    ASSERT_NE(worn, item->BodyMaterial()) << "the body wears its own copy";
    EXPECT_NEAR(worn->GetColor().g, 0.8f, 1e-4f);
    EXPECT_EQ(worn->GetTexture("_DirtMaskFrom"), mask);
    EXPECT_EQ(worn->GetTexture("_DirtMaskTo"), heavier);
    EXPECT_NEAR(worn->GetFloat("_DirtMaskLerp"), 0.4f, 1e-5f);
    EXPECT_NEAR(worn->GetFloat("_DirtIntensity"), 0.7f, 1e-5f);
    // Unlike the body, the brows wear the item's material itself: the pointers are equal.
    EXPECT_EQ(builtInL->GetSharedMaterial(), item->BrowsMaterial());
    // An empty body slot leaves the body as it is.
    provider->profile.body = nullptr;
    Frames(1);
    EXPECT_EQ(body->GetSharedMaterial(), worn);
}

TEST_F(CustomizationSetupTest, AFailedLoadEndsItsRequestAndTheNextChoiceLoads) {
    auto broken = std::make_shared<Generic::HatConfig>("broken");
    // The prefab is registered but its factory throws, so the failure comes while the instance is
    // being built. If that request stayed open, the later choice of A would wait behind it.
    Catalog().RegisterPrefab("hats/broken", engine::Prefab{"broken", [](engine::Transform*) -> engine::GameObject* {
                                                               throw std::runtime_error("no such mesh");
                                                           }});
    broken->SetPrefabReference(std::make_shared<Generic::PrefabReference>("hats/broken"));
    engine::Log::Capture log;
    provider->profile.hat = broken;
    Seconds(0.5f);
    EXPECT_EQ(hat->Instance(0), nullptr);
    provider->profile.hat = Hat("A");
    Seconds(0.5f);
    EXPECT_EQ(Worn(), "hats/A");
}

TEST_F(CustomizationSetupTest, DestroyingThePetMidLoadLeavesNothingBehind) {
    provider->profile.hat = Hat("A");
    // The first attempt fails, so the assets service waits before it tries again.
    Catalog().InjectFailure("hats/A", "offline", 1);
    // Confirms that a request is still open when the pet is destroyed; without that the test would
    // not cover the case it is named for.
    Frames(2);
    ASSERT_TRUE(hat->IsLoading(0));
    engine::GameObject::DestroyImmediate(pet);
    // The fixture's destructor destroys whatever pet points to, so it needs a live object in place
    // of the one destroyed here.
    pet = engine::GameObject::Create("placeholder");
    // Leaves time for the delayed attempt to finish without its pet. Checked at once, the
    // expectations below would hold before that attempt had even run.
    Seconds(3.0f);
    EXPECT_EQ(builds["hats/A"], 0);
    EXPECT_FALSE(Catalog().IsLoaded("hats/A")) << "the late container is released at once";
    EXPECT_EQ(engine::GameObject::Find("hats/A"), nullptr);
}

TEST_F(CustomizationSetupTest, ExternalObjectsHideAndShowWithTheirPoints) {
    provider->profile.hat = Hat("A");
    Seconds(0.5f);
    setup->HideExternalObjects();
    // Longer than the half second of ExternalObjectsSeconds, so the hide has ended when the point
    // is checked.
    Seconds(0.6f);
    EXPECT_FALSE(hatPoint->GetGameObject()->ActiveSelf());
    setup->ShowExternalObjects();
    // One frame is enough here: the point becomes active as the show begins, not when it ends.
    Frames(1);
    EXPECT_TRUE(hatPoint->GetGameObject()->ActiveSelf());
    // Hidden again before the show has finished: the hide wins.
    setup->HideExternalObjects();
    Seconds(0.6f);
    EXPECT_FALSE(hatPoint->GetGameObject()->ActiveSelf());
    setup->ShowExternalObjects();
    Seconds(0.6f);
    EXPECT_TRUE(hatPoint->GetGameObject()->ActiveSelf());
    // A full scale at the end shows that the interrupted show did not leave the point at a size
    // from halfway through.
    EXPECT_NEAR(hatPoint->GetLocalScale().x, 1.0f, 1e-3f);
}

TEST_F(CustomizationSetupTest, CopiesOfThePetTakeTheWornBodysColoursAndSayOnceWhatItLacks) {
    // A flat body material: a colour, a gloss and a rim, and none of the toon shader's other values.
    auto first = std::make_shared<Generic::BodyConfig>("flat");
    first->SetLooks(std::make_shared<engine::Material>("Unlit/Color"), nullptr, engine::Color(0.1f, 0.2f, 0.9f));
    first->BodyMaterial()->SetColor(engine::Color(0.1f, 0.2f, 0.9f));
    first->BodyMaterial()->SetFloat("_Gloss", 0.7f);
    first->BodyMaterial()->SetColor("_RimColor", engine::Color(1, 0.5f, 0));
    provider->profile.body = first;
    // The body is on before the component exists and does not change until the second one below,
    // so the first colours can come only from the SetColor call in Start.
    Frames(1);
    auto copy = std::make_shared<engine::Material>("Toon/Lit");
    // The flat body has no hue, so this value must survive the copy.
    copy->SetFloat("_Hue", 0.25f);
    engine::Log::Capture log;
    auto* go = engine::GameObject::Create("Avatar", nullptr, false);
    auto* colour = go->AddComponent<CustomizationMaterialColorComponent>();
    colour->SetMaterials({copy});
    // A separate container supplies the pet instance that the component tries to resolve. Without
    // it Start would find no setup and copy nothing.
    auto rig = std::make_shared<engine::Container>();
    rig->Install<engine::SignalBusInstaller>();
    rig->Install(Game::Quorbeline::QuorbelineInstaller(view, nullptr));
    rig->Start();
    // Injected while the object is still inactive, because Start needs the pet instance as soon as
    // it runs.
    engine::InjectGameObject(*rig, go);
    go->SetActive(true);
    Frames(2);
    EXPECT_NEAR(copy->GetColor().b, 0.9f, 1e-4f);
    EXPECT_NEAR(copy->GetFloat("_Gloss"), 0.7f, 1e-4f);
    EXPECT_NEAR(copy->GetColor("_RimColor").g, 0.5f, 1e-4f);
    EXPECT_NEAR(copy->GetFloat("_Hue"), 0.25f, 1e-4f) << "the body has no hue; the copy keeps its own";
    // Counts the warnings by a piece of their text, "no _Hue". Searching on from one past each hit
    // keeps the loop from finding the same one again.
    const auto hues = [&log] {
        const std::string all = log.All();
        int n = 0;
        for (size_t at = all.find("no _Hue"); at != std::string::npos; at = all.find("no _Hue", at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(hues(), 1);
    auto second = std::make_shared<Generic::BodyConfig>("flat red");
    second->SetLooks(std::make_shared<engine::Material>("Unlit/Color"), nullptr, engine::Color(0.8f, 0.1f, 0.1f));
    second->BodyMaterial()->SetColor(engine::Color(0.8f, 0.1f, 0.1f));
    // This body lacks the hue too, but reaches the component through the profile event and not
    // through Start. The colour must follow while the warning count stays at 1.
    provider->profile.body = second;
    Frames(1);
    EXPECT_NEAR(copy->GetColor().r, 0.8f, 1e-4f);
    EXPECT_EQ(hues(), 1) << "said once";
    // Destroyed while the setup is still alive, so OnDestroy has an event to take its listener
    // off.
    engine::GameObject::DestroyImmediate(go);
    rig->Dispose();
}

TEST_F(CustomizationSetupTest, FlickingThroughHatsReleasesEachContainerOnce) {
    const std::vector<std::shared_ptr<Generic::HatConfig>> hats = {Hat("A"), Hat("B"), Hat("C")};
    engine::Log::Capture log;
    // Frame i picks hat i % 3, so each of the three is chosen 40 times and a new choice comes
    // every frame, whatever the state of the one before.
    for (int i = 0; i < 120; ++i) {
        provider->profile.hat = hats[static_cast<size_t>(i) % hats.size()];
        Frames(1);
    }
    provider->profile.hat = nullptr;
    // Gives the last request time to settle after the slot is emptied; only then must the log be
    // quiet and the hat point bare.
    Seconds(1.0f);
    EXPECT_EQ(log.Count("warning"), 0) << log.All();
    EXPECT_EQ(log.Count("error"), 0) << log.All();
    EXPECT_EQ(hatPoint->GetChildCount(), 0);
}

// A minimal customization service: the test sets the profile through the public field, and the
// other calls do nothing or answer with false or null.
class DressedService final : public Game::Services::Customization::ICustomizationService {
public:
    void Bootstrap() override {}
    CustomizationProfile CurrentProfile() const override { return current; }
    bool ShouldShowBadgeForType(Game::Services::Customization::CustomizationType) const override { return false; }
    std::shared_ptr<const Configs::BaseCustomizationItemConfig> GetPriorItem(bool) const override { return nullptr; }
    CustomizationProfile current;
};

TEST_F(CustomizationSetupTest, TheManagerDressesThePetInTheCurrentProfileWhileItsSceneLives) {
    // With the fixture's provider off, one found on the setup later can come only from the
    // manager.
    setup->RemoveProvider(provider);
    auto service = std::make_shared<DressedService>();
    service->current.body = Body(engine::Color(0.3f, 0.9f, 0.4f));
    auto scene = std::make_shared<engine::Container>();
    scene->Install<engine::SignalBusInstaller>();
    scene->Bind<Game::Services::Customization::ICustomizationService>().FromInstance(service);
    scene->Install(Game::Quorbeline::QuorbelineInstaller(view, nullptr));
    // Nothing here asks for the manager: the NonLazy binding has it made when the container
    // starts.
    scene->Install<CustomizationManagerInstaller>();
    scene->Start();
    Frames(1);
    ASSERT_NE(setup->CustomizationProfileProvider(), nullptr);
    EXPECT_EQ(setup->AppliedProfile(), service->current);
    EXPECT_NEAR(body->GetSharedMaterial()->GetColor().g, 0.9f, 1e-4f);
    scene->Dispose();
    // The setup belongs to the pet and outlives this container, so the manager has to take its
    // provider off when it is disposed.
    EXPECT_EQ(setup->CustomizationProfileProvider(), nullptr);
}

TEST(CustomizationProfileTest, SlotsSelectionAndTheCurrentItems) {
    auto hat = std::make_shared<Generic::HatConfig>("hat");
    auto otherHat = std::make_shared<Generic::HatConfig>("other");
    auto body = std::make_shared<Generic::BodyConfig>("body");
    auto chest = std::make_shared<Generic::ChestConfig>("chest");
    CustomizationProfile p;
    // Every slot is empty here, yet null does not count as selected, so an empty slot is no match
    // for a missing item.
    EXPECT_FALSE(p.IsSelected(nullptr));
    EXPECT_TRUE(p.Set(hat));
    EXPECT_TRUE(p.Set(body));
    // The profile has no place for a chest: Set answers false, and the list below still holds only
    // two items.
    EXPECT_FALSE(p.Set(chest));
    EXPECT_TRUE(p.IsSelected(hat.get()));
    EXPECT_FALSE(p.IsSelected(otherHat.get()));
    EXPECT_FALSE(p.IsSelected(chest.get()));
    const auto items = p.CreateCurrentItemsList();
    ASSERT_EQ(items.size(), 2u);
    // The hat was set first but the body is listed first, so the list follows the order of the
    // slots and not the order of the calls.
    EXPECT_EQ(items[0], body);
    EXPECT_EQ(items[1], hat);
    CustomizationProfile q = p;
    EXPECT_EQ(p, q);
    // Equality goes by object and not by id. That lets the setup skip a provider's unchanged copy,
    // yet apply a rebuilt config that carries the same name.
    q.hat = std::make_shared<Generic::HatConfig>("hat");
    EXPECT_NE(p, q) << "same id, another object";
}

}  // namespace
}  // namespace Game::Quorbeline::View::Customization
