// The soap strip and soaping on the body, in the washing scene loaded over a squeezable pet, through the
// input simulator.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/prefab/testing/ShotProbe.h"
#include "care/squishing/testing/SqueezeScene.h"
#include "care/washing/BubbleView.h"
#include "care/washing/ShoweringInputProcessor.h"
#include "care/washing/SoapItem.h"
#include "care/washing/SoapView.h"
#include "care/washing/SoapingInputProcessor.h"
#include "care/washing/SoapingManager.h"
#include "care/washing/WashingInstaller.h"
#include "care/washing/WashingScene.h"
#include "care/washing/WashingUI.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/CompletionSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/SceneRegistry.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "pet/events/SoapUsedEvent.h"
#include "pet/shops/IShopsService.h"
#include "pet/washing/IWashingService.h"
#include "pet/washing/SoapConfigSet.h"
#include "ui/kit/shelf/Shelf.h"
#include "ui/kit/values/ShopPriceBadges.h"

namespace Game::Care::Washing {
namespace {

using Game::Services::Washing::SoapConfigSet;
using Game::Services::Washing::SoapRecord;
using Game::Services::Washing::SoapType;

// The one name under which Load registers and loads the scene and TearDown unregisters it; the
// lookups in between use it too.
constexpr const char* kScene = "WashingStripTest";

// The inventory as the washing service keeps it: a record leaves at count 0, and a new bar is full.
class FakeWashing final : public Game::Services::Washing::IWashingService {
public:
    explicit FakeWashing(const SoapConfigSet& configs) : _configs(configs) {}
    void Bootstrap() override {}
    // An owned type is topped up in place, so whoever holds its record sees the new count; a type
    // not owned gets a new record object, which a holder of an older one has to look up again.
    void AddSoap(SoapType type) override {
        if (auto record = Find(type)) {
            ++record->count;
            record->resource = kResource;
        } else {
            records.push_back(std::make_shared<SoapRecord>(type, 1, kResource));
        }
    }
    // Each call counts, even for a type that is not owned. A count of 2 drops to 1 and the record
    // stays; a count of 1 drops to 0 and the record leaves the list. The pointer from Find is a
    // copy, so the value being compared stays valid while the list is erased.
    void RemoveSoap(SoapType type) override {
        ++removals;
        if (auto record = Find(type); record && --record->count < 1) std::erase(records, record);
    }
    int GetSoapRecordsCount() const override { return static_cast<int>(records.size()); }
    // An index outside the list throws instead of returning null.
    std::shared_ptr<SoapRecord> GetSoapRecordByIndex(int index) const override {
        return records.at(static_cast<std::size_t>(index));
    }
    // A type not owned yields a temporary record with count 0 that is not in the list, so changes
    // made to it never reach the inventory. This is why the tests can read a count of 0 after the
    // last bar has gone.
    std::shared_ptr<SoapRecord> GetSoapRecordByType(SoapType type) const override {
        if (auto record = Find(type)) return record;
        return std::make_shared<SoapRecord>(type, 0, kResource);
    }
    std::shared_ptr<const Game::Services::Washing::SoapConfig> GetSoapConfigByType(SoapType type) const override {
        for (const auto& config : _configs.SoapConfigs())
            if (config->Type() == type) return config;
        return nullptr;
    }
    const Records& SoapRecords() const override { return records; }

