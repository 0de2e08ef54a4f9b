#pragma once
// A run of the studio SDK for tests: a stepped app, a store in a real file that survives restarts, and a
// TirvelState over it. Restart() ends the run as quitting would (waiting saves written, the store flushed)
// and starts a new one over the same file. Header-only, for test binaries.
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/data/KeyValueStore.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/TestApp.h"
#include "sdk/studio/Tirvel.h"
#include "sdk/studio/TirvelState.h"

namespace TirvelSdk::Testing {

template <class T>
struct Outcome {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
};
template <>
struct Outcome<void> {
    bool done = false;
    std::exception_ptr error;
};

class SdkTestRun {
public:
    SdkTestRun() {
        std::random_device device;
        directory_ = std::filesystem::temp_directory_path() /
                     ("pet-sdk-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(directory_);
        options.store = OpenStore();
    }
    ~SdkTestRun() {
        state_.reset();
        options.store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    SdkTestRun(const SdkTestRun&) = delete;
    SdkTestRun& operator=(const SdkTestRun&) = delete;

    engine::testing::TestApp& App() { return app_; }
    engine::KeyValueStore& Store() { return *options.store; }
    std::shared_ptr<TirvelState> State() const { return state_; }

    // Starts the SDK state (not initialized) with the current options.
    void Start() { state_ = TirvelState::Start(options); }
    // Starts and initializes the SDK.
    void StartInitialized(const std::string& token = "studio-test-token") {
        Start();
        Await(Tirvel::Initialize(token));
    }
    // Ends the run (waiting saves run as the state goes, the store is written and closed) and reopens the
    // store from its file; the next Start works on what a new launch would see.
    void Stop() {
        state_.reset();
        options.store->Save();
        options.store.reset();
        options.store = OpenStore();
    }
    void Restart(const std::string& token = "studio-test-token") {
        Stop();
        StartInitialized(token);
    }

    // Steps the app until the task ends; its result, or its failure rethrown.
    template <class T>
    T Await(engine::Task<T> task, int maxFrames = 600) {
        auto outcome = std::make_shared<Outcome<T>>();
        engine::Routines::Run([&task, outcome] { return Capture(std::move(task), outcome); }).Forget();
        auto& client = app_.app().Extension<engine::HttpClient>();
        for (int i = 0; i < maxFrames && !outcome->done; ++i) {
            if (client.InFlight() > 0) client.WaitForActivity(10);
            app_.Frame();
        }
        if (!outcome->done) throw std::runtime_error("the task did not finish");
        if (outcome->error) std::rethrow_exception(outcome->error);
        if constexpr (!std::is_void_v<T>) return std::move(*outcome->value);
    }
    // The message of the task's failure, or "" when it succeeded.
    template <class T>
    std::string Failure(engine::Task<T> task) {
        try {
            Await(std::move(task));
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    TirvelState::Options options;

private:
    template <class T>
    static engine::Task<> Capture(engine::Task<T> task, std::shared_ptr<Outcome<T>> outcome) {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(task);
            else
                outcome->value = co_await std::move(task);
        } catch (...) {
            outcome->error = std::current_exception();
        }
        outcome->done = true;
    }

    std::shared_ptr<engine::KeyValueStore> OpenStore() {
        return std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(directory_ / "pet.db"));
    }

    engine::testing::TestApp app_;
    std::filesystem::path directory_;
    std::shared_ptr<TirvelState> state_;
};

}  // namespace TirvelSdk::Testing
