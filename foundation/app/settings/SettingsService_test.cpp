/*
 * Runs the settings service with the real vibration and audio services over a store file on disk,
 * and checks what reaches the mixer, the haptics and the file. GameStart builds one complete run
 * from a store path; a second one over the same path, made after the first is destroyed, plays a
 * restart. The fixture gives each test its own directory, so the runs inside a test share a file
 * while the tests share nothing. Switches are checked as mixer levels in decibels, 0 for on and
 * -80 for off.
 */
#include "foundation/app/settings/SettingsService.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/AudioSystem.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/DesktopHaptics.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/settings/SettingsServiceInstaller.h"
#include "foundation/app/vibration/VibrationServiceInstaller.h"
#include "foundation/engine/audio/AudioConfig.h"
#include "foundation/engine/audio/AudioServiceInstaller.h"

namespace Services::Settings {
namespace {

// One start of the game over the store file: its own App (and mixer), haptics and services.
class GameStart {
public:
    // The instances have to be bound before Start, because the NonLazy settings service is created
    // there along with what it needs.
    explicit GameStart(const std::filesystem::path& storePath)
        : store(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(storePath))) {
        auto& c = *project.GetContainer();
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        c.Bind<engine::IHaptics>().FromInstance(haptics);
        // The source list is empty, as the tests read mixer parameters and play no sounds.
        c.Bind<Audio::AudioConfig>().FromInstance(
            std::make_shared<Audio::AudioConfig>(&Mixer(), std::vector<Audio::AudioSourceItem>{}));
        project.AddInstaller<Vibration::VibrationServiceInstaller>();
        project.AddInstaller<Audio::AudioServiceInstaller>();
        project.AddInstaller<SettingsServiceInstaller>();
        project.Start();
        settings = c.Resolve<ISettingsService>();
        vibration = c.Resolve<Vibration::IVibrationService>();
    }
    ~GameStart() {
        // Disposing before saving means that anything a service writes during its teardown also
        // reaches the file the next start opens.
        project.Dispose();
        store->Save();
    }

    engine::AudioMixer& Mixer() { return engine::AudioSystem::Of(app.app()).Mixer(); }
    float Decibels(std::string_view parameter) {
        // NaN equals nothing, so if the mixer leaves the value unset the comparison fails instead
        // of passing as 0.
        float value = std::numeric_limits<float>::quiet_NaN();
        Mixer().GetFloat(parameter, value);
        return value;
    }

    // Members are destroyed in reverse order, so the app, whose mixer the audio config points to,
    // outlives the project and its services.
    engine::testing::TestApp app;
    std::shared_ptr<engine::KeyValueStore> store;
    std::shared_ptr<engine::DesktopHaptics> haptics = std::make_shared<engine::DesktopHaptics>();
    engine::ProjectContext project;
    std::shared_ptr<ISettingsService> settings;
    std::shared_ptr<Vibration::IVibrationService> vibration;
};

class SettingsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep parallel runs and neighbouring tests out
        // of each other's directory.
        directory = std::filesystem::temp_directory_path() /
                    ("pet_settings_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a directory left by an earlier run is cleared before this one
        // is made.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }
    std::filesystem::path StorePath() const { return directory / "store.db"; }

    std::filesystem::path directory;
};

TEST_F(SettingsServiceTest, AFreshInstallHasEverythingOnOnceTheBootstrapAppliesIt) {
    GameStart start(StorePath());
    // Both levels start at -30, which neither switch position gives, so reading 0 later shows that
    // Bootstrap wrote them.
    start.Mixer().SetFloat("musicVol", -30);
    start.Mixer().SetFloat("sfxVol", -30);
    EXPECT_TRUE(start.settings->GetVibrationStatus());
    EXPECT_TRUE(start.settings->GetMusicStatus());
    EXPECT_TRUE(start.settings->GetSFXStatus());
    // The getters already report on, yet vibration stays unavailable until Bootstrap passes the
    // switch along.
    EXPECT_FALSE(start.vibration->IsAvailable());
    EXPECT_FALSE(start.settings->IsTruGetMicroPermission());

    start.settings->Bootstrap();
    EXPECT_TRUE(start.vibration->IsAvailable());
    EXPECT_FLOAT_EQ(start.Decibels("musicVol"), 0);
    EXPECT_FLOAT_EQ(start.Decibels("sfxVol"), 0);
}

TEST_F(SettingsServiceTest, SwitchesAreAppliedAtOnceAndComeBackAfterARestart) {
    {
        // The block bounds the first run: its destructor saves the store, which must happen before
        // the restart opens the same file.
        GameStart start(StorePath());
        start.settings->Bootstrap();
        start.settings->SetMusicStatus(false);
        EXPECT_FLOAT_EQ(start.Decibels("musicVol"), -80);
        EXPECT_FLOAT_EQ(start.Decibels("sfxVol"), 0);
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(start.store->GetInt("SETTINGS/FLAGS/MUSIC", -1), 0);
        start.settings->SetIsTruGetMicroPermission(true);
    }
    GameStart restart(StorePath());
    EXPECT_FALSE(restart.settings->GetMusicStatus());
    EXPECT_TRUE(restart.settings->GetSFXStatus());
    EXPECT_FALSE(restart.settings->IsTruGetMicroPermission()) << "asked once per run, never stored";
    restart.settings->Bootstrap();
    EXPECT_FLOAT_EQ(restart.Decibels("musicVol"), -80);
    EXPECT_FLOAT_EQ(restart.Decibels("sfxVol"), 0);

    // Both switches are flipped the opposite way, showing that each moves its own parameter: music
    // from -80 to 0, effects from 0 to -80.
    restart.settings->SetMusicStatus(true);
    restart.settings->SetSFXStatus(false);
    EXPECT_FLOAT_EQ(restart.Decibels("musicVol"), 0);
    EXPECT_FLOAT_EQ(restart.Decibels("sfxVol"), -80);
}

TEST_F(SettingsServiceTest, VibrationReachesTheHapticsOnlyWhileItsSwitchIsApplied) {
    {
        GameStart start(StorePath());
        // This call is dropped, not held back: after Bootstrap the record has one entry, not two.
        start.vibration->Vibrate(engine::HapticType::SoftImpact);
        EXPECT_TRUE(start.haptics->Played().empty()) << "nothing before the settings bootstrap";
        start.settings->Bootstrap();
        start.vibration->Vibrate(engine::HapticType::SoftImpact);
        EXPECT_EQ(start.haptics->Played(), std::vector<engine::HapticType>{engine::HapticType::SoftImpact});
        start.settings->SetVibrationStatus(false);
        start.vibration->Vibrate(engine::HapticType::SoftImpact);
        // The one entry is the impact played before the switch went off.
        EXPECT_EQ(start.haptics->Played().size(), 1u);
    }
    // The restart has haptics of its own, so the empty record at the end speaks for this run
    // alone.
    GameStart restart(StorePath());
    restart.settings->Bootstrap();
    EXPECT_FALSE(restart.vibration->IsAvailable());
    restart.vibration->Vibrate(engine::HapticType::Success);
    EXPECT_TRUE(restart.haptics->Played().empty());
}

}  // namespace
}  // namespace Services::Settings