    // Equal to the soapResource value of 3 that Load puts into the remote settings; change the two
    // together.
    static constexpr int kResource = 3;
    Records records;
    int removals = 0;

private:
    std::shared_ptr<SoapRecord> Find(SoapType type) const {
        for (const auto& record : records)
            if (record->type == type) return record;
        return nullptr;
    }
    // Only a reference is kept, so the config set has to outlive the calls to GetSoapConfigByType.
    const SoapConfigSet& _configs;
};

// Pays when the test says so.
class FakeShops final : public Game::Services::Shops::IShopsService {
public:
    // The payment stays suspended until PayAll, which lets a test act while a purchase is running.
    // The copy put into pending has to share its state with the local source, or completing it
    // would not resume this coroutine.
    engine::Task<bool> TryPayThePrice(Configs::RemoteConfig::Data::Shops::ShopPrice, std::string) override {
        ++payments;
        engine::CompletionSource<bool> source;
        pending.push_back(source);
        co_return co_await source.GetTask();
    }
    // Every waiting payment succeeds; this fake has no path for a refused one.
    void PayAll() {
        for (auto& source : pending) source.TrySetResult(true);
        pending.clear();
    }
    int payments = 0;
    std::vector<engine::CompletionSource<bool>> pending;
};

// Registered under kScene as the builder of the scene, so it runs when Load asks the scene manager
// for that name.
void BuildStripScene(engine::SceneBuildContext& context) {
    WashingScene::BindCamera(context);
    context.container.Install(WashingInstaller(WashingScene::CreateFoam()));
    WashingScene::CreateStrip(context);
}

struct StripOptions {
    bool tutorialDone = true;
};

// Each test calls Load itself, because the owned soaps and the tutorial state differ; the scene,
// soaping and processor pointers are null until then. The calls are wrapped in
// ASSERT_NO_FATAL_FAILURE because a failed ASSERT inside Load only returns from Load and would let
// the test run on with those nulls.
class SoapStripTest : public ::testing::Test {
protected:
    // Builds the fakes into a parent container, loads the washing scene beneath it and waits for
    // its cells. The default inventory is two blue bars and one cyan with 3 uses each, and no
    // orange. Records are appended to what washing already holds, so a test that loads twice
    // clears them in between.
    void Load(std::vector<SoapRecord> owned = {{SoapType::Blue, 2, 3}, {SoapType::Cyan, 1, 3}},
              bool tutorialDone = true, bool offscreen = false) {
        s = std::make_unique<Testing::SqueezeScene>(Testing::SqueezeSceneOptions{
            .squishing = {.propertiesImpact = false, .analytics = false, .restriction = false},
            .tutorialDone = tutorialDone,
            .remote = {{"soapResource", 3},
                       {"soapsShop",
                        R"([{"type":0,"price":{"type":0,"amount":10}},{"type":1,"price":{"type":0,"amount":20}},
                            {"type":2,"price":{"type":1,"amount":1}}])"}},
            .offscreenWidth = offscreen ? 270 : 0,
            .offscreenHeight = offscreen ? 480 : 0,
            .cameraSize = offscreen ? 19.0f : 12.0f});
        auto& catalog = s->run.testApp.app().Extension<engine::AssetCatalog>();
        // The soap assets have to be in the catalog before the scene loads, since the cells become
        // ready only with them.
        configs.RegisterAssets(catalog);
        // Each record is copied, so wear during the test does not change the list passed in.
        for (const auto& r : owned) washing->records.push_back(std::make_shared<SoapRecord>(r));
        // The fakes are bound here, above the washing scene, so that its objects resolve them in
        // place of real services.
        parent = s->scene->CreateSubContainer();
        parent->Install<::Services::Assets::AssetsServiceInstaller>();
        parent->Bind<Game::Services::Washing::IWashingService>().FromInstance(washing);
        parent->Bind<Game::Services::Shops::IShopsService>().FromInstance(shops);
        // The signal is declared before the subscription below, which needs it to exist.
        parent->DeclareSignal<Game::InGameEvents::SoapUsedEvent>();
        parent->Start();
        parent->Resolve<engine::SignalBus>()->Subscribe<Game::InGameEvents::SoapUsedEvent>(
            [this](const Game::InGameEvents::SoapUsedEvent& e) { used.push_back(e.type); });
        engine::UiFactory::CreateEventSystem();
        engine::SceneRegistry::Register(kScene, &BuildStripScene);
        engine::SceneManager::Current().LoadSceneAsync(kScene, engine::LoadSceneMode::Additive, {}, parent).Forget();
        // Loading spans several frames: a frame starts work, the wait lets the asset requests
        // finish, and the next frame acts on them. The limit of 30 rounds turns a cell that never
        // becomes ready into a failure at the check below instead of a hang.
        for (int i = 0; i < 30 && !AllReady(); ++i) {
            s->Frames(1);
            ASSERT_TRUE(catalog.WaitIdle(5.0));
        }
        ASSERT_TRUE(AllReady());
        scene = engine::SceneManager::Current().GetSceneContainer(engine::SceneManager::Current().GetScene(kScene));
        soaping = scene->Resolve<SoapingManager>();
        processor = scene->Resolve<SoapingInputProcessor>();
        // The counters are hooked up only once the scene is ready, and they run on over the whole
        // test; no test resets them.
        soaping->OnSoaping().AddListener({this, [this] { ++samples; }});
        soaping->OnSoapingFinished().AddListener({this, [this] { ++finishes; }});
        s->Frames(5);
    }
    // Tests that loop over cases have already unloaded, unregistered and reset by now, hence the
    // null check, and the name may be unregistered a second time.
    void TearDown() override {
        if (s && engine::SceneManager::Current().IsLoaded(kScene)) Unload();
        engine::SceneRegistry::Unregister(kScene);
    }
    // The unload is asynchronous, so frames are run for it to take effect before a caller looks at
    // the result or tears down more.
    void Unload() {
        engine::SceneManager::Current().UnloadSceneAsync(kScene).Forget();
        s->Frames(2);
    }
    // Null while the canvas does not exist yet, which AllReady relies on when it polls during
    // loading.
    WashingUI* Ui() const {
        auto* go = engine::GameObject::Find("WashingCanvas");
        return go ? go->GetComponent<WashingUI>() : nullptr;
    }
    // Checks from the outside in, so that no step touches something not yet created. All three
    // soaps must be ready, including those the player does not own, because their cells are shown
    // as well.
    bool AllReady() const {
        auto* ui = Ui();
        if (!ui || !ui->Shelf() || ui->Shelf()->CellsCount() == 0) return false;
        for (SoapType type : {SoapType::Blue, SoapType::Cyan, SoapType::Orange})
            if (!ui->ItemOf(type) || !ui->ItemOf(type)->IsReady()) return false;
        return true;
    }
    SoapItem* Item(SoapType type) const { return Ui()->ItemOf(type); }
    // There is no null check here, so it may be called only after Load has succeeded.
    engine::Camera* StripCamera() const {
        return engine::GameObject::Find("WashingStripCamera")->GetComponent<engine::Camera>();
    }
    // Where the cell shows on screen.
    engine::Vector2 CellOnScreen(SoapType type) const {
        const engine::Vector3 p = StripCamera()->WorldToScreenPoint(Item(type)->GetTransform()->GetPosition());
        return {p.x, p.y};
    }
    // The origin of the pet's world serves as the point on the face.
    engine::Vector2 FaceOnScreen() const { return s->Screen({0, 0, 0}); }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(s->analytics->events.begin(), s->analytics->events.end(), event));
    }
    // Press and release with no movement in between, which the strip takes as a choice or a
    // purchase and not as a drag.
    void Tap(engine::Vector2 at) {
        s->Down(0, at);
        s->Up(0);
    }
    // A finger drags from `from` to `to` in `steps` frames and lifts.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        // The simulator takes an offset from the start, not a target, hence the subtraction.
        s->Down(0, from);
        s->Drag(0, from, to - from, steps);
        s->Up(0);
    }

    std::unique_ptr<Testing::SqueezeScene> s;
    // Has to stay above washing: members are initialised in the order of their declaration, and
    // the fake is built with a reference to this set.
    SoapConfigSet configs =
        SoapConfigSet::Load(std::filesystem::path(PET_ASSETS_DIR) / std::string(SoapConfigSet::kAssetPath));
    std::shared_ptr<FakeWashing> washing = std::make_shared<FakeWashing>(configs);
    std::shared_ptr<FakeShops> shops = std::make_shared<FakeShops>();
    std::shared_ptr<engine::Container> parent;
    std::shared_ptr<engine::Container> scene;
    std::shared_ptr<SoapingManager> soaping;
    std::shared_ptr<SoapingInputProcessor> processor;
    // The soap types in the order their use was reported, one entry for each SoapUsedEvent.
    std::vector<SoapType> used;
    int samples = 0;
    int finishes = 0;
};

