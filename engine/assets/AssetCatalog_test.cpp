/*
 * Runs an AssetCatalog inside a TestApp against a scratch folder of small files made for each
 * test. A load is started through Capture, which stores the result, the error text and the
 * resuming thread in an Outcome. Settle then waits for the worker and runs one frame, since queued
 * results are only delivered by a frame. LoadNow joins these steps, while tests that look at a
 * load in flight call Capture and Settle themselves. The tests cover sharing, reference counts,
 * failures, custom loaders and generated assets.
 */
#include "engine/assets/AssetCatalog.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/ImageData.h"
#include "engine/async/Async.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// How one load ended, as seen by its awaiter. The optional keeps "no result yet" apart from a
// result, so a test can check Done before the frame that delivers it.
template <class T>
struct Outcome {
    std::optional<std::shared_ptr<T>> value;
    std::string error;
    std::thread::id thread;
    bool Done() const { return value.has_value() || !error.empty(); }
};

// Awaits the load and turns either ending into plain data, so a failed load shows up as text in
// the Outcome instead of an exception nobody awaits. It writes through the pointer when the load
// completes, so the Outcome must live until then.
template <class T>
Task<> Capture(Task<std::shared_ptr<T>> task, Outcome<T>* out) {
    try {
        out->value = co_await task;
    } catch (const std::exception& e) {
        out->error = e.what();
    }
    // Recorded after the await on both paths, so it names the thread the awaiter resumed on, not
    // the one that ran the loader.
    out->thread = std::this_thread::get_id();
}

