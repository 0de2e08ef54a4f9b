#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DataDirectoryLock.h"
#include "app/DesktopShell.h"
#include "app/GameComposition.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "app/StoreWriteCheck.h"
#include "app/demos/Demos.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/Async.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SampleCaptureSource.h"
#include "engine/core/App.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/data/StoreAutoSave.h"
#include "engine/input/InputSystem.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/scenes/Scenes.h"
#include "engine/signals/Signals.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Screen.h"
#include "foundation/navigation/Openers.h"
#include "minigames/framework/session/MiniGameOpeners.h"
#include "customization/preview/CustomizationPreviewOpeners.h"
#include "customization/screens/CustomizationScreensOpeners.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;

// The directories that making `dir` adds, deepest first.
std::vector<std::filesystem::path> MissingDirectories(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    for (std::filesystem::path p = std::filesystem::absolute(dir, ec); !ec && !p.empty();) {
        if (std::filesystem::exists(p, ec) || ec) break;
        missing.push_back(p);
        if (p == p.parent_path()) break;
        p = p.parent_path();
    }
    return missing;
}

// What a run adds to the data directory before the game runs, taken back if it stops before then.
struct DataDirectoryClaim {
    std::vector<std::filesystem::path> made;
    std::unique_ptr<app::DataDirectoryLock> lock;

    void GiveBack() {
        if (lock) lock->Abandon();
        lock.reset();
        std::error_code ignored;
        // Only empty ones: anything another process put there since stays.
        for (const auto& dir : made) std::filesystem::remove(dir, ignored);
        made.clear();
    }
};