// The strip has its own camera and the pet another, and the x axes of the two worlds run opposite
// ways. A cell at x = 3 in the strip must therefore lie over x = -3 in the pet's world, at the
// same height.
TEST_F(SoapStripTest, EveryCellCoversThePointOfThePetsWorldItsMirroredXNames) {
    ASSERT_NO_FATAL_FAILURE(Load());
    for (SoapType type : {SoapType::Blue, SoapType::Cyan, SoapType::Orange}) {
        const engine::Vector3 cell = Item(type)->GetTransform()->GetPosition();
        const engine::Vector2 screen = CellOnScreen(type);
        // The pixel found through the strip's camera is taken back through the pet's camera, which
        // links the two worlds by what the player sees.
        const engine::Vector3 under = s->camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        EXPECT_NEAR(under.x, -cell.x, 1e-3f) << SoapItem::TypeName(type);
        EXPECT_NEAR(under.y, cell.y, 1e-3f) << SoapItem::TypeName(type);
    }
}

TEST_F(SoapStripTest, ADragOutOfTheStripSoapsOnlyOnceOutsideTheSafeZoneAndUsesTheSoapOnce) {
    ASSERT_NO_FATAL_FAILURE(Load());
    SoapItem* blue = Item(SoapType::Blue);
    const engine::Vector2 from = CellOnScreen(SoapType::Blue);
    // The orthographic size is half the height of the view, so it is doubled. A height of 960
    // pixels and a size of 12 would give 960 / 24 = 40 pixels per unit.
    const float pixelsPerUnit = static_cast<float>(s->camera->PixelHeight()) / (2 * s->camera->GetOrthographicSize());
    const engine::Vector3 stripAt = Ui()->Shelf()->GetTransform()->GetPosition();

    s->Down(0, from);
    // Straight up in steps of half a unit: the steps up to 2 units from the cell stay in its zone.
    const engine::Vector2 step{0, 0.5f * pixelsPerUnit};
    for (int i = 1; i <= 4; ++i) {
        // Step i starts where the last one ended, so the finger reaches 0.5, 1, 1.5 and 2 units
        // from the cell in turn.
        s->Drag(0, from + step * static_cast<float>(i - 1), step, 1);
        ASSERT_TRUE(blue->IsDragging());
        EXPECT_EQ(samples, 0) << "still inside the safe zone after step " << i;
    }
    EXPECT_LT(Ui()->Shelf()->GetTransform()->GetPosition().y, stripAt.y) << "the strip makes way";
    // From 2 to 2.5 units, the first step that ends beyond the zone.
    s->Drag(0, from + step * 4.0f, step, 1);
    EXPECT_GT(samples, 0) << "out of the zone";
    // How many samples the crossing step yields is left open, so the next check counts from here.
    const int afterLeaving = samples;
    // Back over the cell: once out, every sample soaps.
    s->Drag(0, from + step * 5.0f, step * -5.0f, 1);
    EXPECT_EQ(samples, afterLeaving + SoapItem::kSamplesPerStep);
    // The bar was loaded with 3 uses and has lost one, although the drag left the zone and came
    // back.
    EXPECT_EQ(blue->Record()->resource, 2) << "one use for the whole drag";
    s->Up(0);

    EXPECT_EQ(used, std::vector<SoapType>{SoapType::Blue}) << "ended once, by the strip";
    EXPECT_EQ(Count("hygiene/washing_soaping_started"), 1);
    EXPECT_EQ(Count("hygiene/washing_soaping_completed"), 1);
    EXPECT_EQ(processor->SelectedSoapItem(), blue);
    // Outlasts the flight home; only when it completes is the bar parented to its cell again,
    // which the last check looks at.
    s->Seconds(SoapView::kMoveSeconds + 0.1);
    EXPECT_FALSE(blue->IsDragging()) << "home again";
    EXPECT_NEAR(Ui()->Shelf()->GetTransform()->GetPosition().y, stripAt.y, 1e-3f);
    ASSERT_NE(blue->View(), nullptr);
    EXPECT_EQ(blue->View()->GetTransform()->GetParent(), blue->SoapViewOrigin());
}

