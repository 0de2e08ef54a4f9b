/*
 * Runs AndroidPermissionRequester against a fake dialog and the desktop permissions, with a
 * key-value store file in a temporary directory. The fixture opens the store, binds it and a
 * platform in a new container for each requester, and can reopen the file to play a second launch.
 * Store puts the outcome of a grant into an optional, which stays empty while the dialog is open,
 * so the tests can see both the waiting and the answer.
 */
#include "foundation/utils/permissions/AndroidPermissionRequester.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/di/Container.h"
#include "engine/platform/DesktopPermissions.h"
#include "engine/testing/TestApp.h"

namespace Utils::Permissions {
namespace {

constexpr std::string_view kMicrophone = engine::IPermissions::Microphone;
// The requester's prefix, a slash and the permission name, spelled out so that a change of the
// stored key fails the test.
const std::string kFlagKey = "ANDROID_PERMISSIONS_NEVER_ASK_AGAIN/android.permission.RECORD_AUDIO";

// A system dialog that stays open until the test answers it.
class DialogPermissions final : public engine::IPermissions {
public:
    explicit DialogPermissions(engine::PermissionStatus status) : status_(status) {}
    engine::PermissionStatus Status(std::string_view) const override { return status_; }
    engine::Task<engine::PermissionStatus> Request(std::string_view permission) override {
        requests.emplace_back(permission);
        co_return co_await dialog.GetTask();
    }
    void Answer(engine::PermissionStatus answer) { dialog.TrySetResult(answer); }

    std::vector<std::string> requests;
    engine::CompletionSource<engine::PermissionStatus> dialog;

private:
    engine::PermissionStatus status_;
};

// The task is taken by value and so lives in this coroutine's frame; out must stay valid until the
// task ends.
engine::Task<> Store(engine::Task<bool> task, std::optional<bool>* out) {
    *out = co_await task;
}

class AndroidPermissionRequesterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep parallel runs from sharing a store file.
        directory = std::filesystem::temp_directory_path() /
                    ("pet_permissions_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        Open();
    }
    void TearDown() override {
        store->Save();
        std::filesystem::remove_all(directory);
    }
    // A launch of the game over the same store file.
    void Open() {
        // Saved first, so that the store opened next reads what the last launch wrote.
        if (store) store->Save();
        store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(directory / "store.db"));
    }
    std::shared_ptr<AndroidPermissionRequester> NewRequester(std::shared_ptr<engine::IPermissions> platform) {
        auto container = std::make_shared<engine::Container>();
        container->Bind<engine::KeyValueStore>().FromInstance(store);
        container->Bind<engine::IPermissions>().FromInstance(std::move(platform));
        return container->Instantiate<AndroidPermissionRequester>();
    }

    engine::testing::TestApp app;
    std::filesystem::path directory;
    std::shared_ptr<engine::KeyValueStore> store;
};

TEST_F(AndroidPermissionRequesterTest, AnswersWithTheDialogAndRemembersOnlyNeverAskAgain) {
    using engine::PermissionStatus;
    struct Case {
        const char* name;
        PermissionStatus status;
        std::optional<PermissionStatus> answer;  // none: no dialog is expected
        bool granted;
        bool neverAskAgain;
    };
    const Case cases[] = {
        {"already granted", PermissionStatus::Granted, std::nullopt, true, false},
        {"granted", PermissionStatus::Denied, PermissionStatus::Granted, true, false},
        {"denied", PermissionStatus::Denied, PermissionStatus::Denied, false, false},
        {"denied, never ask again", PermissionStatus::Denied, PermissionStatus::DeniedNeverAskAgain, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so a flag left by one would show up in the next.
        store->DeleteKey(kFlagKey);
        auto platform = std::make_shared<DialogPermissions>(c.status);
        auto requester = NewRequester(platform);
        std::optional<bool> result;
        Store(requester->GrantPermission(std::string(kMicrophone)), &result).Forget();
        if (c.answer) {
            EXPECT_FALSE(result) << "waits for the dialog";
            EXPECT_EQ(platform->requests, std::vector<std::string>{std::string(kMicrophone)});
            platform->Answer(*c.answer);
        } else {
            EXPECT_TRUE(platform->requests.empty());
        }
        // Filled with no loop run in between: answering the dialog resumes the waiting coroutines
        // inside Answer.
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, c.granted);
        EXPECT_EQ(requester->IsNeverAskAgain(kMicrophone), c.neverAskAgain);
        // A new requester has only the store to go by, so this shows that the flag is not just
        // kept in the first one.
        EXPECT_EQ(NewRequester(platform)->IsNeverAskAgain(kMicrophone), c.neverAskAgain)
            << "a later requester";
        EXPECT_EQ(store->HasKey(kFlagKey), c.neverAskAgain) << "nothing else is written";
        // The flag belongs to one permission; refusing the microphone says nothing of others.
        EXPECT_FALSE(requester->IsNeverAskAgain("android.permission.CAMERA"));
    }
}

TEST_F(AndroidPermissionRequesterTest, TheDesktopsSimulatedRefusalIsRememberedAcrossLaunches) {
    const engine::Settings settings(nlohmann::json{{"permissions.microphone", "deniedNeverAskAgain"}});
    auto desktop = std::make_shared<engine::DesktopPermissions>(settings);
    std::optional<bool> result;
    // The temporary requester dies at the end of this statement, so this works only because the
    // simulated answer comes at once, with no dialog to wait for.
    Store(NewRequester(desktop)->GrantPermission(std::string(kMicrophone)), &result).Forget();
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);

    Open();
    // The answer comes from the reopened file, through a requester that has asked for nothing.
    EXPECT_TRUE(NewRequester(desktop)->IsNeverAskAgain(kMicrophone));
}

}  // namespace
}  // namespace Utils::Permissions
