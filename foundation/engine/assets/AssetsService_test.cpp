/*
 * Runs the service against a real catalog in a test App, with small files in a temporary folder
 * and a loader that can be told to fail. Requests are started without being awaited and write into
 * kept outcomes; Settle and Run then move frames and time on, and the tests read the outcomes, the
 * holder counts and the times of the attempts. The prefab tests add instances, which keep an asset
 * cached as holders do. The last test builds its own App so that it can end before the service.
 */
#include "foundation/engine/assets/AssetsService.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ImageCodec.h"
#include "engine/async/Async.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestApp.h"
#include "foundation/engine/assets/AssetsServiceInstaller.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"

namespace Services::Assets {
namespace {

namespace fs = std::filesystem;

// An asset type whose loads fail on demand, on the main thread, noting the scaled time of each attempt.
struct Probe {
    int value = 0;
};
struct ProbeLoads {
    // One entry per attempt, failed ones included, so the gaps between entries are the retry
    // waits.
    std::vector<double> attempts;
    // The next attempts that throw, counted down by the loader across all probe addresses.
    int failuresLeft = 0;
};

using ProbeRef = AssetReferenceT<Probe>;
using ProbeContainer = AssetContainer<ProbeRef, Probe>;

// Both members stay empty while the task is still waiting, which is how a test tells waiting from
// failing.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::string error;
};

// The outcome is written when the task ends, perhaps many frames later, so the pointer must
// outlive the task.
template <class T>
engine::Task<> Capture(engine::Task<T> task, Outcome<T>* out) {
    try {
        out->value = co_await std::move(task);
    } catch (const std::exception& e) {
        out->error = e.what();
    }
}

struct Marker {
    std::string text;
};

class Hat final : public engine::Component {
public:
    // The marker's text shows which container did the injecting.
    void Inject(engine::Injector& in) { in.Resolve(marker); }
    Marker marker;
};

class AssetsServiceTest : public ::testing::Test {
protected:
    AssetsServiceTest() {
        // The process id keeps test processes that run side by side out of each other's files.
        root = fs::temp_directory_path() / ("pet-assets-service-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "probes");
        // The loader parses this text, so a loaded Probe has the value 7.
        for (const char* name : {"a", "b"}) std::ofstream(root / "probes" / name) << "7";
        // Four bytes a pixel, so 2 x 2 pixels take 16 bytes: red, green, blue, white.
        engine::ImageData image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
        std::ofstream(root / "star.png", std::ios::binary) << engine::ImageCodec::EncodePng(image);
        catalog().SetRoot(root);
        catalog().RegisterLoader<Probe>(
            [loads = loads](const engine::AssetSource& s) {
                // Noted before the possible throw, so that failed attempts count too.
                loads->attempts.push_back(engine::Time::TimeSinceStart());
                if (loads->failuresLeft > 0) {
                    --loads->failuresLeft;
                    throw std::runtime_error("injected");
                }
                return std::make_shared<Probe>(Probe{std::stoi(s.bytes)});
            },
            engine::LoadThread::Main);
        container->BindValue(Marker{"from the app container"});
        container->Install<AssetsServiceInstaller>();
        container->Start();
        service = container->Resolve<AssetsService>();
    }
    ~AssetsServiceTest() override {
        // The fixture lets go of the service first, so the container's disposal can end it. The
        // App is a member and still alive here, which lets the service release its assets into the
        // catalog.
        service.reset();
        container->Dispose();
        fs::remove_all(root);
    }

    engine::AssetCatalog& catalog() { return t.app().Extension<engine::AssetCatalog>(); }
    void Settle() {
        // A failed assertion returns from this helper only, not from the test that called it.
        ASSERT_TRUE(catalog().WaitIdle(5.0));
        t.Frame();
    }
    // Frames of scaled time, each after the catalog's worker has finished, so attempts land on time.
    void Run(double seconds) {
        // Measured in unscaled time, so the loop also ends when the time scale is 0. The small
        // margin below absorbs rounding in the summed frame times, which could otherwise cost an
        // extra frame.
        const double end = engine::Time::UnscaledTimeSinceStart() + seconds;
        while (engine::Time::UnscaledTimeSinceStart() < end - 1e-6) Settle();
    }
    // Outcomes live as long as the App, since a task may still be waiting when a test ends.
    template <class T>
    Outcome<T>& Keep() {
        auto out = std::make_shared<Outcome<T>>();
        // Stored as a void pointer, which still destroys the outcome by its real type.
        kept.push_back(out);
        return *out;
    }
    Outcome<std::shared_ptr<ProbeContainer>>& Get(const std::shared_ptr<ProbeRef>& ref) {
        auto& out = Keep<std::shared_ptr<ProbeContainer>>();
        Capture(service->GetContainer<ProbeRef, Probe>(ref), &out).Forget();
        return out;
    }

    // Declared before the App and so destroyed after it: members go in reverse order, and a task
    // that is cancelled while the App ends can still write its outcome.
    std::vector<std::shared_ptr<void>> kept;
    engine::testing::TestApp t;
    fs::path root;
    std::shared_ptr<ProbeLoads> loads = std::make_shared<ProbeLoads>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<AssetsService> service;
};

TEST_F(AssetsServiceTest, TwoGetsDuringOneLoadShareItAndCountTwo) {
    auto ref = std::make_shared<ProbeRef>("probes/a");
    auto& first = Keep<std::shared_ptr<ProbeContainer>>();
    auto& second = Keep<std::shared_ptr<ProbeContainer>>();
    Capture(service->GetContainer<ProbeRef, Probe>(ref), &first).Forget();
    Capture(service->GetContainer<ProbeRef, Probe>(ref), &second).Forget();
    // Holds right after the calls because a request runs up to its first wait at once.
    EXPECT_TRUE(service->IsLoading(*ref));
    Settle();
    ASSERT_TRUE(first.value && second.value) << first.error << second.error;
    // Compares the pointers: both requests got the same container, not equal copies.
    EXPECT_EQ(*first.value, *second.value);
    EXPECT_EQ((*first.value)->Asset()->value, 7);
    EXPECT_EQ(loads->attempts.size(), 1u);
    // The load itself counts nobody; each of the two callers added one when it resumed.
    EXPECT_EQ(service->HolderCount(*ref), 2);

    // Cached and not loading: the answer comes without waiting a frame.
    auto& third = Keep<std::shared_ptr<ProbeContainer>>();
    Capture(service->GetContainer<ProbeRef, Probe>(ref), &third).Forget();
    EXPECT_TRUE(third.value.has_value());
    EXPECT_EQ(service->HolderCount(*ref), 3);
}

TEST_F(AssetsServiceTest, ContainersAreKeptPerReferenceObject) {
    auto one = std::make_shared<ProbeRef>("probes/a");
    // Same address but another object, and the cache goes by the object.
    auto other = std::make_shared<ProbeRef>("probes/a");
    auto& a = Get(one);
    auto& b = Get(other);
    Settle();
    ASSERT_TRUE(a.value && b.value);
    EXPECT_NE(*a.value, *b.value);
    EXPECT_EQ(service->HolderCount(*one), 1);
    EXPECT_EQ(service->HolderCount(*other), 1);
}

TEST_F(AssetsServiceTest, GetThenReleaseFreesTheAsset) {
    auto ref = std::make_shared<ProbeRef>("probes/a");
    auto& got = Get(ref);
    Settle();
    ASSERT_TRUE(got.value);
    EXPECT_TRUE(catalog().IsLoaded("probes/a"));
    // The only holder leaves and a probe has no instances, so both counts are 0 and the entry
    // goes.
    service->ReleaseContainer(*got.value);
    EXPECT_FALSE(service->IsCached(*ref));
    EXPECT_FALSE(catalog().IsLoaded("probes/a"));

    // A later get loads anew; a release of what is not cached changes nothing.
    service->ReleaseContainer(*got.value);
    auto& again = Get(ref);
    Settle();
    ASSERT_TRUE(again.value);
    // One attempt for each of the two loads; the release in between forced the second.
    EXPECT_EQ(loads->attempts.size(), 2u);
    // The first container is still held by its outcome, so the new one cannot have landed at the
    // same memory address by chance.
    EXPECT_NE(*again.value, *got.value);
}

TEST_F(AssetsServiceTest, FailuresWaitTwoFourEightSecondsAndASuccessResetsTheWaitForEveryReference) {
    auto a = std::make_shared<ProbeRef>("probes/a");
    loads->failuresLeft = 3;
    auto& got = Get(a);
    Settle();
    // The three waits add up to 2 + 4 + 8 = 14 seconds, which 20 covers.
    Run(20);
    ASSERT_TRUE(got.value) << got.error;
    // Three failures and the success.
    ASSERT_EQ(loads->attempts.size(), 4u);
    const double expected[] = {2, 4, 8};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(loads->attempts[i + 1] - loads->attempts[i], expected[i], 0.05) << "wait " << i;

    // The consecutive-failure count is shared, and the success above cleared it for another reference.
    auto b = std::make_shared<ProbeRef>("probes/b");
    // Without the reset this failure would be the fourth in a row and wait 16 seconds, far beyond
    // the 3 run below.
    loads->failuresLeft = 1;
    auto& other = Get(b);
    Settle();
    Run(3);
    ASSERT_TRUE(other.value) << other.error;
    ASSERT_EQ(loads->attempts.size(), 6u);
    // Attempts 4 and 5 are the failure and the retry for the second reference.
    EXPECT_NEAR(loads->attempts[5] - loads->attempts[4], 2, 0.05);
}

TEST_F(AssetsServiceTest, TheWaitIsCountedInScaledTime) {
    auto a = std::make_shared<ProbeRef>("probes/a");
    loads->failuresLeft = 1;
    auto& got = Get(a);
    Settle();
    // Stopped after the first failure, so the 2 second wait has begun but cannot move on, although
    // 5 unscaled seconds pass.
    engine::Time::SetTimeScale(0);
    Run(5);
    EXPECT_EQ(loads->attempts.size(), 1u);
    engine::Time::SetTimeScale(1);
    // Just over the 2 seconds, which are still wholly ahead after the stop.
    Run(2.1);
    EXPECT_TRUE(got.value);
}

TEST_F(AssetsServiceTest, CatalogFailuresAreRetriedUntilTheAssetLoads) {
    auto sprite = std::make_shared<AssetReferenceT<engine::Sprite>>("star.png");
    // Two failures make waits of 2 and 4 seconds, so the asset is due at 6.
    catalog().InjectFailure("star.png", "disk on fire", 2);
    auto& got = Keep<std::shared_ptr<AssetContainer<AssetReferenceT<engine::Sprite>, engine::Sprite>>>();
    Capture(service->GetContainer<AssetReferenceT<engine::Sprite>, engine::Sprite>(sprite), &got).Forget();
    // Ends just short of the third attempt; the next 0.2 seconds carry time past it.
    Run(5.9);
    EXPECT_FALSE(got.value);
    Run(0.2);
    Settle();
    ASSERT_TRUE(got.value) << got.error;
    const auto& loaded = (*got.value)->Asset();
    EXPECT_EQ(loaded->GetName(), "star");
    // Two pixels make 0.02 units, a hundred pixels to the unit.
    EXPECT_FLOAT_EQ(loaded->Size().x, 0.02f);
    // Stored top row first: red, green on top; the texture keeps the bottom row first.
    EXPECT_EQ(loaded->GetTexture()->GetPixel32(0, 1).r, 255);
    EXPECT_EQ(loaded->GetTexture()->GetPixel32(1, 1).g, 255);
    EXPECT_EQ(loaded->GetTexture()->GetPixel32(0, 0).b, 255);
}

TEST_F(AssetsServiceTest, TearingTheServiceDownEndsRetriesAndWaiters) {
    auto a = std::make_shared<ProbeRef>("probes/a");
    // More failures than the run can use up, so the load cannot succeed by itself.
    loads->failuresLeft = 100;
    auto& first = Get(a);
    // This one waits on the shared load, while the first request runs the load and its retry wait;
    // teardown has to end both.
    auto& second = Get(a);
    Settle();
    ASSERT_EQ(loads->attempts.size(), 1u);
    // Both owners must let go, the fixture here and the container by its disposal, before the
    // service's destructor runs.
    service.reset();
    container->Dispose();
    // Long enough for the retries at 2 and 6 seconds, had they not been stopped.
    Run(10);
    EXPECT_EQ(loads->attempts.size(), 1u);
    EXPECT_FALSE(first.value);
    EXPECT_FALSE(second.value);
    // The request that ran the load ends with the cancellation, which arrives as an exception.
    EXPECT_FALSE(first.error.empty());
}

class PrefabAssetsTest : public AssetsServiceTest {
protected:
    PrefabAssetsTest() {
        catalog().RegisterPrefab("templates/hat", engine::Prefab{"hat", [](engine::Transform* parent) {
                                                                     auto* go = engine::GameObject::Create("Hat", parent);
                                                                     go->AddComponent<Hat>();
                                                                     return go;
                                                                 }});
        ref = std::make_shared<TemplateRef>("templates/hat");
        auto& got = Keep<std::shared_ptr<TemplateContainer>>();
        Capture(service->GetContainer<TemplateRef, engine::Prefab>(ref), &got).Forget();
        Settle();
        // Stays null if the load did not finish, so each test asserts it before use.
        hat = got.value.value_or(nullptr);
        parent = engine::GameObject::Create("Head");
    }
    // No frame is run here: the prefab is loaded already and the instance has to be ready when the
    // call returns, otherwise the result is null. Without a container argument the instance is
    // injected from the one the service was given.
    engine::GameObject* Make(std::shared_ptr<engine::Container> with = nullptr) {
        auto& made = Keep<engine::GameObject*>();
        Capture(hat->CreateInstance(parent->GetTransform(), std::move(with)), &made);
        return made.value.value_or(nullptr);
    }