TEST_F(SoapStripTest, RubbingTheBodyWithTheChosenSoapStartsOnlyOnceTheFingerMovesAndLathersPastTheThreshold) {
    ASSERT_NO_FATAL_FAILURE(Load());
    const engine::Vector2 face = FaceOnScreen();
    // With nothing selected, the press does not count as a soaping attempt, so the moves after it
    // are ignored.
    Drag(face, face + engine::Vector2{60, 0}, 3);
    EXPECT_EQ(samples, 0) << "no soap chosen yet";

    Tap(CellOnScreen(SoapType::Cyan));
    ASSERT_EQ(processor->SelectedSoapItem(), Item(SoapType::Cyan));
    EXPECT_EQ(Count("hygiene/washing_soap_item_chosen"), 1);

    s->Down(0, face);
    // Two frames with zero offset add nothing to the distance moved since the press, so no drag
    // begins.
    s->Drag(0, face, {0, 0}, 2);
    EXPECT_EQ(samples, 0) << "a finger held still does not soap";
    // Scrub the face row by row.
    const float ppu = static_cast<float>(s->camera->PixelHeight()) / (2 * s->camera->GetOrthographicSize());
    engine::Vector2 at = face;
    // 19 rows with two ends each make 38 strokes of 6 frames. Steps of 0.5 are exact in floating
    // point, so the row at 4.5 is included. The finger stays down throughout, which makes all of
    // it a single use.
    for (float y = -4.5f; y <= 4.5f; y += 0.5f) {
        for (float x : {-4.5f, 4.5f}) {
            const engine::Vector2 next = face + engine::Vector2{x * ppu, y * ppu};
            s->Drag(0, at, next - at, 6);
            at = next;
        }
    }
    EXPECT_GT(samples, 0);
    // The scrubbing goes on after the threshold is passed, so this also shows that more lather
    // does not report the end again.
    EXPECT_EQ(finishes, 1) << "soaping finishes once";
    EXPECT_TRUE(soaping->IsSoapingFinished());
    s->Up(0);
    EXPECT_EQ(used, std::vector<SoapType>{SoapType::Cyan});
    EXPECT_EQ(Item(SoapType::Cyan)->Record()->resource, 2);
}