// A scene started with --scene that fails ends the run.
engine::Task<> StartScene(engine::App& app, std::string name, std::string& failure) {
    try {
        co_await engine::SceneManager::Current().LoadSceneAsync(name);
    } catch (const engine::OperationCanceledException&) {
    } catch (const engine::SceneLoadError& e) {
        failure = e.what();  // names the scene
        app.RaiseQuit();
    } catch (const std::exception& e) {
        failure = "--scene " + name + " could not start: " + e.what();
        app.RaiseQuit();
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "pet: %s\n%s\n", error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", app::Usage().c_str());
        return 0;
    }
    // Everything that can refuse a flag does so before anything is made on disk.
    app::RegisterDemoScenes();
    Game::MiniGames::MiniGameOpeners::Register();
    {
        const char* assets = std::getenv("PET_ASSETS_DIR");
        Game::Services::Customization::CustomizationPreviewOpeners::Register(assets && *assets ? assets : PET_ASSETS_DIR);
        UI::Root::ScreensNavigator::Screens::Customization::CustomizationScreensOpeners::RegisterChests(
            assets && *assets ? assets : PET_ASSETS_DIR);
    }
    if (!options->scene.empty() && !engine::SceneRegistry::IsRegistered(options->scene)) {
        std::string known;
        for (const auto& name : engine::SceneRegistry::Names()) known += (known.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "pet: no scene named \"%s\" is registered (known: %s)\n", options->scene.c_str(),
                     known.c_str());
        return 2;
    }
    if (options->open == "help") {
        std::printf("pet --open WHAT, where WHAT is one of:\n%s", Navigation::Openers::Listing().c_str());
        return 0;
    }
    if (!options->open.empty() && !Navigation::Openers::Find(options->open)) {
        std::fprintf(stderr, "pet: nothing to open named \"%s\"; registered:\n%s", options->open.c_str(),
                     Navigation::Openers::Listing().c_str());
        return 2;
    }
    std::optional<app::InputScript> inputScript;
    if (!options->input.empty()) {
        inputScript = app::InputScript::Load(options->input, error);
        if (!inputScript) {
            std::fprintf(stderr, "pet: --input %s\n", error.c_str());
            return 2;
        }
    }
    const bool screenshot = !options->screenshot.empty();
    if (screenshot && options->frames < 0) options->frames = 1;

    DataDirectoryClaim claim;
    claim.made = MissingDirectories(options->dataDir);
    std::error_code ec;
    std::filesystem::create_directories(options->dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "pet: cannot create the data directory %s: %s\n", options->dataDir.c_str(),
                     ec.message().c_str());
        claim.GiveBack();
        return 1;
    }
    claim.lock = app::DataDirectoryLock::Acquire(options->dataDir, error);
    if (!claim.lock) {
        std::fprintf(stderr, "pet: %s\n", error.c_str());
        claim.GiveBack();
        return 1;
    }
    const std::filesystem::path storePath = std::filesystem::path(options->dataDir) / "pet.db";
    if (!app::StoreIsWritable(storePath, error)) {
        std::fprintf(stderr, "pet: the save %s could not be opened for writing (%s); it was left as it is\n",
                     storePath.c_str(), error.c_str());
        claim.GiveBack();
        return 1;
    }

    // An explicit PET_ASSETS_DIR wins over the source tree the binary was built from.
    std::string assetsDir = PET_ASSETS_DIR;
    if (const char* assets = std::getenv("PET_ASSETS_DIR"); assets && *assets)
        assetsDir = assets;
    else
        engine::Shader::SetSourceDirectory(std::string(PET_ASSETS_DIR) + "/shaders");

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Headless and screenshot runs step a clock of their own, so that what waits on real time (the
    // simulated ads SDK, say) takes the same frames on every machine.
    engine::AppOptions appOptions;
    // Mixed, so that --seed 0 is a seed too and not the engine's "from the clock".
    if (options->seed) appOptions.seed = *options->seed ^ 0x9E3779B97F4A7C15ull;
    if (options->headless || screenshot) {
        const engine::SystemClock system;
        appOptions.clock =
            std::make_shared<engine::FakeClock>(system.UtcNowUnixMs(), system.LocalOffsetMinutes());
    }
    // Before the App: a scene load it cancels on its way out still reaches it.
    std::string sceneFailure;
    engine::App app(appOptions);
    // Engine services that tick are created up front, so their phase entries exist from the first frame.
    app.Extension<engine::TaskScheduler>();
    app.Extension<engine::TweenManager>();
    app.Extension<engine::AssetCatalog>().SetRoot(PET_ASSETS_DIR);

    // The display before the settings and the save: a run that cannot show anything makes nothing.
    std::unique_ptr<app::DesktopShell> shell;
    if (screenshot) {
        if (!app.Extension<engine::Graphics>().UseOffscreen(kScreenWidth, kScreenHeight, &error)) {
            std::fprintf(stderr, "pet: cannot render offscreen (%s)\n", error.c_str());
            claim.GiveBack();
            return 1;
        }
    } else if (!options->headless) {
        shell = app::DesktopShell::Open(app, error);
        if (!shell) {
            std::fprintf(stderr,
                         "pet: cannot open a display (%s); run without one with: pet --headless --frames N\n",
                         error.c_str());
            claim.GiveBack();
            return 1;
        }
    }

    auto settings = std::make_shared<engine::Settings>(engine::Settings::Load(options->dataDir));
    // A desktop window can stand in for a phone's screen size and safe area.
    engine::Screen::ApplySimulationSetting(settings->GetString("screenSimulation"));
    auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(storePath));
    engine::StoreAutoSave autosave(app, *store);

    engine::ProjectContext project;
    if (options->scene.empty()) {
        engine::DesktopPlatformOptions platformOptions;
        platformOptions.dataDirectory = options->dataDir;
        platformOptions.localizationDirectory = std::filesystem::path(assetsDir) / "localization";
        platformOptions.clock = app.ClockPtr();
        platformOptions.windowed = !options->headless && !screenshot;
        auto platform = engine::CreateDesktopPlatform(*settings, store, platformOptions);
        platform.AttachTo(app);
        app::ComposeGame(project, {store, settings, std::move(platform), assetsDir, options->open});
    } else {
        auto& container = *project.GetContainer();
        container.Install<engine::SignalBusInstaller>();
        container.Bind<engine::Settings>().FromInstance(settings);
        container.Bind<engine::KeyValueStore>().FromInstance(store);
    }

    app.AddTick(engine::Phase::Input, engine::TickOrder::InputDevices - 1, [&app] {
        if (stopRequested) app.RaiseQuit();
    });

    // A recording, played over and over, stands in for the microphone.
    if (const std::string wav = settings->GetString("microphone.wavFile"); !wav.empty()) {
        std::string wavError;
        if (auto heard = engine::SampleCaptureSource::FromWavFile(wav, true, wavError))
            engine::AudioSystem::Of(app).GetMicrophone().SetCaptureSource(std::move(heard));
        else
            engine::Log::Error("setting \"microphone.wavFile\": {}", wavError);
    }
    // Screenshot runs are heard too (through SDL's disk driver in tests); only headless ones stay silent.
    if (!options->headless)
        engine::AudioSystem::Of(app).OpenDevice(engine::AudioSystem::DeviceKindFromName(
            settings->GetString("audioDevice", "sdl"), engine::AudioDeviceKind::Sdl));
    if (inputScript) {
        // Headless and screenshot runs have no window to give the input system its size.
        auto& input = app.Extension<engine::InputSystem>();
        if (input.ScreenWidth() <= 0) input.SetScreenSize(kScreenWidth, kScreenHeight);
        std::move(*inputScript).AttachTo(app);
    }
    project.Start();
    if (!options->scene.empty()) StartScene(app, options->scene, sceneFailure).Forget();

    // Each earlier shot is written once its frame is drawn, so one run gives a walk's pictures.
    bool shotsWritten = true;
    for (const app::Options::Shot& shot : options->shots)
        app.AddTick(engine::Phase::Render, engine::TickOrder::Present + 1, [&app, &shotsWritten, shot] {
            if (app.GetTime().frameCount != shot.frame) return;
            if (app.Extension<engine::Graphics>().SaveScreenshot(shot.file)) return;
            std::fprintf(stderr, "pet: cannot write the screenshot to %s\n", shot.file.c_str());
            shotsWritten = false;
        });
    app.Run(options->frames, options->headless || screenshot ? 1.0f / 60.0f : 0.0f);
    int rc = shotsWritten ? 0 : 1;
    if (!sceneFailure.empty()) {
        std::fprintf(stderr, "pet: %s\n", sceneFailure.c_str());
        rc = 1;
    }
    if (rc == 0 && screenshot && !app.Extension<engine::Graphics>().SaveScreenshot(options->screenshot)) {
        std::fprintf(stderr, "pet: cannot write the screenshot to %s\n", options->screenshot.c_str());
        rc = 1;
    }
    app.RaiseQuit();  // a no-op when the window's close already raised it
    return rc;
}