// Gives each test a fresh app, catalog and folder, so reference counts and cached objects do not
// carry over from one test to the next.
class AssetCatalogTest : public ::testing::Test {
protected:
    AssetCatalogTest() {
        // The process id keeps test processes running side by side out of each other's folders.
        // Clearing it first removes what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("pet-assets-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before a load can read them.
        std::ofstream(root / "data" / "config.json") << R"({"b": 1, "a": [1, 2]})";
        std::ofstream(root / "data" / "note.txt") << "hello";
        std::ofstream(root / "data" / "broken.json") << "{nope";
        // Two pixels: opaque red, then blue with alpha 128. That alpha is byte 1 * 4 + 3 = 7,
        // which the image check reads back.
        ImageData image{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
        std::ofstream(root / "pic.png", std::ios::binary) << ImageCodec::EncodePng(image);
        catalog.SetRoot(root);
    }
    ~AssetCatalogTest() override { fs::remove_all(root); }

    // Waits for the worker, then runs the frame that delivers its results.
    void Settle() {
        // ASSERT_TRUE returns from the enclosing function without a value, so it needs a void
        // function. That is why this step is separate from LoadNow, which returns an Outcome.
        ASSERT_TRUE(catalog.WaitIdle(5.0));
        t.Frame();
    }
    template <class T>
    Outcome<T> LoadNow(const std::string& address) {
        Outcome<T> out;
        // The coroutine holds a pointer to the local Outcome, so Settle has to deliver the result
        // before the function returns.
        Capture(catalog.Load<T>(address), &out).Forget();
        Settle();
        return out;
    }

    testing::TestApp t;
    // Taken from the app above, so t must stay declared before it: members are initialised in the
    // order they are declared.
    AssetCatalog& catalog = t.app().Extension<AssetCatalog>();
    fs::path root;
};

TEST_F(AssetCatalogTest, BuiltInLoadersCompleteOnTheMainThread) {
    auto json = LoadNow<nlohmann::ordered_json>("data/config.json");
    ASSERT_TRUE(json.value) << json.error;
    // The file has "b" before "a". Plain nlohmann::json sorts its keys and would give "a" first,
    // so this also shows that ordered_json has a loader of its own.
    EXPECT_EQ((*json.value)->begin().key(), "b");  // member order kept
    EXPECT_EQ(json.thread, std::this_thread::get_id());

    auto text = LoadNow<std::string>("data/note.txt");
    ASSERT_TRUE(text.value) << text.error;
    EXPECT_EQ(**text.value, "hello");

    auto bytes = LoadNow<std::vector<std::uint8_t>>("data/note.txt");
    ASSERT_TRUE(bytes.value) << bytes.error;
    // The bytes of "hello" exactly, with no terminator added.
    EXPECT_EQ((*bytes.value)->size(), 5u);

    auto image = LoadNow<ImageData>("pic.png");
    ASSERT_TRUE(image.value) << image.error;
    EXPECT_EQ((*image.value)->width, 2);
    EXPECT_EQ((*image.value)->pixels[7], 128);
}

TEST_F(AssetCatalogTest, LoadsShareOneObjectAndCountReferences) {
    Outcome<nlohmann::json> a, b;
    Capture(catalog.Load<nlohmann::json>("data/config.json"), &a).Forget();
    Capture(catalog.Load<nlohmann::json>("data/config.json"), &b).Forget();  // while the first is loading
    // Even if the worker has already finished, the result waits for a frame, so this does not
    // depend on timing.
    EXPECT_FALSE(a.Done());
    Settle();
    ASSERT_TRUE(a.value && b.value);
    // Compares addresses, not contents: the second request joined the load in flight instead of
    // starting another.
    EXPECT_EQ(a.value->get(), b.value->get());
    EXPECT_EQ(catalog.RefCount("data/config.json"), 2);

    // Cached: completes inside the call.
    Outcome<nlohmann::json> c;
    Capture(catalog.Load<nlohmann::json>("data/config.json"), &c).Forget();
    ASSERT_TRUE(c.value);
    EXPECT_EQ(c.value->get(), a.value->get());
    EXPECT_EQ(catalog.RefCount("data/config.json"), 3);

    // The count goes from 3 to 2 here, then to 1 and 0 with the untyped calls. Those drop one
    // reference of every type at the address, and json is the only type loaded there.
    catalog.Release<nlohmann::json>("data/config.json");
    catalog.Release("data/config.json");
    EXPECT_TRUE(catalog.IsLoaded("data/config.json"));
    catalog.Release("data/config.json");
    EXPECT_FALSE(catalog.IsLoaded("data/config.json"));
    EXPECT_EQ(catalog.RefCount("data/config.json"), 0);
    EXPECT_EQ((**a.value)["b"], 1);  // callers keep what they hold

    auto again = LoadNow<nlohmann::json>("data/config.json");
    ASSERT_TRUE(again.value);
    // The first Outcome still owns the old object, so its address cannot have been reused and
    // different pointers do prove a new load.
    EXPECT_NE(again.value->get(), a.value->get());  // a fresh load

    Log::Capture log;
    // Releasing an address that was never loaded logs one warning and does not throw.
    catalog.Release("never/loaded.json");
    EXPECT_EQ(log.Count("warning"), 1);
}

TEST_F(AssetCatalogTest, ReleasedWhileLoadingStillDeliversButIsNotKept) {
    Outcome<std::string> out;
    Capture(catalog.Load<std::string>("data/note.txt"), &out).Forget();
    // Drops the only reference before the result has arrived. The awaiting task must still get its
    // value, but the catalog must not keep the object afterwards.
    catalog.Release("data/note.txt");
    Settle();
    ASSERT_TRUE(out.value);
    EXPECT_EQ(**out.value, "hello");
    EXPECT_FALSE(catalog.IsLoaded("data/note.txt"));
}

TEST_F(AssetCatalogTest, FailuresNameTheAddressAndAreNotCached) {
    struct Case {
        const char* address;
        const char* reason;
    };
    // The first two pass the address check and fail later, on opening and on parsing. The other
    // three are refused for the address itself, whether or not such a file exists.
    const std::vector<Case> cases = {
        {"data/missing.json", "cannot open"},
        {"data/broken.json", "parse error"},
        {"../outside.json", "may not leave"},
        {"/etc/hostname", "relative"},
        {"", "empty address"},
    };
    Log::Capture log;
    for (const auto& c : cases) {
        auto out = LoadNow<nlohmann::json>(c.address);
        EXPECT_FALSE(out.value) << c.address;
        // The quotes matter for the empty address: the search is then for a pair of quotes, while
        // a bare empty string would be found in any message.
        EXPECT_NE(out.error.find("\"" + std::string(c.address) + "\""), std::string::npos) << out.error;
        EXPECT_NE(out.error.find(c.reason), std::string::npos) << out.error;
        // A failed load leaves no reference behind, so its caller has nothing to release.
        EXPECT_EQ(catalog.RefCount(c.address), 0);
    }
    // A type local to this test, so no loader can be registered for it. The file exists, which
    // leaves the missing loader as the only reason to fail.
    struct Unregistered {};
    auto none = LoadNow<Unregistered>("data/note.txt");
    EXPECT_NE(none.error.find("no loader"), std::string::npos);
}

TEST_F(AssetCatalogTest, InjectedFailuresCountDownThenLoadsSucceed) {
    // Attempts 0 and 1 use up the two failures and the third load reads the file, which works only
    // because a failure is not cached.
    catalog.InjectFailure("data/note.txt", "simulated outage", 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto out = LoadNow<std::string>("data/note.txt");
        EXPECT_NE(out.error.find("simulated outage"), std::string::npos) << attempt;
        EXPECT_NE(out.error.find("data/note.txt"), std::string::npos);
    }
    auto third = LoadNow<std::string>("data/note.txt");
    ASSERT_TRUE(third.value) << third.error;

    // Without a count the failure stays until it is cleared, so three loads in a row fail.
    catalog.InjectFailure("data/config.json", "down");
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_FALSE(LoadNow<nlohmann::json>("data/config.json").value);
    catalog.ClearInjectedFailures();
    EXPECT_TRUE(LoadNow<nlohmann::json>("data/config.json").value);
}

// Carries the thread its loader ran on, which an Outcome cannot show because it records where the
// awaiter resumed.
struct Word {
    std::string text;
    std::thread::id loadedOn;
};

TEST_F(AssetCatalogTest, RegisteredLoadersRunWhereTheyAskAndMayFail) {
    catalog.RegisterLoader<Word>([](const AssetSource& s) {
        if (s.bytes.empty()) throw std::runtime_error("empty word");
        return std::make_shared<Word>(Word{s.bytes, std::this_thread::get_id()});
    });
    auto worker = LoadNow<Word>("data/note.txt");
    ASSERT_TRUE(worker.value) << worker.error;
    EXPECT_EQ((*worker.value)->text, "hello");
    EXPECT_NE((*worker.value)->loadedOn, std::this_thread::get_id());
    // Drops the cached Word. Otherwise the next load would return the same object, still marked
    // with the worker's thread, and the new loader would not run.
    catalog.Release("data/note.txt");

    catalog.RegisterLoader<Word>(
        [](const AssetSource& s) {
            return std::make_shared<Word>(Word{s.bytes, std::this_thread::get_id()});
        },
        LoadThread::Main);
    auto main = LoadNow<Word>("data/note.txt");
    ASSERT_TRUE(main.value) << main.error;
    EXPECT_EQ((*main.value)->loadedOn, std::this_thread::get_id());

    std::ofstream(root / "empty.txt") << "";
    catalog.RegisterLoader<Word>(
        [](const AssetSource&) -> std::shared_ptr<Word> { throw std::runtime_error("empty word"); });
    auto failed = LoadNow<Word>("empty.txt");
    EXPECT_NE(failed.error.find("empty word"), std::string::npos);
    EXPECT_NE(failed.error.find("empty.txt"), std::string::npos);
}

TEST_F(AssetCatalogTest, GeneratedAssetsNeedNoFileAndCountLikeLoadedOnes) {
    int made = 0;
    catalog.RegisterGenerated<std::string>("made/word", [&made]() {
        ++made;
        return std::make_shared<std::string>("drawn in code");
    });
    // This address also has a real file holding "hello", so the text that comes back tells which
    // source was used.
    catalog.RegisterGenerated<std::string>("data/note.txt", [] { return std::make_shared<std::string>("not the file"); });
    catalog.RegisterGenerated<std::string>("made/broken", []() -> std::shared_ptr<std::string> {
        throw std::runtime_error("no glyph");
    });

    auto first = LoadNow<std::string>("made/word");
    auto second = LoadNow<std::string>("made/word");
    ASSERT_TRUE(first.value) << first.error;
    EXPECT_EQ(**first.value, "drawn in code");
    // One dereference gives the shared pointers, so this checks for the same object, not for equal
    // text.
    EXPECT_EQ(*first.value, *second.value);
    // The second load was served from the catalog without calling the generator again.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first.thread, std::this_thread::get_id());
    EXPECT_EQ(catalog.RefCount("made/word"), 2);
    catalog.Release("made/word");
    catalog.Release("made/word");
    EXPECT_EQ(catalog.RefCount("made/word"), 0);

    EXPECT_EQ(**LoadNow<std::string>("data/note.txt").value, "not the file") << "the generator wins over a file";
    auto failed = LoadNow<std::string>("made/broken");
    EXPECT_NE(failed.error.find("no glyph"), std::string::npos);
    EXPECT_NE(failed.error.find("made/broken"), std::string::npos);
    // The address is checked when the generator is registered, so the error comes straight from
    // this call and not from a later load.
    EXPECT_THROW(catalog.RegisterGenerated<std::string>("../outside", [] { return std::make_shared<std::string>(); }),
                 AssetLoadError);
}

}  // namespace
}  // namespace engine