TEST_F(SoapStripTest, ThreeUsesWearASoapOutTheLastOneClearsTheSelectionAndTheTutorialSoapNeverWears) {
    // Every case starts with a bar of 3 uses and spends three drags on it. Cyan with two bars ends
    // at 2 - 1 = 1, with one bar at 0; the blue bar keeps its count because the tutorial is not
    // done.
    struct Case {
        const char* what;
        SoapType type;
        int owned;
        bool tutorialDone;
        int countAfter;
        bool selectedAfter;
    } cases[] = {
        {"two bars: one goes", SoapType::Cyan, 2, true, 1, true},
        {"the last bar: the selection goes too", SoapType::Cyan, 1, true, 0, false},
        {"the tutorial soap", SoapType::Blue, 1, false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Load({{c.type, c.owned, 3}}, c.tutorialDone));
        SoapItem* item = Item(c.type);
        const engine::Vector2 face = FaceOnScreen();
        for (int drag = 0; drag < 3; ++drag) {
            Drag(CellOnScreen(c.type), face, 4);
            // 2 * 0.5 + 0.1 = 1.1 seconds: a worn out bar shrinks for half a second and then grows
            // back in its cell for another half, and both must end before the next drag or check.
            s->Seconds(2 * SoapView::kMoveSeconds + 0.1);
        }
        EXPECT_EQ(used.size(), 3u);
        EXPECT_EQ(washing->GetSoapRecordByType(c.type)->count, c.countAfter);
        // For the bar that was used up and not replaced, this reads the record with count 0 that
        // the service hands out.
        EXPECT_EQ(item->Record()->resource, 3) << "a fresh bar, or one never worn";
        EXPECT_EQ(processor->SelectedSoapItem() != nullptr, c.selectedAfter);
        ASSERT_NE(item->View(), nullptr);
        EXPECT_EQ(item->View()->GetTransform()->GetParent(), item->SoapViewOrigin()) << "back in its cell";
        EXPECT_NEAR(item->View()->GetTransform()->GetLocalScale().x, item->View()->InitialScale().x, 1e-3f);
        // The scene goes before the objects beneath it, and the lists are emptied because the next
        // Load appends to the inventory and the next case counts its uses from zero.
        Unload();
        engine::SceneRegistry::Unregister(kScene);
        used.clear();
        washing->records.clear();
        s.reset();
    }
}