    using TemplateRef = AssetReferenceT<engine::Prefab>;
    using TemplateContainer = AssetContainer<TemplateRef, engine::Prefab>;
    std::shared_ptr<TemplateRef> ref;
    std::shared_ptr<TemplateContainer> hat;
    engine::GameObject* parent = nullptr;
};

TEST_F(PrefabAssetsTest, ATemplateByAddressMakesInjectedInstancesUnderTheParent) {
    ASSERT_TRUE(hat);
    engine::GameObject* one = Make();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_EQ(one->GetComponent<Hat>()->marker.text, "from the app container");
    EXPECT_EQ(hat->RefsCount(), 1);

    auto scene = container->CreateSubContainer();
    // The nearer binding wins over the marker of the parent container.
    scene->BindValue(Marker{"from the scene"});
    auto& component = Keep<Hat*>();
    Capture(hat->CreateInstanceForComponent<Hat>(parent->GetTransform(), scene), &component);
    ASSERT_TRUE(component.value && *component.value);
    EXPECT_EQ((*component.value)->marker.text, "from the scene");
    // Instances made by either method go into the same count.
    EXPECT_EQ(hat->RefsCount(), 2);

    hat->ReleaseInstance(*component.value);  // a component stands for its object
    EXPECT_EQ(hat->RefsCount(), 1);
}

TEST_F(PrefabAssetsTest, ReleaseInstanceOfAForeignObjectDoesNothing) {
    ASSERT_TRUE(hat);
    engine::GameObject* mine = Make();
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    hat->ReleaseInstance(stranger);
    hat->ReleaseInstance(nullptr);
    // Lets a frame pass, so that a destruction put off until later would show as well.
    Settle();
    EXPECT_FALSE(stranger->IsDestroyed());
    EXPECT_EQ(hat->RefsCount(), 1);
    hat->ReleaseInstance(mine);
    EXPECT_EQ(hat->RefsCount(), 0);
}

TEST_F(PrefabAssetsTest, AnInstanceKeepsTheAssetCachedUntilAGetAndReleaseAfterIt) {
    ASSERT_TRUE(hat);
    engine::GameObject* one = Make();
    // Holders fall from 1 to 0, but one instance is alive, so the entry stays.
    service->ReleaseContainer(hat);
    EXPECT_TRUE(service->IsCached(*ref));
    EXPECT_EQ(service->HolderCount(*ref), 0);

    // Now both counts are 0, yet the entry remains, since only a container release checks them.
    hat->ReleaseInstance(one);
    EXPECT_TRUE(service->IsCached(*ref));
    auto& again = Keep<std::shared_ptr<TemplateContainer>>();
    Capture(service->GetContainer<TemplateRef, engine::Prefab>(ref), &again).Forget();
    // Answered from the cache without a frame, and with the very same container.
    ASSERT_EQ(again.value.value_or(nullptr), hat);
    // Holders went from 0 to 1 and back to 0 with no instance left, so this time the entry is
    // dropped.
    service->ReleaseContainer(hat);
    EXPECT_FALSE(service->IsCached(*ref));
}

TEST_F(PrefabAssetsTest, AnUnknownAddressOrABrokenTemplateFails) {
    auto missing = std::make_shared<TemplateRef>("templates/none");
    auto& none = Keep<std::shared_ptr<TemplateContainer>>();
    Capture(service->GetContainer<TemplateRef, engine::Prefab>(missing), &none).Forget();
    Settle();
    EXPECT_FALSE(none.value);  // still waiting for a retry
    EXPECT_TRUE(service->IsLoading(*missing));

    // Loading this prefab works; its builder runs, and throws, only when an instance is made.
    catalog().RegisterPrefab("templates/broken",
                             engine::Prefab{"broken", [](engine::Transform*) -> engine::GameObject* {
                                                throw std::runtime_error("no brim");
                                            }});
    auto brokenRef = std::make_shared<TemplateRef>("templates/broken");
    auto& broken = Keep<std::shared_ptr<TemplateContainer>>();
    Capture(service->GetContainer<TemplateRef, engine::Prefab>(brokenRef), &broken).Forget();
    Settle();
    ASSERT_TRUE(broken.value);
    auto& made = Keep<engine::GameObject*>();
    Capture((*broken.value)->CreateInstance(parent->GetTransform()), &made);
    EXPECT_FALSE(made.value);
    EXPECT_NE(made.error.find("failed to build"), std::string::npos);
    // An instance that could not be built is not counted.
    EXPECT_EQ((*broken.value)->RefsCount(), 0);
}

TEST_F(AssetsServiceTest, AProviderAskedTwiceHoldsOneCountAndReleasesItOnce) {
    auto provider = std::make_shared<PersistentAssetContainersProvider<ProbeRef, Probe>>(service);
    auto ref = std::make_shared<ProbeRef>("probes/a");
    auto& first = Keep<std::shared_ptr<ProbeContainer>>();
    auto& second = Keep<std::shared_ptr<ProbeContainer>>();
    auto& third = Keep<std::shared_ptr<ProbeContainer>>();
    Capture(provider->GetContainer(ref), &first).Forget();
    // Joins the first request inside the provider, so the service is asked once.
    Capture(provider->GetContainer(ref), &second).Forget();
    Settle();
    // The provider keeps its finished request, which answers this one at once and adds no holder.
    Capture(provider->GetContainer(ref), &third).Forget();
    ASSERT_TRUE(first.value && second.value && third.value);
    EXPECT_EQ(*first.value, *second.value);
    EXPECT_EQ(*first.value, *third.value);
    EXPECT_EQ(service->HolderCount(*ref), 1);

    auto& other = Get(ref);  // someone else's hold survives the provider's release
    ASSERT_TRUE(other.value);
    // Gives back the provider's single count, from 2 to 1.
    provider->ReleaseContainers();
    EXPECT_EQ(service->HolderCount(*ref), 1);
    // The provider is empty by now, so the other holder's count is not touched.
    provider->ReleaseContainers();
    EXPECT_EQ(service->HolderCount(*ref), 1);
}

// At quit the App's parts go one by one: a container still held by a routine cancelled after the catalog
// has gone is let go without reaching back into the freed catalog.
TEST(AssetsServiceQuitTest, AContainerLetGoAfterTheCatalogHasGoneTouchesNothing) {
    const fs::path root = fs::temp_directory_path() / ("pet-assets-quit-" + std::to_string(::getpid()));
    fs::create_directories(root / "probes");
    std::ofstream(root / "probes" / "a") << "7";
    // The reference, container, service and outcome are declared outside the inner block, so they
    // outlive the App in it.
    auto ref = std::make_shared<ProbeRef>("probes/a");
    auto container = std::make_shared<engine::Container>();
    std::shared_ptr<AssetsService> service;
    Outcome<std::shared_ptr<ProbeContainer>> held;
    {
        engine::testing::TestApp t;
        auto& catalog = t.app().Extension<engine::AssetCatalog>();
        catalog.SetRoot(root);
        catalog.RegisterLoader<Probe>(
            [](const engine::AssetSource& s) { return std::make_shared<Probe>(Probe{std::stoi(s.bytes)}); },
            engine::LoadThread::Main);
        container->Install<AssetsServiceInstaller>();
        container->Start();
        service = container->Resolve<AssetsService>();
        Capture(service->GetContainer<ProbeRef, Probe>(ref), &held).Forget();
        ASSERT_TRUE(catalog.WaitIdle(5.0));
        t.Frame();
        // From the end of this block the App and its catalog are gone, while the service still has
        // the container cached.
        ASSERT_TRUE(held.value) << held.error;
    }
    // The entry is erased as usual, but LiveCatalog finds no current App and returns null, so the
    // catalog's release is skipped.
    service->ReleaseContainer(*held.value);
    EXPECT_FALSE(service->IsCached(*ref));
    service.reset();
    fs::remove_all(root);
}

}  // namespace
}  // namespace Services::Assets