TEST_F(SoapStripTest, ACellAtZeroBuysOnTapOnceWhileThePurchaseRuns) {
    // An empty inventory puts every cell at count 0.
    ASSERT_NO_FATAL_FAILURE(Load({}));
    SoapItem* orange = Item(SoapType::Orange);
    const engine::Vector2 cell = CellOnScreen(SoapType::Orange);
    // The drag must not buy either: the payment count checked after the two taps would otherwise
    // be higher than 1.
    Drag(cell, FaceOnScreen(), 4);
    EXPECT_FALSE(orange->IsDragging()) << "none to drag";
    EXPECT_EQ(samples, 0);

    Tap(cell);
    Tap(cell);
    EXPECT_EQ(shops->payments, 1) << "the second tap comes while the first purchase runs";
    // Only now does the suspended purchase go on; the frames after it let the cell and its badge
    // pick up the new bar.
    shops->PayAll();
    s->Frames(2);
    EXPECT_EQ(washing->GetSoapRecordByType(SoapType::Orange)->count, 1);
    EXPECT_EQ(orange->Record()->count, 1) << "the cell reads the new record";
    EXPECT_EQ(orange->_priceBadges->CurrentCount(), 1) << "and so does its badge";
    Tap(cell);
    EXPECT_EQ(shops->payments, 1) << "owned now: the tap chooses it";
    EXPECT_EQ(processor->SelectedSoapItem(), orange);
}

TEST_F(SoapStripTest, ASoapBoughtElsewhereShowsOnItsBadgeAndCanBeDragged) {
    ASSERT_NO_FATAL_FAILURE(Load({}));
    SoapItem* cyan = Item(SoapType::Cyan);
    // Goes straight to the service, past the cell and the shop, so the cell has to notice the
    // change by itself.
    washing->AddSoap(SoapType::Cyan);
    s->Frames(2);
    EXPECT_EQ(cyan->_priceBadges->CurrentCount(), 1);
    Drag(CellOnScreen(SoapType::Cyan), FaceOnScreen(), 4);
    EXPECT_EQ(used, std::vector<SoapType>{SoapType::Cyan});
    EXPECT_GT(samples, 0);
}

TEST_F(SoapStripTest, ACellGoingWithAWornOutSoapInHandConsumesIt) {
    // Two bars, the open one with a single use left, so the drag below brings it to 0 while a
    // second bar remains.
    ASSERT_NO_FATAL_FAILURE(Load({{SoapType::Cyan, 2, 1}}));
    const engine::Vector2 face = FaceOnScreen();
    const engine::Vector2 cell = CellOnScreen(SoapType::Cyan);
    s->Down(0, cell);
    s->Drag(0, cell, face - cell, 4);
    ASSERT_EQ(Item(SoapType::Cyan)->Record()->resource, 0);
    // The finger is still down, so no end of drag has come before the cell is destroyed. The worn
    // out bar must be removed all the same, and exactly once: 2 - 1 = 1.
    Unload();
    EXPECT_EQ(washing->GetSoapRecordByType(SoapType::Cyan)->count, 1);
    EXPECT_EQ(washing->removals, 1);
}

// A drag out of the strip ends by the strip's own end-drag; the body's pointer up used to end it again.
TEST_F(SoapStripTest, AStripDragEndsOnceWhoeverReportsItsEnd) {
    // The remaining uses choose the ending: 3 drops to 2 and the bar flies home, 1 drops to 0 and
    // the bar is removed and shrinks away.
    struct Case {
        const char* what;
        int resource;
    } cases[] = {{"returning home", 3}, {"worn out, disappearing", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Load({{SoapType::Cyan, 2, c.resource}}));
        SoapItem* cyan = Item(SoapType::Cyan);
        const engine::Vector2 face = FaceOnScreen();
        Tap(CellOnScreen(SoapType::Cyan));
        ASSERT_EQ(processor->SelectedSoapItem(), cyan) << "chosen, so the body's input hears the finger too";
        Drag(CellOnScreen(SoapType::Cyan), face, 4);
        // A second end for a drag that Drag has already finished; it must add no use, no event and
        // no removal.
        cyan->HandleOnEndDrag(face, false);
        EXPECT_EQ(used.size(), 1u);
        EXPECT_EQ(Count("hygiene/washing_soaping_completed"), 1);
        EXPECT_EQ(washing->removals, c.resource == 1 ? 1 : 0);
        s->Seconds(2 * SoapView::kMoveSeconds + 0.1);
        EXPECT_EQ(cyan->View()->GetTransform()->GetParent(), cyan->SoapViewOrigin());
        EXPECT_NEAR(cyan->View()->GetTransform()->GetLocalScale().x, cyan->View()->InitialScale().x, 1e-3f)
            << "one animation home, not two against each other";
        Unload();
        engine::SceneRegistry::Unregister(kScene);
        used.clear();
        washing->records.clear();
        // The removals are checked per case, so the count starts over as well.
        washing->removals = 0;
        s.reset();
    }
}

TEST_F(SoapStripTest, ARinseHidesTheStripAndItsEndBringsItBackOncePerWash) {
    ASSERT_NO_FATAL_FAILURE(Load());
    WashingUI* ui = Ui();
    const engine::Vector3 home = ui->InitialPosition();
    Tap(CellOnScreen(SoapType::Blue));
    // Both handlers are called directly in place of a real shower: one hides the strip, the other
    // stops soaping on the body.
    ui->HandleRinseStart({});
    processor->HandleRinseStart({});
    // The strip is switched off only after it has moved away, so the check waits for the whole
    // move.
    s->Seconds(WashingUI::kMoveSeconds + 0.1);
    EXPECT_FALSE(ui->Shelf()->GetGameObject()->ActiveSelf());
    const engine::Vector2 face = FaceOnScreen();
    Drag(face, face + engine::Vector2{80, 0}, 4);
    EXPECT_EQ(samples, 0) << "no soaping on the body once rinsing began";

    soaping->AddBubble({}, *washing->GetSoapConfigByType(SoapType::Blue));
    auto rinse = scene->Resolve<ShoweringInputProcessor>();
    rinse->NotifyShoweringFinished();
    // Repeated on purpose: the wash must be reported as completed once, however often the end is
    // notified.
    rinse->NotifyShoweringFinished();
    EXPECT_EQ(Count("hygiene/washing_completed"), 1);
    // Active again at once, while its position is checked only after the move back.
    EXPECT_TRUE(ui->Shelf()->GetGameObject()->ActiveSelf());
    s->Seconds(WashingUI::kMoveSeconds + 0.1);
    EXPECT_NEAR(ui->Shelf()->GetTransform()->GetPosition().y, home.y, 1e-3f);

    // A new rinse start arms the completion again, so the next end counts as a second wash.
    ui->HandleRinseStart({});
    rinse->NotifyShoweringFinished();
    EXPECT_EQ(Count("hygiene/washing_completed"), 2) << "the next wash completes again";
}

// The largest difference in one channel, with alpha left out: (1, 0.5, 0) and (0.8, 0.6, 0) are
// 0.2 apart.
float Distance(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(SoapStripTest, ALatheredFaceShowsTheSoapsColourInFrontOfTheNoseAndSkinAfterTheRinse) {
    ASSERT_NO_FATAL_FAILURE(Load({{SoapType::Orange, 1, 3}}, true, true));
    ASSERT_TRUE(s->offscreen);
    auto& graphics = s->run.testApp.app().Extension<engine::Graphics>();
    // A frame is run first so that the picture shows the current state of the scene.
    const auto shoot = [&] {
        s->Frames(1);
        return graphics.Screenshot();
    };
    const engine::Vector3 nose = s->World(s->KeyVertex(Game::Quorbeline::View::KeyPointType::Nose));
    const engine::Color skin = Testing::ShotProbe::At(*s->camera, *shoot(), nose);
    const auto orange = washing->GetSoapConfigByType(SoapType::Orange);
    ASSERT_TRUE(orange);
    const engine::Color bubble = orange->BubblesColor();
    // A precondition for the comparisons below: if soap and skin looked alike, they could not tell
    // foam from bare skin.
    ASSERT_GT(Distance(skin, bubble), 0.15f) << "the soap's colour tells from the skin";

    // Five by five bubbles, half a unit apart, centred on the nose.
    for (float x = -1; x <= 1; x += 0.5f)
        for (float y = -1; y <= 1; y += 0.5f) soaping->AddBubble(nose + engine::Vector3{x, y, 0}, *orange);
    s->Seconds(BubbleView::kShowSeconds + 0.1);
    const auto lathered = shoot();
    const engine::Color front = Testing::ShotProbe::At(*s->camera, *lathered, nose);
    // With the variable set, the picture is also saved for viewing; the checks do not depend on
    // it.
    if (const char* dir = std::getenv("PET_SHOT_DIR")) {
        const auto png = lathered->EncodeToPNG();
        std::ofstream(std::string(dir) + "/lathered-face.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // The foam is a little see-through: nearer the soap's colour than the skin's, and clearly not skin.
    EXPECT_LT(Distance(front, bubble), Distance(front, skin)) << "the foam in front of the nose";
    EXPECT_GT(Distance(front, skin), 0.1f);

    auto rinse = scene->Resolve<ShoweringInputProcessor>();
    // The water starts 20 units in front of the nose and runs back towards it along z.
    const engine::Vector3 water = nose + engine::Vector3{0, 0, 20};
    // The loop ends when a call reports nothing more to remove, or after 200 calls, so that it
    // cannot run forever.
    for (int i = 0; i < 200 && rinse->CheckBubblesRemoving(water, {0, 0, -1}); ++i) {
    }
    s->Seconds(BubbleView::kWashAwaySeconds + 0.1);
    // Tighter than the 0.1 that foam must differ by above, so one colour cannot pass both checks.
    EXPECT_LT(Distance(Testing::ShotProbe::At(*s->camera, *shoot(), nose), skin), 0.05f) << "skin again";
}

}  // namespace
}  // namespace Game::Care::Washing
