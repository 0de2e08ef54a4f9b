// The pet executable as a player and a developer run it: flags, saves, the data-directory lock and the
// screens opened with --open. Every run gets a temporary data directory and a temporary HOME.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/testing/LoopbackFileServer.h"
#include "app/testing/TutorialSave.h"
#include "contracts/minigames/garden/memento/DefaultPlantMemento.h"
#include "engine/assets/ImageCodec.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/data/KeyValueStore.h"
#include "engine/render/Texture2D.h"
#include "ui/kit/style/Palette.h"

namespace app {
namespace {

namespace fs = std::filesystem;

struct Result {
    int code = -1;
    std::string output;
};

// A directory of its own per test, emptied first; HOME points into it so that no run can reach the
// player's own data directory.
// Each run's data and screenshots weigh megabytes; they go when the test process ends.
struct ScratchDirs {
    std::vector<fs::path> dirs;
    ~ScratchDirs() {
        std::error_code ignored;
        for (const fs::path& dir : dirs) fs::remove_all(dir, ignored);
    }
};

fs::path Scratch(const std::string& name) {
    static ScratchDirs scratchDirs;
    // The process id keeps two suites running at once (two checkouts) out of each other's way.
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("pet-binary-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    scratchDirs.dirs.push_back(dir);
    return dir;
}

// env: more VAR=value assignments for the run.
std::string Command(const fs::path& scratch, const std::string& args, const std::string& env = "") {
    return "env -u XDG_DATA_HOME HOME=" + (scratch / "home").string() + " " + env + " " + PET_PET_BINARY + " " +
           args + " 2>&1";
}

Result RunPet(const fs::path& scratch, const std::string& args, const std::string& env = "") {
    Result r;
    FILE* pipe = popen(Command(scratch, args, env).c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::vector<fs::path> FilesUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) files.push_back(e.path());
    return files;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Window pixels of the mood screen's controls.
constexpr std::pair<int, int> kMoodGauge{129, 366};
constexpr std::pair<int, int> kSatietyGauge{223, 366};
constexpr std::pair<int, int> kSquishingButton{473, 732};

constexpr const char* kQuitTime = "APP_SESSION/TIME_ON_QUIT";

// The frame by which the start screens show the first card of the rewards queued at start.
constexpr int kFirstLevelRewardTake = 420;

// Every tutorial step stored completed, as the tutorial service keeps them: a new player walks the guided
// first run, which holds back what these tests look at.
void TutorialDone(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    auto kv = engine::KeyValueStore::Open(dataDir / "pet.db");
    Testing::StoreTutorialDone(kv);
}

// A player past the tutorial whose daily reward is taken today, so that no start screen covers the context.
void PastTheTutorial(const fs::path& dataDir) {
    TutorialDone(dataDir);
    auto kv = engine::KeyValueStore::Open(dataDir / "pet.db");
    kv.SetString("DAILY_REWARD/LAST_TIME", std::to_string(SystemNowMs()));
    kv.SetInt("DAILY_REWARD/REWARD_TAKEN", 1);
}

// The studio's configuration on a loopback service: the bundled document with "skipTutorial" on, so a
// new install counts every step as done at once and announces the finished game flow (the first level)
// as such an install did. Lives as long as the runs that use it.
class TutorialSkipped {
public:
    TutorialSkipped() {
        std::ifstream bundled(std::string(PET_ASSETS_DIR) + "/config/BundledRemoteConfig.json");
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(bundled);
        document["remote_config"]["parameters"].push_back(
            {{"id", 9002}, {"key", "skipTutorial"}, {"description", "tests past the tutorial"}, {"value", true},
             {"conditions", nlohmann::ordered_json::array()}});
        document["remote_config"]["conditions"] = nlohmann::ordered_json::array();
        document["experiments"] = nlohmann::ordered_json::array();
        _server.Serve("/api/v1.0/config", {document.dump(), "application/json"});
    }
    // A data directory whose settings point at the service.
    void Into(const fs::path& dataDir) const {
        fs::create_directories(dataDir);
        std::ofstream(dataDir / "settings.json")
            << nlohmann::ordered_json{{"varnothAddress", _server.Address()}, {"audioDevice", "null"}}.dump();
    }

private:
    Testing::LoopbackFileServer _server;
};

// The needs as stored, by their type names.
std::map<std::string, float> StoredNeeds(const fs::path& store) {
    auto kv = engine::KeyValueStore::Open(store);
    const auto doc = nlohmann::json::parse(kv.GetString("savedKeys/Properties"), nullptr, false);
    std::map<std::string, float> needs;
    if (doc.is_discarded()) return needs;
    for (const auto& p : doc["Item"]["$values"]) needs[p["$type"]] = p["level"]["Value"].get<float>();
    return needs;
}

TEST(PetBinaryTest, RefusedFlagsExitWithTheirCodeAndMakeNothing) {
    const fs::path scratch = Scratch("flags");
    std::ofstream(scratch / "bad.json") << R"([{"frame": 0, "finger": 0, "phase": "up", "x": 1, "y": 1}])";
    const std::string data = " --data-dir " + (scratch / "data").string();
    struct Case {
        std::string args;
        int code;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"--help", 0, "usage: pet"},
        {"--data-dir ''", 2, "--data-dir needs a directory"},
        {"--scene nosuch" + data, 2, "no scene named \"nosuch\""},
        {"--screenshot " + (scratch / "x.png").string() + " --frames 0" + data, 2, "at least one frame"},
        {"--open nosuch" + data, 2, "loader"},
        {"--open game:RunPommi" + data, 2, "nothing to open named \"game:RunPommi\""},
        {"--seed -4" + data, 2, "--seed needs a whole number"},
        {"--open help" + data, 0, "loader"},
        {"--input " + (scratch / "missing.json").string() + data, 2, "missing.json"},
        {"--input " + (scratch / "bad.json").string() + data, 2,
         "entry 0: finger 0 lifts without being down"},
        {"--frames" + data, 2, "--frames needs a whole number"},
        {"--nope" + data, 2, "unknown option"},
    };
    for (const auto& c : cases) {
        const Result r = RunPet(scratch, c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_FALSE(fs::exists(scratch / "data")) << c.args;
        EXPECT_FALSE(fs::exists(scratch / "x.png")) << c.args;
        EXPECT_TRUE(FilesUnder(scratch / "home").empty()) << c.args;
    }
}

// A start that fails says so in one line naming what failed and exits 1; one that cannot show anything
// leaves the data directory as it found it.
TEST(PetBinaryTest, AStartThatFailsSaysWhatFailedAndMakesNothingWithoutADisplay) {
    const fs::path scratch = Scratch("failed-start");
    const auto lines = [](const std::string& output, const std::string& word) {
        int n = 0;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) n += line.rfind("pet: ", 0) == 0 && line.find(word) != std::string::npos;
        return n;
    };
    const Result unknown = RunPet(scratch, "--scene NoSuchScene --headless --frames 5 --data-dir " + (scratch / "a").string());
    EXPECT_EQ(unknown.code, 2) << unknown.output;
    EXPECT_EQ(lines(unknown.output, "\"NoSuchScene\""), 1) << unknown.output;

    // The melting scene needs the melting screen's bindings: on its own it cannot start.
    const Result melting = RunPet(scratch, "--scene Melting --headless --frames 30 --data-dir " + (scratch / "b").string());
    EXPECT_EQ(melting.code, 1) << melting.output;
    EXPECT_EQ(lines(melting.output, "\"Melting\""), 1) << melting.output;

    const std::string noDisplay = "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=";
    const fs::path absent = scratch / "absent" / "data";
    const Result none = RunPet(scratch, "--data-dir " + absent.string(), noDisplay);
    EXPECT_EQ(none.code, 1) << none.output;
    EXPECT_EQ(lines(none.output, "cannot open a display"), 1) << none.output;
    EXPECT_FALSE(fs::exists(scratch / "absent")) << "no directory made";
    const fs::path empty = scratch / "empty";
    fs::create_directories(empty);
    EXPECT_EQ(RunPet(scratch, "--data-dir " + empty.string(), noDisplay).code, 1);
    EXPECT_TRUE(FilesUnder(empty).empty()) << "no store, no settings, no lock left behind";
}

TEST(PetBinaryTest, ASeedRepeatsARunPixelForPixelAndAnotherSeedDoesNot) {
    const fs::path scratch = Scratch("seed");
    // A poke of the pet right after the coins start flying: sparkles, flying coins and a squash.
    std::ofstream(scratch / "poke.json") << R"([
        {"frame": 2, "finger": 0, "phase": "down", "x": 270, "y": 560, "after": "open"},
        {"frame": 8, "finger": 0, "phase": "up", "x": 270, "y": 560, "after": "open"}])";
    auto shot = [&](const std::string& name, int seed) {
        const fs::path png = scratch / (name + ".png");
        const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 240 --open coin-flight --seed " +
                                             std::to_string(seed) + " --input " + (scratch / "poke.json").string() +
                                             " --data-dir " + (scratch / name).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return Bytes(png);
    };
    const std::string first = shot("first", 5);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(shot("again", 5) == first) << "the same seed and script draw the same frame";
    EXPECT_TRUE(shot("other", 6) != first) << "another seed draws another";
}

TEST(PetBinaryTest, SavesNeverDateFromTheFutureAndAStartRefillsNoNeed) {
    const fs::path scratch = Scratch("clock");
    const fs::path first = scratch / "first";
    ASSERT_EQ(RunPet(scratch, "--headless --frames 100 --data-dir " + first.string()).code, 0);
    const std::int64_t exitedBy = SystemNowMs();
    const auto before = StoredNeeds(first / "pet.db");
    ASSERT_EQ(before.size(), 5u) << "the needs were saved";
    const std::string quit = engine::KeyValueStore::Open(first / "pet.db").GetString(kQuitTime);
    ASSERT_FALSE(quit.empty());
    EXPECT_LE(std::stoll(quit), exitedBy) << "the stored quit time is not in the future";

    struct Case {
        const char* name;
        std::int64_t quitOffsetMs;  // from now, written over the stored quit time; 0 keeps it
        float satietyDrop;          // at least this much
    };
    const std::vector<Case> cases = {
        {"right after", 0, 0},
        {"the clock set back by an hour", 3'600'000, 0},
        {"half an hour away", -1'800'000, 0.45f},
    };
    for (const auto& c : cases) {
        const fs::path dir = scratch / c.name;
        fs::create_directories(dir);
        fs::copy_file(first / "pet.db", dir / "pet.db");
        if (c.quitOffsetMs != 0) {
            auto kv = engine::KeyValueStore::Open(dir / "pet.db");
            kv.SetString(kQuitTime, std::to_string(SystemNowMs() + c.quitOffsetMs));
            ASSERT_TRUE(kv.Save());
        }
        const Result r = RunPet(scratch, "--headless --frames 100 --data-dir '" + dir.string() + "'");
        ASSERT_EQ(r.code, 0) << c.name << "\n" << r.output;
        const auto after = StoredNeeds(dir / "pet.db");
        for (const auto& [need, level] : before)
            EXPECT_LE(after.at(need), level + 1e-6f) << c.name << ": " << need << " rose";
        EXPECT_LE(after.at("SatietyProperty"), before.at("SatietyProperty") - c.satietyDrop) << c.name;
        EXPECT_EQ(r.output.find("count no time away") != std::string::npos, c.quitOffsetMs > 0) << c.name;
        EXPECT_LE(std::stoll(engine::KeyValueStore::Open(dir / "pet.db").GetString(kQuitTime)), SystemNowMs())
            << c.name;
    }
}

TEST(PetBinaryTest, AKilledGameKeepsItsPlayAndTheTimeItWasSaved) {
    const fs::path scratch = Scratch("kill");
    const fs::path data = scratch / "data";
    const fs::path store = data / "pet.db";
    ASSERT_EQ(RunPet(scratch, "--headless --frames 100 --data-dir " + data.string()).code, 0);
    const float firstSatiety = StoredNeeds(store).at("SatietyProperty");
    {
        // As if that game had been left an hour ago: the next start drains an hour.
        auto kv = engine::KeyValueStore::Open(store);
        kv.SetString(kQuitTime, std::to_string(SystemNowMs() - 3'600'000));
        ASSERT_TRUE(kv.Save());
    }

    // Killed right after its first periodic save; --frames only bounds a run whose save never comes.
    FILE* game = popen(Command(scratch, "--headless --frames 1200 --data-dir " + data.string()).c_str(), "r");
    ASSERT_NE(game, nullptr);
    char line[4096];
    bool saved = false;
    while (!saved && fgets(line, sizeof line, game))
        saved = std::string(line).find("play so far is saved") != std::string::npos;
    const std::int64_t killedAt = SystemNowMs();
    std::string pid = Bytes(data / "pet.lock");
    ASSERT_TRUE(saved) << "no periodic save was logged";
    ASSERT_EQ(::kill(std::stoi(pid), SIGKILL), 0);
    while (fgets(line, sizeof line, game)) {
    }
    pclose(game);

    const auto kept = StoredNeeds(store);
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_LT(kept.at("SatietyProperty"), firstSatiety - 0.4f) << "the killed game's hour of drain was kept";
    auto kv = engine::KeyValueStore::Open(store);
    EXPECT_EQ(kv.GetInt("APP_SESSION/NUMBER"), 2);
    const std::int64_t savedAt = std::stoll(kv.GetString(kQuitTime));
    EXPECT_GT(savedAt, killedAt - 10'000) << "the periodic save dated itself";
    EXPECT_LE(savedAt, killedAt);

    // A start right after drains only the moments since that save, not the hour again.
    ASSERT_EQ(RunPet(scratch, "--headless --frames 100 --data-dir " + data.string()).code, 0);
    const auto after = StoredNeeds(store);
    for (const auto& [need, level] : kept) {
        EXPECT_LE(after.at(need), level + 1e-6f) << need;
        EXPECT_GT(after.at(need), level - 0.01f) << need << ": drained again";
    }
}

TEST(PetBinaryTest, OneGamePerDataDirectory) {
    const fs::path scratch = Scratch("lock");
    const fs::path data = scratch / "data";
    // The first instance holds the directory from before its first log line until it exits.
    FILE* first = popen(Command(scratch, "--headless --frames 150 --data-dir " + data.string()).c_str(), "r");
    ASSERT_NE(first, nullptr);
    char line[4096];
    ASSERT_NE(fgets(line, sizeof line, first), nullptr);
    std::string holder = Bytes(data / "pet.lock");
    while (!holder.empty() && holder.back() == '\n') holder.pop_back();
    ASSERT_FALSE(holder.empty());

    const Result second = RunPet(scratch, "--headless --frames 10 --data-dir " + data.string());
    EXPECT_EQ(second.code, 1) << second.output;
    EXPECT_NE(second.output.find("the data directory " + data.string() +
                                 " is in use by another game (process " + holder + ")"),
              std::string::npos)
        << second.output;

    while (fgets(line, sizeof line, first)) {
    }
    const int status = pclose(first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first ran to its end";
    EXPECT_EQ(StoredNeeds(data / "pet.db").size(), 5u) << "and saved";
    EXPECT_EQ(RunPet(scratch, "--headless --frames 1 --data-dir " + data.string()).code, 0)
        << "the directory is free again";
}

TEST(PetBinaryTest, AStoreThatCannotBeWrittenIsLeftAloneAndTheGameDoesNotStart) {
    const fs::path scratch = Scratch("readonly");
    const fs::path data = scratch / "data";
    ASSERT_EQ(RunPet(scratch, "--headless --frames 100 --data-dir " + data.string()).code, 0);
    const fs::path store = data / "pet.db";
    const std::string saved = Bytes(store);
    ASSERT_FALSE(saved.empty());
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const Result r = RunPet(scratch, "--headless --frames 10 --data-dir " + data.string());
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("the save " + store.string() +
                            " could not be opened for writing (the file is read-only)"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(Bytes(store), saved) << "the save is byte for byte as it was";
    EXPECT_FALSE(fs::exists(data / "pet.db-journal"));

    // A store that is no file at all is refused the same way.
    const fs::path other = scratch / "other";
    fs::create_directories(other / "pet.db");
    const Result dir = RunPet(scratch, "--headless --frames 10 --data-dir " + other.string());
    EXPECT_EQ(dir.code, 1) << dir.output;
    EXPECT_NE(dir.output.find("could not be opened for writing (not a regular file)"), std::string::npos)
        << dir.output;
}

// The resident size of one run, in KiB, sampled every 50 ms until it exits; empty when it could not run
// to a clean exit. Under AddressSanitizer freed memory waits in a quarantine of 256 MiB by default, which
// would count as growth; a small one keeps the comparison about what the game holds.
std::vector<long> ResidentKiB(const fs::path& scratch, const std::string& args) {
    const std::string command = "exec env ASAN_OPTIONS=\"$ASAN_OPTIONS:quarantine_size_mb=8\" " +
                                Command(scratch, args) + " >/dev/null";
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return {};
    std::vector<long> samples;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        std::ifstream proc("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(proc, line);)
            if (line.rfind("VmRSS:", 0) == 0) samples.push_back(std::stol(line.substr(6)));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return samples;
}

TEST(PetBinaryTest, ALongOffscreenRunStaysAsSmallAsAShortOne) {
    const fs::path scratch = Scratch("memory");
    // Loading peaks early, and how high depends on how the worker threads overlap on a busy machine; so the
    // run is compared with itself: its end against the highest it reached in its first half.
    const std::vector<long> samples = ResidentKiB(
        scratch, "--screenshot " + (scratch / "shot.png").string() + " --frames 900 --data-dir " +
                     (scratch / "data").string());
    ASSERT_GT(samples.size(), 20u) << "the run ended early or failed";
    const long firstHalf = *std::max_element(samples.begin(), samples.begin() + samples.size() / 2);
    const long end = *std::max_element(samples.end() - 5, samples.end());
    // Growing by a frame's buffers every frame, the second half's 450 frames would take well over 50 MiB.
    EXPECT_LT(end - firstHalf, 50 * 1024) << "at most " << firstHalf << " KiB in the first half, " << end
                                          << " at the end";
}

TEST(PetBinaryTest, OpenShowsTheLoaderAlertOverTheWholeFrame) {
    const fs::path scratch = Scratch("open");
    const fs::path png = scratch / "loader.png";
    const Result r =
        RunPet(scratch, "--screenshot " + png.string() + " --frames 300 --open loader --data-dir " +
                            (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    auto image = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(image);
    const int w = image->Width(), h = image->Height();
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}}) {
        // Without the alert the home background there is a pale green (g about 0.9); its overlay dims it.
        const engine::Color c = image->GetPixel(x, y);
        EXPECT_LT(c.g, 0.65f) << x << "," << y;
        EXPECT_GT(c.g, 0.3f) << x << "," << y << ": dimmed, not hidden";
    }
}

// The home scene's pet: a body in the default sky blue filling the middle of the screen, with two dark eyes
// in its face.
TEST(PetBinaryTest, TheHomeSceneShowsTheBluePetWithDarkEyes) {
    const fs::path scratch = Scratch("pet");
    const fs::path png = scratch / "pet.png";
    const Result r = RunPet(
        scratch, "--screenshot " + png.string() + " --frames 300 --data-dir " + (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    auto image = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(image);
    const int w = image->Width(), h = image->Height();
    // The camera looks along the floor from a little above the pet, so the pet sits below the screen's
    // middle: its forehead just below the centre, its eyes lower.
    const engine::Color body = image->GetPixel(w / 2, h / 2 - h / 40);
    EXPECT_GT(body.b, body.r + 0.15f) << "blue";
    EXPECT_GT(body.b, body.g);
    for (int side : {-1, 1}) {
        int dark = 0;
        for (int y = h / 2 - h / 8; y < h / 2 - h / 20; ++y)
            for (int x = w / 2 + side * w / 20; x != w / 2 + side * w / 4; x += side)
                dark += image->GetPixel(x, y).Grayscale() < 0.25f;
        EXPECT_GT(dark, 100) << (side < 0 ? "left" : "right") << " eye";
    }
}

// The home scene's music and the pet's voice reach the sound card: SDL's disk driver writes what the
// game plays (float samples) to a file. Each squeeze that ends is a phrase attempt, and five failed
// attempts in a row make the next one certain, so six squeezes give at least one phrase.
TEST(PetBinaryTest, TheHomeSceneIsAudible) {
    const fs::path scratch = Scratch("audible");
    const fs::path raw = scratch / "out.raw";
    const fs::path script = scratch / "squeezes.json";
    {
        std::ofstream out(script);
        out << "[";
        for (int k = 0; k < 6; ++k)
            out << (k ? "," : "") << R"({"frame": )" << 400 + 50 * k
                << R"(, "finger": 0, "phase": "down", "x": 270, "y": 560}, {"frame": )" << 403 + 50 * k
                << R"(, "finger": 0, "phase": "up", "x": 270, "y": 560})";
        out << "]";
    }
    const Result r = RunPet(scratch,
                            "--screenshot " + (scratch / "pet.png").string() + " --frames 760 --input " +
                                script.string() + " --data-dir " + (scratch / "data").string(),
                            "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw.string());
    ASSERT_EQ(r.code, 0) << r.output;
    const std::string bytes = Bytes(raw);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    ASSERT_GT(samples.size(), 48000u) << "a second of output at least";
    // The music at its default volume peaks below 0.1; a phrase well above it.
    int musicSeconds = 0;
    float peak = 0;
    for (std::size_t at = 0; at + 96000 <= samples.size(); at += 96000) {
        float second = 0;
        for (std::size_t i = at; i < at + 96000; ++i) second = std::max(second, std::abs(samples[i]));
        musicSeconds += second > 0.01f && second < 0.1f;
        peak = std::max(peak, second);
    }
    // The music plays until the mood context's voice repeater starts listening, which stops it.
    EXPECT_GE(musicSeconds, 1) << "the music plays";
    EXPECT_GT(peak, 0.3f) << "the pet says a phrase";
    EXPECT_LE(peak, 1.0f);
}

// A tap on the pet squashes it for a moment: the body is wider a few frames later.
TEST(PetBinaryTest, APokedPetSquashes) {
    const fs::path scratch = Scratch("poke");
    const fs::path script = scratch / "poke.json";
    // The home scene's assets load on worker threads, so on a busy machine it can appear frames later:
    // the poke comes well after its usual arrival.
    std::ofstream(script) << R"([{"frame": 400, "finger": 0, "phase": "down", "x": 270, "y": 560},
                                  {"frame": 401, "finger": 0, "phase": "up", "x": 270, "y": 560}])";
    const auto width = [&](const std::string& name, const std::string& extra) {
        const fs::path png = scratch / (name + ".png");
        const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 409 --data-dir " +
                                             (scratch / ("data-" + name)).string() + extra);
        EXPECT_EQ(r.code, 0) << r.output;
        auto image = engine::Texture2D::LoadFromFile(png.string());
        if (!image) return 0;
        // The body's widest row: a squash widens it well beyond what breathing does.
        int widest = 0;
        for (int y = 0; y < image->Height(); y += 2) {
            int blue = 0;
            for (int x = 0; x < image->Width(); ++x) {
                const engine::Color c = image->GetPixel(x, y);
                blue += c.b > c.r + 0.15f;
            }
            widest = std::max(widest, blue);
        }
        return widest;
    };
    const int still = width("still", "");
    const int poked = width("poked", " --input " + script.string());
    EXPECT_GT(still, 200);
    EXPECT_GT(poked, still + 10);
}

// A modal opened over the home scene: its white card, the scene around it dimmed but not hidden, and its
// own colours (the switched-on music switch, the advert button). Points are fractions of the frame, y up.
TEST(PetBinaryTest, ModalsShowTheirCardOverTheDimmedScene) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("modals");
    auto shoot = [&](const std::string& name, const std::string& open) {
        const fs::path png = scratch / (name + ".png");
        const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 340 " + open + " --data-dir " +
                                             (scratch / ("data-" + name)).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    const auto plain = shoot("plain", "");
    ASSERT_TRUE(plain);
    const int w = plain->Width(), h = plain->Height();
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.04f && std::abs(a.g - b.g) < 0.04f && std::abs(a.b - b.b) < 0.04f;
    };
    struct Case {
        const char* open;
        float cardX, cardY;
        float ownX, ownY;
        engine::Color own;
    };
    for (const Case& c : {Case{"settings", 0.15f, 0.375f, 0.65f, 0.53f, Palette::Fill},
                          Case{"no-energy", 0.15f, 0.5f, 0.25f, 0.4f, Palette::Accent}}) {
        SCOPED_TRACE(c.open);
        const auto shot = shoot(c.open, std::string("--open ") + c.open);
        ASSERT_TRUE(shot);
        auto at = [&](const engine::Texture2D& image, float x, float y) {
            return image.GetPixel(static_cast<int>(x * static_cast<float>(w)), static_cast<int>(y * static_cast<float>(h)));
        };
        EXPECT_TRUE(near(at(*shot, c.cardX, c.cardY), Palette::Surface)) << "the card";
        EXPECT_TRUE(near(at(*shot, c.ownX, c.ownY), c.own)) << "the modal's own colour";
        for (auto [x, y] : std::vector<std::pair<float, float>>{{0.04f, 0.9f}, {0.5f, 0.2f}}) {
            const engine::Color before = at(*plain, x, y), after = at(*shot, x, y);
            EXPECT_LT(after.Grayscale(), before.Grayscale() - 0.1f) << x << "," << y << ": dimmed";
            EXPECT_GT(after.Grayscale(), before.Grayscale() * 0.55f) << x << "," << y << ": not hidden";
            EXPECT_GT(after.g, after.b) << x << "," << y << ": the green scene still shows";
        }
    }
}

// The customization tab: its ring around the face, the hat's "!" lit (a hat is for sale); the hat row: the
// coin price on the coin hat and the empty tile worn (no hat yet), its plate and tick in their colours.
// Positions are measured from the top of the 540x960 window.
TEST(PetBinaryTest, TheCustomizationTabRingsTheFaceAndTheHatRowShowsPricesAndTheWornTile) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("customization");
    const TutorialSkipped skipped;
    auto shoot = [&](const std::string& name, const std::string& open, int frames) {
        const fs::path png = scratch / (name + ".png");
        skipped.Into(scratch / name);
        const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames " + std::to_string(frames) +
                                             " --open " + open + " --seed 1 --data-dir " + (scratch / name).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    // Somewhere in the 9x9 pixels around the point.
    auto seen = [](const engine::Texture2D& image, int x, int top, engine::Color colour) {
        const int y = image.Height() - 1 - top;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const engine::Color c = image.GetPixel(x + dx, y + dy);
                if (std::abs(c.r - colour.r) < 0.04f && std::abs(c.g - colour.g) < 0.04f &&
                    std::abs(c.b - colour.b) < 0.04f)
                    return true;
            }
        return false;
    };
    const auto tab = shoot("tab", "tab:Customization", 240);
    ASSERT_TRUE(tab);
    EXPECT_TRUE(seen(*tab, 302, 294, Palette::Danger)) << "the hat button's badge";
    EXPECT_TRUE(seen(*tab, 245, 345, Palette::Surface)) << "the hat button's plate, above the face";
    const auto hats = shoot("hats", "customization:Hat", 300);
    ASSERT_TRUE(hats);
    EXPECT_TRUE(seen(*hats, 340, 918, Palette::CoinGold)) << "the coin hat's price";
    EXPECT_TRUE(seen(*hats, 40, 918, Palette::Fill)) << "the empty tile's worn look";
    EXPECT_TRUE(seen(*hats, 74, 800, Palette::TabPlate)) << "the empty tile's plate, chosen";
    EXPECT_TRUE(seen(*hats, 185, 800, Palette::Surface)) << "the next tile's plate, not chosen";
}

void NotchedPhone(const fs::path& data) {
    fs::create_directories(data);
    std::ofstream(data / "settings.json") << R"({"screenSimulation": "notched-phone", "audioDevice": "null"})";
}

// The tab bar on a notched phone: five tabs above the home indicator, the pet tab chosen (wide, on its plate).
// The window is 540x960 and the bar 105 pixels high, the inset under it about 27; pixel rows count from
// the bottom.
TEST(PetBinaryTest, TheMainScreenShowsTheTabBarAboveTheHomeIndicator) {
    const fs::path scratch = Scratch("main");
    const fs::path png = scratch / "main.png";
    NotchedPhone(scratch / "data");
    PastTheTutorial(scratch / "data");  // a first run darkens the screen over the tab bar's hand
    const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 320 --data-dir " +
                                         (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    auto image = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(image);
    const int w = image->Width();
    const auto isPlate = [](engine::Color c) { return c.r > 0.95f && c.g > 0.78f && c.g < 0.9f && c.b > 0.8f && c.b < 0.93f; };
    const auto isWhite = [](engine::Color c) { return c.r > 0.97f && c.g > 0.97f && c.b > 0.97f; };
    // Right of the chosen tab's plate the icons sit at least 53 pixels up; without the inset they would reach 26.
    for (int y = 0; y < 47; ++y)
        for (int x = 180; x < w - 4; x += 3)
            ASSERT_TRUE(isWhite(image->GetPixel(x, y))) << x << "," << y << ": only the bar's plate under the tabs";
    const int row = 27 + 52;
    int plate = 0, firstPlate = w;
    for (int x = 0; x < w; ++x)
        if (isPlate(image->GetPixel(x, row))) {
            ++plate;
            firstPlate = std::min(firstPlate, x);
        }
    EXPECT_GT(plate, 100) << "the chosen tab is wider than the others (about 88 pixels)";
    EXPECT_LT(firstPlate, 40) << "the first tab, the pet's, is the chosen one";
    int icon = 0;
    for (int y = 27; y < 105; ++y)
        for (int x = 0; x < 180; ++x) icon += image->GetPixel(x, y).b > image->GetPixel(x, y).r + 0.2f;
    EXPECT_GT(icon, 200) << "the blue paw on the plate";
}

TEST(PetBinaryTest, OpenTabShowsTheTasksStandInWithItsTabChosen) {
    const fs::path scratch = Scratch("tasks");
    const fs::path png = scratch / "tasks.png";
    NotchedPhone(scratch / "data");
    const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 320 --open tab:Tasks --data-dir " +
                                         (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    auto image = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(image);
    const int w = image->Width();
    const engine::Color page = image->GetPixel(w / 2, 220);
    EXPECT_NEAR(page.r, 0.99f, 0.03f) << "the page colour covers the pet's scene";
    EXPECT_NEAR(page.g, 0.94f, 0.03f);
    EXPECT_NEAR(page.b, 0.9f, 0.03f);
    const int row = 27 + 52;
    int left = w, right = 0;
    for (int x = 0; x < w; ++x) {
        const engine::Color c = image->GetPixel(x, row);
        if (c.r > 0.95f && c.g > 0.78f && c.g < 0.9f && c.b > 0.8f && c.b < 0.93f) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_LT(left, w / 2 + 40) << "the plate sits under the fourth tab";
    EXPECT_GT(right, w / 2 + 120);
    EXPECT_GT(left, w / 2 - 10);
}

// The header below the notch: the star at the left, and the coin at the right over the pet's tab but in
// the middle over any other tab.
TEST(PetBinaryTest, TheHeaderPutsTheCoinsRightOverThePetAndCentredOverTheGames) {
    const fs::path scratch = Scratch("header");
    NotchedPhone(scratch / "data");
    // The mean x of the gold pixels in the header's band, left of or right of `from`.
    auto gold = [](const engine::Texture2D& image, int fromX, int toX) {
        double sum = 0;
        int count = 0;
        for (int y = 30; y < 150; ++y)
            for (int x = fromX; x < toX; ++x) {
                const engine::Color c = image.GetPixel(x, image.Height() - 1 - y);
                if (c.r > 0.85f && c.g > 0.55f && c.g < 0.88f && c.b < 0.4f) {
                    sum += x;
                    ++count;
                }
            }
        return count > 150 ? sum / count : -1.0;
    };
    struct Case {
        const char* name;
        const char* open;
        double minCoinX, maxCoinX;  // in halves of the width
    };
    for (const Case& c : {Case{"home", "", 1.5, 2.0}, Case{"games", "--open tab:Games ", 1.0, 1.4}}) {
        SCOPED_TRACE(c.name);
        const fs::path png = scratch / (std::string(c.name) + ".png");
        const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 320 " + c.open +
                                             "--data-dir " + (scratch / "data").string());
        ASSERT_EQ(r.code, 0) << r.output;
        // The next run is a second start: today's daily reward taken, so it does not cover the header.
        engine::KeyValueStore::Open(scratch / "data" / "pet.db").SetInt("DAILY_REWARD/REWARD_TAKEN", 1);
        auto image = engine::Texture2D::LoadFromFile(png.string());
        ASSERT_TRUE(image);
        const int half = image->Width() / 2;
        EXPECT_GT(gold(*image, 0, half / 3), 0) << "the star at the left";
        const double coin = gold(*image, half / 3 + 20, image->Width());
        EXPECT_GT(coin, c.minCoinX * half);
        EXPECT_LT(coin, c.maxCoinX * half);
    }
}

// The kitchen as a player meets it: the fridge's substances with their price or count, a tap on one opens
// the melting scene, dragging the flame over the jelly turns it into food and the done button leads home.
// Points are window pixels from the top-left.
TEST(PetBinaryTest, TheFridgeMeltsASubstanceIntoFoodAndDoneLeadsHome) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("kitchen");
    // The game starts loading for a while on a busy machine: the taps come well after the fridge opens.
    nlohmann::json script = nlohmann::json::array();
    auto touch = [&](int frame, const char* phase, int x, int y) {
        script.push_back({{"frame", frame}, {"finger", 0}, {"phase", phase}, {"x", x}, {"y", y}});
    };
    touch(400, "down", 270, 333);  // the pepper, held once at the start
    touch(402, "up", 270, 333);
    touch(480, "down", 270, 500);
    for (int i = 0; i < 600; ++i)
        touch(481 + i, "move", static_cast<int>(270 + 70 * std::cos(i * 0.12)), static_cast<int>(500 + 90 * std::sin(i * 0.12)));
    touch(1081, "up", 270, 500);
    touch(1200, "down", 270, 865);  // done
    touch(1202, "up", 270, 865);
    std::ofstream(scratch / "kitchen.json") << script.dump();
    auto shoot = [&](const std::string& name, int frames) {
        const fs::path png = scratch / (name + ".png");
        const Result r = RunPet(scratch, "--open fridge --input " + (scratch / "kitchen.json").string() +
                                             " --screenshot " + png.string() + " --frames " + std::to_string(frames) +
                                             " --data-dir " + (scratch / ("data-" + name)).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    const auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
    };
    const auto fridge = shoot("fridge", 380);
    ASSERT_TRUE(fridge);
    const int h = fridge->Height();
    const auto at = [h](const std::shared_ptr<engine::Texture2D>& image, int x, int y) { return image->GetPixel(x, h - 1 - y); };
    const engine::Color pepper = at(fridge, 255, 345);
    EXPECT_GT(pepper.g, pepper.r + 0.15f) << "the green pepper's picture on the first shelf";
    EXPECT_TRUE(near(at(fridge, 298, 392), Palette::Danger)) << "the count held, on a red badge";
    int gold = 0;
    for (int x = 255; x < 300; ++x) gold += near(at(fridge, x, 625), Palette::CoinGoldDeep);
    EXPECT_GT(gold, 2) << "the coin price of the sprout on the second shelf";
    EXPECT_TRUE(near(at(fridge, 256, 840), Palette::Accent)) << "the advertisement price of the third";

    // Before any touch on it, the melting screen shows the flame its hint speaks of, under the jelly.
    const auto appeared = shoot("appeared", 470);
    ASSERT_TRUE(appeared);
    int flame = 0;
    for (int y = 660; y < 820; y += 2)
        for (int x = 200; x < 340; x += 2) {
            const engine::Color c = at(appeared, x, y);
            flame += c.r > 0.85f && c.g > 0.25f && c.b < 0.4f;
        }
    EXPECT_GT(flame, 800) << "orange and yellow flame pixels under the jelly";

    const auto melted = shoot("melted", 1150);
    ASSERT_TRUE(melted);
    EXPECT_TRUE(near(at(melted, 180, 865), Palette::Accent)) << "the done button once the jelly has melted";
    const engine::Color food = at(melted, 270, 585);
    EXPECT_GT(food.r, food.g + 0.3f) << "the red food where the green jelly was";

    // Done asks for the "meltingEnd" interstitial, announced by its 3 s countdown, before it leads home.
    const auto home = shoot("home", 1560);
    ASSERT_TRUE(home);
    EXPECT_TRUE(near(at(home, 86, 905), Palette::TabPlate)) << "back on the main screen, on the pet's tab";
}

// The presenter's coin card on show: its gold plate, its amount in deep gold and the collect button.
void ExpectTheCoinCard(const fs::path& png) {
    using UI::Kit::Style::Palette;
    const auto shot = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(shot);
    const auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
    };
    const auto at = [&](int x, int y) { return shot->GetPixel(x, shot->Height() - 1 - y); };
    EXPECT_TRUE(near(at(270, 170), Palette::CoinGold)) << "the coin card's gold plate";
    int amount = 0;
    for (int y = 400; y < 450; ++y)
        for (int x = 210; x < 330; ++x) amount += near(at(x, y), Palette::CoinGoldDeep);
    EXPECT_GT(amount, 200) << "its amount, in deep gold";
    EXPECT_TRUE(near(at(160, 680), Palette::Accent)) << "the collect button";
}

// "--open presenter" queues 100 coins, an apple and a garden energy: the coin card comes first, gold with
// its amount, and a tap on each card's collect button, once the card before has streamed or flown, pays
// the three, so the coins end 100 higher.
TEST(PetBinaryTest, ThePresenterShowsTheCoinCardAndThreeTapsPayTheRewards) {
    const fs::path scratch = Scratch("presenter");
    nlohmann::json script = nlohmann::json::array();
    for (const int frame : {420, 520, 640}) {
        script.push_back({{"frame", frame}, {"finger", 0}, {"phase", "down"}, {"x", 270}, {"y", 680}});
        script.push_back({{"frame", frame + 2}, {"finger", 0}, {"phase", "up"}, {"x", 270}, {"y", 680}});
    }
    std::ofstream(scratch / "takes.json") << script.dump();
    const std::string balance = "CURRENCY/BALANCE";
    auto run = [&](const std::string& name, const std::string& input) {
        fs::create_directories(scratch / name);
        {
            auto seeded = engine::KeyValueStore::Open(scratch / name / "pet.db");
            seeded.SetInt(balance, 500);
            EXPECT_TRUE(seeded.Save());
        }
        const Result r = RunPet(scratch, "--open presenter --screenshot " + (scratch / (name + ".png")).string() +
                                             " --frames 760 " + input + " --data-dir " + (scratch / name).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::KeyValueStore::Open(scratch / name / "pet.db");
    };
    const auto waiting = run("waiting", "");
    ExpectTheCoinCard(scratch / "waiting.png");

    const auto taken = run("taken", "--input " + (scratch / "takes.json").string());
    EXPECT_EQ(waiting.GetInt(balance), 500) << "nothing is paid before a take";
    EXPECT_EQ(taken.GetInt(balance), 600);
    EXPECT_EQ(taken.GetInt("USER_ENERGY"), 20) << "capped at a day's worth";
}

// A fresh save holds a few foods: the apple dragged from the satiety strip to the pet's mouth covers it
// while a spare stays on its plate, and dropped there it is eaten, crumbs falling under the mouth.
TEST(PetBinaryTest, AFoodDraggedToTheMouthIsEatenWithCrumbs) {
    const fs::path scratch = Scratch("satiety");
    // As the other scripted runs: well after the satiety screen's usual arrival on a busy machine.
    nlohmann::json script = nlohmann::json::array();
    auto touch = [&](int frame, const char* phase, int x, int y) {
        script.push_back({{"frame", frame}, {"finger", 0}, {"phase", phase}, {"x", x}, {"y", y}});
    };
    touch(400, "down", 340, 760);  // the apple, second in the strip behind the gift box
    for (int i = 1; i <= 30; ++i) touch(400 + i, "move", 340 - 65 * i / 30, 760 - 160 * i / 30);
    std::ofstream(scratch / "drag.json") << script.dump();
    touch(432, "up", 275, 600);
    std::ofstream(scratch / "drop.json") << script.dump();
    auto shoot = [&](const std::string& name, const std::string& input, int frames) {
        const fs::path png = scratch / (name + ".png");
        TutorialDone(scratch / ("data-" + name));
        const Result r = RunPet(scratch, "--open context:Satiety --input " + (scratch / input).string() +
                                             " --screenshot " + png.string() + " --frames " + std::to_string(frames) +
                                             " --data-dir " + (scratch / ("data-" + name)).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    // Window pixels, y down, as the script's.
    const auto count = [](const std::shared_ptr<engine::Texture2D>& image, int x0, int y0, int x1, int y1, auto pick) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pick(image->GetPixel(x, image->Height() - 1 - y));
        return n;
    };
    const auto red = [](engine::Color c) { return c.r > c.g + 0.35f && c.r > c.b + 0.35f; };
    const auto crumb = [](engine::Color c) { return c.r > 0.6f && c.g > 0.3f && c.g < c.r - 0.12f && c.b < 0.35f; };

    const auto dragged = shoot("dragged", "drag.json", 445);
    ASSERT_TRUE(dragged);
    EXPECT_GT(count(dragged, 245, 570, 305, 630, red), 1500) << "the apple over the mouth";
    EXPECT_GT(count(dragged, 310, 730, 370, 790, red), 1500) << "and a spare one on its plate";

    const auto eaten = shoot("eaten", "drop.json", 500);
    ASSERT_TRUE(eaten);
    EXPECT_LT(count(eaten, 245, 570, 305, 630, red), 100) << "the apple has gone into the mouth";
    EXPECT_GT(count(eaten, 200, 590, 350, 720, crumb), 20) << "crumbs under the mouth";
}

// The energy context as a player meets it: the light switch darkens the room and puts the pet to sleep,
// and with no advertisement to be had the night is not skipped at once: the skip button waits above the
// switch. Points are in the 540x960 frame, y down.
TEST(PetBinaryTest, TheLightSwitchDarkensTheRoomAndOffersTheSkip) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("energy");
    // Well after the energy screen's usual arrival, for a busy machine.
    std::ofstream(scratch / "switch.json") << R"([{"frame": 400, "finger": 0, "phase": "down", "x": 320, "y": 787},
                                                  {"frame": 402, "finger": 0, "phase": "up", "x": 320, "y": 787}])";
    auto shoot = [&](const std::string& name, const std::string& extra) {
        const fs::path png = scratch / (name + ".png");
        TutorialDone(scratch / ("data-" + name));
        const Result r = RunPet(scratch, "--open context:Energy --screenshot " + png.string() + " --frames 480 --data-dir " +
                                             (scratch / ("data-" + name)).string() + extra,
                                "PET_SETTING_ADS_FILL_RATE=0");
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    const auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
    };
    const auto lightness = [](engine::Color c) { return (c.r + c.g + c.b) / 3; };
    const auto awake = shoot("awake", "");
    const auto asleep = shoot("asleep", " --input " + (scratch / "switch.json").string());
    ASSERT_TRUE(awake);
    ASSERT_TRUE(asleep);
    const int h = awake->Height();
    const auto at = [h](const std::shared_ptr<engine::Texture2D>& image, int x, int y) { return image->GetPixel(x, h - 1 - y); };

    EXPECT_GT(lightness(at(awake, 30, 600)), 0.6f) << "the lit room beside the pet";
    EXPECT_LT(lightness(at(asleep, 30, 600)), 0.35f) << "the room darkened once the light is off";
    EXPECT_FALSE(near(at(awake, 142, 693), Palette::Accent)) << "no skip button while the pet is awake";
    EXPECT_TRUE(near(at(asleep, 142, 693), Palette::Accent)) << "the skip button above the switch";
    EXPECT_TRUE(near(at(awake, 300, 787), Palette::Fill)) << "the switch on";
    EXPECT_FALSE(near(at(asleep, 300, 787), Palette::Fill)) << "the switch off";
}

// The mood context past the tutorial: the gauges under the banner, the arrows at the sides, the mini-games
// and squeezing buttons. No gauge is enlarged until a switch; after one away (satiety) and back, the mood
// gauge is. The squeezing button swaps the mood screen for the squeezing one, whose header centres the
// coins and offers a close button on the right.
TEST(PetBinaryTest, TheMoodGaugeGrowsAfterASwitchAwayAndBackAndTheSqueezingScreenTakesTheHeader) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("mood");
    nlohmann::json script = nlohmann::json::array();
    auto tap = [&](int frame, int x, int y) {
        script.push_back({{"frame", frame}, {"finger", 0}, {"phase", "down"}, {"x", x}, {"y", y}});
        script.push_back({{"frame", frame + 2}, {"finger", 0}, {"phase", "up"}, {"x", x}, {"y", y}});
    };
    tap(400, kSatietyGauge.first, kSatietyGauge.second);
    tap(520, kMoodGauge.first, kMoodGauge.second);
    std::ofstream(scratch / "gauges.json") << script.dump();
    script = nlohmann::json::array();
    tap(400, kSquishingButton.first, kSquishingButton.second);
    std::ofstream(scratch / "squeeze.json") << script.dump();

    auto shoot = [&](const std::string& name, const std::string& input, int frames) {
        const fs::path data = scratch / ("data-" + name);
        PastTheTutorial(data);
        const fs::path png = scratch / (name + ".png");
        const std::string in = input.empty() ? "" : " --input " + (scratch / input).string();
        const Result r = RunPet(scratch, "--open context:Mood" + in + " --screenshot " + png.string() +
                                             " --frames " + std::to_string(frames) + " --data-dir " + data.string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    const auto at = [](const std::shared_ptr<engine::Texture2D>& image, int x, int y) {
        return image->GetPixel(x, image->Height() - 1 - y);
    };
    const auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
    };
    const auto first = shoot("first", "", 360);
    const auto back = shoot("back", "gauges.json", 700);
    const auto squeeze = shoot("squeeze", "squeeze.json", 560);
    ASSERT_TRUE(first && back && squeeze);
    // The room behind the controls, left of the banner.
    const engine::Color room = at(first, 8, 300);
    const auto covered = [&](const std::shared_ptr<engine::Texture2D>& image, int x, int y) {
        return !near(at(image, x, y), room);
    };
    const auto white = [&](const std::shared_ptr<engine::Texture2D>& image, int x, int y) {
        return near(at(image, x, y), Palette::Surface);
    };
    // Just above a resting gauge's plate: covered only by an enlarged one.
    const int overTop = kMoodGauge.second - 37;
    EXPECT_FALSE(covered(first, kMoodGauge.first, overTop)) << "no gauge is enlarged before a switch";
    EXPECT_TRUE(covered(back, kMoodGauge.first, overTop)) << "back in mood, its gauge is enlarged";
    EXPECT_FALSE(covered(back, kSatietyGauge.first, overTop)) << "and the satiety one is small again";
    EXPECT_TRUE(covered(first, kSatietyGauge.first, kSatietyGauge.second)) << "the gauges show";
    EXPECT_TRUE(covered(first, 503, 540)) << "the right arrow is in";
    EXPECT_TRUE(white(first, 67, 130)) << "the mini-games button";
    EXPECT_TRUE(covered(first, kSquishingButton.first, kSquishingButton.second)) << "the squeezing button";

    EXPECT_FALSE(covered(squeeze, 67, 130)) << "the squeezing screen replaced the mood screen";
    EXPECT_FALSE(covered(squeeze, 503, 540)) << "and the arrows went";
    EXPECT_FALSE(covered(squeeze, kSquishingButton.first, kSquishingButton.second));
    // The gold of the coin: right of the header on the pet tab, centred over the squeezing screen.
    auto coinX = [&](const std::shared_ptr<engine::Texture2D>& image) {
        double sum = 0;
        int count = 0;
        for (int y = 10; y < 75; ++y)
            for (int x = 200; x < image->Width(); ++x) {
                const engine::Color c = at(image, x, y);
                if (c.r > 0.85f && c.g > 0.55f && c.g < 0.88f && c.b < 0.4f) {
                    sum += x;
                    ++count;
                }
            }
        return count > 150 ? sum / count : -1.0;
    };
    EXPECT_GT(coinX(first), 440);
    EXPECT_GT(coinX(squeeze), 280);
    EXPECT_LT(coinX(squeeze), 360);
    EXPECT_TRUE(white(squeeze, 492, 18)) << "the close button's plate on the right";
    EXPECT_LT(at(squeeze, 492, 41).Grayscale(), 0.6f) << "with its cross";
}

// A save whose tutorials are done and whose pet is hungry but happy: the food bubble floats by the pet's
// head, a white round plate with a food on it, where a new game shows the bare scene.
TEST(PetBinaryTest, AHungryPetInTheMoodContextHasTheFoodBubbleBesideIt) {
    const fs::path scratch = Scratch("bubble");
    const fs::path data = scratch / "data";
    auto shoot = [&](const std::string& name) {
        const fs::path png = scratch / (name + ".png");
        const Result r = RunPet(scratch, "--open context:Mood --screenshot " + png.string() + " --frames 150 --data-dir " +
                                             data.string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    const auto fresh = shoot("fresh");
    ASSERT_TRUE(fresh);
    {
        auto kv = engine::KeyValueStore::Open(data / "pet.db");
        for (const char* step : {"MoodContext", "SatietyContext", "HygieneContext", "EnergyContext", "Squishing",
                                 "Feeding", "FridgeOpening", "GardenOpening", "SubstanceChoosing", "Melting",
                                 "Cleaning", "Sleeping", "TimeSkip", "Washing", "RewardsOpening",
                                 "CustomizationScreen", "MiniGameScreenOpening", "MiniGameScreenClosing",
                                 "MiniGameScreenShownAfterGameOpening", "MiniGameOpening", "RecordAndSpeech",
                                 "GardenTutorial"})
            kv.SetInt(std::string("TUTORIAL/") + step, 1);
        // The first run reached level 1; its rewards were given then, so no presenter covers the context.
        kv.SetInt("LEVELS_REWARDS/LAST_FREE_APPLIED_LVL", 1);
        kv.SetInt("DAILY_REWARD/REWARD_TAKEN", 1);  // nor the daily reward
        kv.SetInt("LEVELS_REWARDS/LAST_PREMIUM_APPLIED_LVL", 1);
        auto needs = nlohmann::json::parse(kv.GetString("savedKeys/Properties"));
        const std::map<std::string, float> levels{{"MoodProperty", 0.8f}, {"SatietyProperty", 0.2f},
                                                  {"CleaningProperty", 0.9f}, {"EnergyProperty", 0.9f},
                                                  {"WashingProperty", 0.9f}};
        for (auto& need : needs["Item"]["$values"]) need["level"]["Value"] = levels.at(need["$type"]);
        kv.SetString("savedKeys/Properties", needs.dump());
        ASSERT_TRUE(kv.Save());
    }
    const auto hungry = shoot("hungry");
    ASSERT_TRUE(hungry);
    const int w = hungry->Width(), h = hungry->Height();
    // The plate's middle, in the window's terms (540 x 960 from the top left).
    const auto at = [w, h](const std::shared_ptr<engine::Texture2D>& image, float x, float y) {
        return image->GetPixel(static_cast<int>(x / 540 * static_cast<float>(w)),
                               h - 1 - static_cast<int>(y / 960 * static_cast<float>(h)));
    };
    const auto white = [](engine::Color c) { return c.r > 0.93f && c.g > 0.93f && c.b > 0.93f; };
    constexpr float cx = 445, cy = 475;
    for (const auto& [dx, dy] : {std::pair{0.0f, -50.0f}, std::pair{48.0f, 0.0f}, std::pair{-48.0f, 10.0f}}) {
        EXPECT_TRUE(white(at(hungry, cx + dx, cy + dy))) << "the plate at " << dx << ", " << dy;
        EXPECT_FALSE(white(at(fresh, cx + dx, cy + dy))) << "no plate in a new game at " << dx << ", " << dy;
    }
    int food = 0;
    for (float y = cy - 30; y < cy + 30; ++y)
        for (float x = cx - 30; x < cx + 30; ++x) {
            const engine::Color c = at(hungry, x, y);
            food += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.2f;
        }
    EXPECT_GT(food, 300) << "a food's colours on the white plate";
}

bool NearColour(engine::Color a, engine::Color b, float tolerance = 0.08f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

// The pixels of a screenshot's box (x and y from the top-left) that `match` accepts.
template <class Match>
int CountPixels(const std::shared_ptr<engine::Texture2D>& shot, int x0, int y0, int x1, int y1, Match match) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += match(shot->GetPixel(x, shot->Height() - 1 - y));
    return n;
}

// A save with a ripe, a dead and a growing plant: the garden shows the ripe one's tick, the dead one's grey
// and the energy bar; a tap on the ripe pot harvests it onto the reward presenter's card.
TEST(PetBinaryTest, TheGardenShowsItsPotsAsSavedAndAHarvestLandsOnThePresenter) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("garden");
    std::ofstream(scratch / "harvest.json") << R"([
        {"frame": 110, "finger": 0, "phase": "down", "x": 85, "y": 385, "after": "open"},
        {"frame": 112, "finger": 0, "phase": "up", "x": 85, "y": 385, "after": "open"}])";
    auto run = [&](const std::string& name, const std::string& input) {
        fs::create_directories(scratch / name);
        {
            auto seeded = engine::KeyValueStore::Open(scratch / name / "pet.db");
            const engine::SystemClock clock;
            const engine::DateTime now = engine::DateTime::UtcNow(clock);
            auto pot = [&](Game::MiniGames::Garden::Memento::PlantStateType type, double startHours) {
                Game::MiniGames::Garden::Memento::DefaultPlantMemento memento;
                memento.state = {type, now.AddSeconds(startHours * 3600), now.AddSeconds((startHours + 24) * 3600),
                                 false, true};
                return memento.ToJson(clock);
            };
            using Game::MiniGames::Garden::Memento::PlantStateType;
            seeded.SetString("GARDEN/0", pot(PlantStateType::GrowthState, -25));
            seeded.SetString("GARDEN/1", pot(PlantStateType::GrowthState, -30));
            seeded.SetString("GARDEN/2", pot(PlantStateType::SproutState, -1));
            seeded.SetString("GARDEN/__dic_keys__", ",0,1,2");
            seeded.SetInt("USER_ENERGY", 17);
            EXPECT_TRUE(seeded.Save());
        }
        const Result r = RunPet(scratch, "--open garden --seed 4 --screenshot " + (scratch / (name + ".png")).string() +
                                             " --frames 240 " + input + " --data-dir " + (scratch / name).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile((scratch / (name + ".png")).string());
    };

    const auto garden = run("shown", "");
    ASSERT_TRUE(garden);
    EXPECT_GT(CountPixels(garden, 60, 238, 110, 282, [](engine::Color c) { return c.g > 0.6f && c.r < 0.45f && c.b < 0.4f; }),
              200)
        << "the ripe pot's green tick";
    EXPECT_GT(CountPixels(garden, 175, 375, 240, 420, [](engine::Color c) {
                  return std::fabs(c.r - c.g) < 0.06f && std::fabs(c.g - c.b) < 0.06f && c.r < 0.5f;
              }),
              1000)
        << "the dead pot's grey";
    EXPECT_GT(CountPixels(garden, 210, 140, 350, 160, [&](engine::Color c) { return NearColour(c, Palette::NeedEnergy); }), 1000)
        << "17 of 20 on the energy bar";

    const auto harvested = run("harvested", "--input " + (scratch / "harvest.json").string());
    ASSERT_TRUE(harvested);
    EXPECT_TRUE(NearColour(harvested->GetPixel(160, harvested->Height() - 1 - 680), Palette::Accent))
        << "the presenter's take button";
}

// The stair game under a finger that rests from the start: the ball in the pet's sky-blue body colour, the
// stairs in the first palette entry's pink, a yellow star on a stair that slid in, and the far end lost in
// the peach fog.
TEST(PetBinaryTest, TheStairGameShowsTheBallInThePetsColourOnPinkStairsWithAStarIntoTheFog) {
    const fs::path scratch = Scratch("stairs");
    const fs::path png = scratch / "stairs.png";
    const Result r =
        RunPet(scratch, "--open game:DuzevIdarav --seed 5 --input " PET_ASSETS_DIR
                        "/../minigames/stair/testdata/start.json --screenshot " +
                            png.string() + " --frames 700 --data-dir " + (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    auto image = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(image);
    int ball = 0, stairs = 0, star = 0;
    for (int y = 0; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x) {
            const engine::Color c = image->GetPixel(x, y);
            ball += c.b > c.r + 0.12f && c.g > c.r;
            stairs += c.r > 0.88f && c.g > 0.55f && c.g < 0.8f && c.b > 0.65f && c.b < 0.9f;
            star += c.r > 0.85f && c.g > 0.7f && c.b < 0.35f;
        }
    EXPECT_GT(ball, 3000) << "the blue ball";
    EXPECT_GT(stairs, 60000) << "pink stairs";
    EXPECT_GT(star, 40) << "a yellow star";
    const engine::Color far = image->GetPixel(image->Width() / 2, image->Height() - 1 - 60);
    EXPECT_NEAR(far.r, 1.0f, 0.04f);
    EXPECT_NEAR(far.g, 0.87f, 0.04f);
    EXPECT_NEAR(far.b, 0.66f, 0.04f) << "the fog's peach";
}

// The snake's opening played by the committed touch script: the tap, the walk into the first box and the
// right swipe. Afterwards the two companions walk right along the box's row, the hint is gone and the
// next box waits in (6, 7); the walk never reaches it, so the picture says so whenever it is taken.
TEST(PetBinaryTest, TheSnakesOpeningScriptEndsWithTwoCompanionsWalkingRight) {
    const fs::path scratch = Scratch("snake");
    const fs::path png = scratch / "snake.png";
    const fs::path script = fs::path(PET_ASSETS_DIR).parent_path() / "minigames" / "snake" / "testdata" / "OpeningRun.json";
    const Result r = RunPet(scratch, "--seed 1 --open game:Snake --input " + script.string() + " --screenshot " +
                                         png.string() + " --frames 700 --data-dir " + (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    auto image = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(image);
    const int h = image->Height();
    const auto at = [&](int x, int yFromTop) { return image->GetPixel(x, h - 1 - yFromTop); };
    // The meadow's two greens are green above all; a companion or the box is not.
    const auto meadow = [](engine::Color c) { return c.g > c.r + 0.15f && c.g > c.b + 0.15f; };
    // Cell (x, 11)'s middle and cell (6, 7)'s, in window pixels of the 540x960 window.
    const auto column = [](int x) { return static_cast<int>(140 + 43.5f * static_cast<float>(x)); };
    // Along the middle of the box's row the two companions and the warm tiles under them cover two or three
    // cells' width wherever they walk (one shrinks and grows again as it wraps round).
    int covered = 0;
    for (int x = column(0) - 20; x <= column(6) + 20; ++x) covered += !meadow(at(x, 360));
    EXPECT_GE(covered, 35) << "companions in the box's row";
    EXPECT_LE(covered, 140) << "two of them";
    EXPECT_FALSE(meadow(at(column(6), 500))) << "the box in (6, 7)";
    EXPECT_TRUE(meadow(at(column(3), 500))) << "the centre cell is empty again";
    const engine::Color hint = at(270, 885);
    EXPECT_LT(hint.r + hint.g + hint.b, 2.7f) << "no hint card";
}

// The music-and-dance game from its opener, seeded: three number targets along the bottom, a falling note,
// the pet dancing behind under the disco ball; a note dragged onto its target fills the bar's first step.
TEST(PetBinaryTest, TheMusicAndDanceBoardShowsItsTargetsANoteAndThePetAndADragScores) {
    const fs::path scratch = Scratch("musicdance");
    {
        std::ofstream drag(scratch / "drag.json");
        drag << R"([
  {"frame": 150, "after": "open", "finger": 0, "phase": "down", "x": 136, "y": 545},
  {"frame": 152, "after": "open", "finger": 0, "phase": "move", "x": 180, "y": 600},
  {"frame": 154, "after": "open", "finger": 0, "phase": "move", "x": 300, "y": 700},
  {"frame": 156, "after": "open", "finger": 0, "phase": "move", "x": 420, "y": 820},
  {"frame": 158, "after": "open", "finger": 0, "phase": "move", "x": 440, "y": 845},
  {"frame": 160, "after": "open", "finger": 0, "phase": "up", "x": 440, "y": 845}
])";
    }
    const auto run = [&](const std::string& name, int frames, const std::string& input) {
        TutorialDone(scratch / name);  // the board spawns its own notes only past the first run's hint
        const Result r = RunPet(scratch, "--open game:MusicAndDance --seed 3 --screenshot " +
                                             (scratch / (name + ".png")).string() + " --frames " + std::to_string(frames) +
                                             " " + input + " --data-dir " + (scratch / name).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile((scratch / (name + ".png")).string());
    };
    const engine::Color white{1, 1, 1, 1}, tile{1, 0.97f, 0.9f, 1}, gold{1, 0.76f, 0.2f, 1};

    const auto board = run("board", 190, "");
    ASSERT_TRUE(board);
    for (int x : {100, 270, 440})
        EXPECT_GT(CountPixels(board, x - 50, 805, x + 50, 885, [&](engine::Color c) { return NearColour(c, white); }), 3000)
            << "a number's white target at " << x;
    EXPECT_GT(CountPixels(board, 80, 520, 190, 630, [&](engine::Color c) { return NearColour(c, tile); }), 1500) << "a note";
    EXPECT_GT(CountPixels(board, 200, 540, 390, 680, [](engine::Color c) { return c.b > 0.7f && c.g > 0.6f && c.r < 0.75f; }), 5000)
        << "the pet dancing";
    EXPECT_EQ(CountPixels(board, 125, 205, 170, 235, [&](engine::Color c) { return NearColour(c, gold); }), 0) << "an empty bar";
    EXPECT_GT(CountPixels(board, 220, 280, 320, 380, [](engine::Color c) {
                  return c.b > 0.45f && c.b >= c.r && std::fabs(c.r - c.g) < 0.08f && c.r > 0.3f;
              }),
              2500)
        << "the disco ball's mirror tiles";
    const auto sparkle = [](engine::Color c) { return c.r > 0.7f && c.g > 0.66f && c.b > 0.55f; };
    for (int x0 : {0, 350})
        EXPECT_GT(CountPixels(board, x0, 250, x0 + 190, 500, sparkle), 60) << "sparkles beside the ball at " << x0;

    // Three seconds in, the second picture fades in over the first for two: half-way, the top of the view is
    // neither the first picture's purple nor yet the second's blue.
    const auto fading = run("fading", 400, "");
    ASSERT_TRUE(fading);
    for (auto [x, y] : {std::pair{270, 20}, std::pair{20, 60}, std::pair{520, 30}}) {
        const int row = board->Height() - 1 - y;
        const engine::Color first = board->GetPixel(x, row), mid = fading->GetPixel(x, row);
        EXPECT_GT(first.r - first.g, 0.07f) << "the first picture at " << x << "," << y;
        EXPECT_LT(mid.r, first.r - 0.03f) << "fading at " << x << "," << y;
        EXPECT_GT(mid.r, 0.07f) << "not yet the second picture at " << x << "," << y;
        EXPECT_LT(mid.g, 0.11f) << "not yet the second picture at " << x << "," << y;
    }

    const auto scored = run("scored", 250, "--input " + (scratch / "drag.json").string());
    ASSERT_TRUE(scored);
    EXPECT_GT(CountPixels(scored, 125, 205, 170, 235, [&](engine::Color c) { return NearColour(c, gold); }), 150)
        << "the bar's first step";
}

// A player at level 3 whose rewards were queued up to level 1: the start presents levels 2 and 3, their coins
// first (350 on the first card), and collecting each card pays them all, the coins rising by 150 + 200.
TEST(PetBinaryTest, TheStartPresentsTheLevelsReachedSinceTheLastAndTheTakesPayThem) {
    const fs::path scratch = Scratch("level-rewards");
    nlohmann::json script = nlohmann::json::array();
    auto tap = [&](int frame, int x, int y) {
        script.push_back({{"frame", frame}, {"finger", 0}, {"phase", "down"}, {"x", x}, {"y", y}});
        script.push_back({{"frame", frame + 2}, {"finger", 0}, {"phase", "up"}, {"x", x}, {"y", y}});
    };
    // Four kinds of reward, so five cards: the coins, a pack of the two foods and one of the two soaps, each
    // collected once its stream or flight is over, then the two games, each in a box to tap open first.
    constexpr int kLastFrame = kFirstLevelRewardTake + 560;
    const int collect[] = {0, 100, 200, 380, 490};
    for (const int at : collect) tap(kFirstLevelRewardTake + at, 270, 680);
    for (const int at : {300, 410}) tap(kFirstLevelRewardTake + at, 270, 235);
    std::ofstream(scratch / "takes.json") << script.dump();
    const std::string balance = "CURRENCY/BALANCE";
    auto run = [&](const std::string& name, const std::string& input, int frames) {
        const fs::path dataDir = scratch / name;
        PastTheTutorial(dataDir);
        {
            auto seeded = engine::KeyValueStore::Open(dataDir / "pet.db");
            seeded.SetInt(balance, 500);
            seeded.SetInt("EXPERIENCE/LEVEL", 3);
            seeded.SetInt("LEVELS_REWARDS/LAST_FREE_APPLIED_LVL", 1);
            seeded.SetInt("LEVELS_REWARDS/LAST_PREMIUM_APPLIED_LVL", 1);
            EXPECT_TRUE(seeded.Save());
        }
        const Result r =
            RunPet(scratch, "--seed 3 --screenshot " + (scratch / (name + ".png")).string() + " --frames " +
                                std::to_string(frames) + " " + input + " --data-dir " + dataDir.string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::KeyValueStore::Open(dataDir / "pet.db");
    };
    const auto waiting = run("waiting", "", kFirstLevelRewardTake);
    ExpectTheCoinCard(scratch / "waiting.png");
    EXPECT_EQ(waiting.GetInt(balance), 500) << "nothing is paid before a take";
    EXPECT_EQ(waiting.GetInt("LEVELS_REWARDS/LAST_FREE_APPLIED_LVL"), 3);
    EXPECT_EQ(waiting.GetInt("LEVELS_REWARDS/LAST_PREMIUM_APPLIED_LVL"), 3);

    const auto taken = run("taken", "--input " + (scratch / "takes.json").string(), kLastFrame);
    EXPECT_EQ(taken.GetInt(balance), 850);
    const auto queue =
        nlohmann::json::parse(taken.GetString("savedKeys/LEVELS_REWARDS/REWARD_CONFIGS_QUEUE"));
    EXPECT_TRUE(queue["Item"]["$values"].empty()) << queue.dump();
}

// The bubble game opened by its opener: seven columns by ten rows of bubbles once the board settles under its
// display, the bar reddened and short after 50 s, and the
// committed drag held on its second bubble: yellow rings on the two drawn, white ones on their two common
// neighbours. Window pixels from the top-left of the 540x960 frame: 60 to a world unit, the camera 1.9 units
// above the board's centre, the board's cells 67.5 pixels wide.
TEST(PetBinaryTest, TheBubbleGameShowsItsBoardAndTheRingsOfADrawing) {
    const fs::path scratch = Scratch("bubbles");
    auto shoot = [&](const std::string& name, const std::string& more) {
        const fs::path png = scratch / (name + ".png");
        const Result r = RunPet(scratch, "--seed 1 --open game:ZuzazuZoziz --screenshot " + png.string() +
                                             " --frames 600 " + more + " --data-dir " + (scratch / name).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    const auto board = shoot("board", "");
    ASSERT_TRUE(board);
    const int h = board->Height();
    auto at = [&](const engine::Texture2D& image, float x, float yFromTop) {
        return image.GetPixel(static_cast<int>(x), h - 1 - static_cast<int>(yFromTop));
    };
    // Cell (c, r) of the board, r = 0 the hidden spawn row; odd rows half a cell right.
    auto centre = [](int c, int r) {
        const float a = 67.5f, rowStep = a * 2 / 1.7320508f * 0.75f;
        return std::pair<float, float>{270 + (0.25f - 3.5f + static_cast<float>(c)) * a + (r % 2 ? a / 2 : 0),
                                       480 + 1.9f * 60 - (0.75f * 2 / 1.7320508f * 11 * 0.5f * a) +
                                           rowStep * static_cast<float>(r)};
    };
    const engine::Color backdrop = at(*board, 270, 930);
    int bubbles = 0;
    for (int r = 1; r <= 10; ++r)
        for (int c = 0; c < 7; ++c) {
            const auto [x, y] = centre(c, r);
            const engine::Color pixel = at(*board, x, y);
            bubbles += std::abs(pixel.r - backdrop.r) + std::abs(pixel.g - backdrop.g) + std::abs(pixel.b - backdrop.b) > 0.25f;
        }
    EXPECT_EQ(bubbles, 70);
    const auto [topX, topY] = centre(3, 0);
    EXPECT_LT(std::abs(at(*board, topX, topY).r - backdrop.r), 0.05f) << "the spawn row stays hidden";

    // Over the board: the coins centred in the header, the exit button, the full green bar.
    using UI::Kit::Style::Palette;
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
    };
    EXPECT_TRUE(near(at(*board, 205, 41), Palette::Surface)) << "the coins' pill left of the middle";
    EXPECT_TRUE(near(at(*board, 400, 41), backdrop)) << "and not at the right";
    EXPECT_TRUE(near(at(*board, 45, 120), Palette::Surface)) << "the exit button";
    EXPECT_TRUE(near(at(*board, 160, 145), Palette::NeedSatiety)) << "the bar";
    EXPECT_TRUE(near(at(*board, 350, 145), Palette::NeedSatiety));

    const auto drawing = shoot("drawing", "--input " + std::string(PET_ASSETS_DIR) + "/../minigames/bubbles/testing/drag-hold.json");
    ASSERT_TRUE(drawing);
    const float ring = 0.9f * 1.02f * 67.5f / 2;
    auto isYellow = [](engine::Color c) { return c.r > 0.85f && c.g > 0.65f && c.b < 0.35f; };
    auto isWhite = [](engine::Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
    for (auto [c, r] : {std::pair{3, 5}, std::pair{4, 5}}) {
        const auto [x, y] = centre(c, r);
        EXPECT_TRUE(isYellow(at(*drawing, x, y - ring))) << "drawn " << c << "," << r;
        EXPECT_FALSE(isYellow(at(*board, x, y - ring)));
    }
    for (auto [c, r] : {std::pair{4, 4}, std::pair{4, 6}}) {
        const auto [x, y] = centre(c, r);
        EXPECT_TRUE(isWhite(at(*drawing, x, y + ring))) << "candidate " << c << "," << r;
    }
    for (auto [c, r] : {std::pair{4, 4}, std::pair{4, 6}}) {
        const auto [x, y] = centre(c, r);
        EXPECT_FALSE(isWhite(at(*board, x, y + ring))) << "no ring before the drawing";
    }

    // 50 s later without a touch: the bar red and short, the rest of its track empty.
    const fs::path late = scratch / "late.png";
    const Result r = RunPet(scratch, "--seed 1 --open game:ZuzazuZoziz --screenshot " + late.string() +
                                         " --frames 3300 --data-dir " + (scratch / "late").string());
    ASSERT_EQ(r.code, 0) << r.output;
    const auto waited = engine::Texture2D::LoadFromFile(late.string());
    ASSERT_TRUE(waited);
    EXPECT_TRUE(near(at(*waited, 160, 145), Palette::Danger)) << "red";
    EXPECT_FALSE(near(at(*waited, 300, 145), Palette::Danger)) << "short";
    EXPECT_FALSE(near(at(*waited, 300, 145), Palette::NeedSatiety));
}

TEST(PetBinaryTest, ASwipeAcrossTheFirstFruitSplitsItIntoFleshyHalvesUnderTheTrail) {
    const fs::path scratch = Scratch("slicing");
    const fs::path png = scratch / "cut.png";
    const std::string script = PET_ASSETS_DIR "/../minigames/slicing/testing/SwipeTheFirstFruit.json";
    const Result r = RunPet(scratch, "--seed 1 --open game:ZuvurOvezu --input " + script + " --screenshot " + png.string() +
                                         " --frames 445 --data-dir " + (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    const auto shot = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(shot);
    const int h = shot->Height();
    const auto at = [&](int x, int y) { return shot->GetPixel(x, h - 1 - y); };
    // The script cut the slowed watermelon (the first throw is hinted) left to right where it hung, then went
    // on down to the right; the halves part across the cut, near y 375 by then.
    auto flesh = [&](int fromY, int toY) {
        int n = 0;
        for (int y = fromY; y < toY; y += 2)
            for (int x = 170; x < 370; x += 2) {
                const engine::Color c = at(x, y);
                n += c.r > 0.8f && c.g < 0.55f && c.b < 0.6f && c.r - c.g > 0.35f;
            }
        return n;
    };
    EXPECT_GT(flesh(250, 372), 400) << "red flesh above the cut";
    EXPECT_GT(flesh(378, 500), 400) << "and below it";
    int trail = 0;
    for (int y = 390; y < 500; ++y)
        for (int x = 440; x < 520; ++x) {
            const engine::Color c = at(x, y);
            trail += c.r > 0.85f && c.g > 0.8f && c.b > 0.65f;
        }
    EXPECT_GT(trail, 40) << "the trail where the finger went on";
}


TEST(PetBinaryTest, TheSlicingDisplayShowsCentredCoinsTheScoreFullBarsAndTheExitButton) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("slicing-hud");
    const fs::path png = scratch / "hud.png";
    const Result r = RunPet(scratch, "--seed 1 --open game:ZuvurOvezu --screenshot " + png.string() + " --frames 300 --data-dir " +
                                         (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    const auto shot = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(shot);
    const int h = shot->Height();
    const auto at = [&](int x, int y) { return shot->GetPixel(x, h - 1 - y); };
    const auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 0.08f && std::fabs(a.g - b.g) < 0.08f && std::fabs(a.b - b.b) < 0.08f;
    };
    // The coin panel is a white pill across the header's middle.
    EXPECT_TRUE(near(at(205, 40), Palette::Surface));
    EXPECT_TRUE(near(at(270, 28), Palette::Surface));
    for (int x : {55, 110, 165}) EXPECT_TRUE(near(at(x, 135), Palette::Danger)) << "a full hit-point bar at " << x;
    int white = 0;
    for (int y = 115; y < 155; ++y)
        for (int x = 250; x < 290; ++x) white += near(at(x, y), Palette::OnAccent);
    EXPECT_GT(white, 40) << "the score's 0";
    EXPECT_TRUE(near(at(472, 112), Palette::Surface) || near(at(450, 135), Palette::Surface)) << "the exit button";
}

TEST(PetBinaryTest, TheFirstThrowGetsTheHandHintInSlowMotion) {
    const fs::path scratch = Scratch("slicing-hint");
    const std::string script = PET_ASSETS_DIR "/../minigames/slicing/testing/TapTheIntro.json";
    auto shoot = [&](int frames) {
        const fs::path png = scratch / ("hint" + std::to_string(frames) + ".png");
        const Result r = RunPet(scratch, "--seed 1 --open game:ZuvurOvezu --input " + script + " --screenshot " + png.string() +
                                             " --frames " + std::to_string(frames) + " --data-dir " +
                                             (scratch / ("data" + std::to_string(frames))).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    const auto first = shoot(440), later = shoot(470);
    ASSERT_TRUE(first && later);
    const int h = first->Height();
    // The watermelon's green pixels: where they are, and how many.
    auto melon = [h](const std::shared_ptr<engine::Texture2D>& shot, float& centreY) {
        int n = 0;
        float sumY = 0;
        for (int y = 180; y < 460; y += 2)
            for (int x = 160; x < 380; x += 2) {
                const engine::Color c = shot->GetPixel(x, h - 1 - y);
                if (c.g > c.r + 0.2f && c.g > c.b + 0.2f) ++n, sumY += static_cast<float>(y);
            }
        centreY = n ? sumY / static_cast<float>(n) : 0;
        return n;
    };
    float y1 = 0, y2 = 0;
    ASSERT_GT(melon(first, y1), 300);
    ASSERT_GT(melon(later, y2), 300);
    EXPECT_LT(std::fabs(y1 - y2), 6) << "half a second later the melon has hardly moved: the scene is slowed";
    int hand = 0;
    for (int y = 260; y < 460; ++y)
        for (int x = 230; x < 400; ++x) {
            const engine::Color c = first->GetPixel(x, h - 1 - y);
            hand += c.r > 0.9f && c.g > 0.6f && c.g < 0.88f && c.b < 0.35f;
        }
    EXPECT_GT(hand, 150) << "the yellow hand beside the melon";
}

// "--open preview:cat_hat": the close-up scene replaces the home scene, and the ears stand on the pet's head
// before the player owns them.
TEST(PetBinaryTest, ThePreviewShowsTheTriedOnHatAboveThePetsHeadInASceneOfItsOwn) {
    const fs::path scratch = Scratch("preview");
    const fs::path png = scratch / "face.png";
    const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 240 --open preview:cat_hat --data-dir " +
                                         (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    auto image = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(image);
    const int w = image->Width(), h = image->Height();
    // Rows counted from the top of the picture.
    auto pixel = [&](int x, int fromTop) { return image->GetPixel(x, h - 1 - fromTop); };
    const engine::Color backdrop = pixel(w / 12, h / 2);
    EXPECT_GT(backdrop.b, backdrop.g + 0.03f) << "the lavender close-up, not the home scene's green room";
    int hat = 0;
    for (int y = h * 30 / 100; y < h * 42 / 100; ++y)
        for (int x = w / 4; x < w * 7 / 10; ++x) {
            const engine::Color c = pixel(x, y);
            hat += std::abs(c.r - backdrop.r) + std::abs(c.g - backdrop.g) + std::abs(c.b - backdrop.b) > 0.2f;
        }
    EXPECT_GT(hat, 1500) << "the ears over the head";
    const engine::Color face = pixel(w / 2, h * 55 / 100);
    EXPECT_GT(face.b, face.r + 0.2f) << "the blue pet under them";
}

// The rating prompt over the home scene: five lit stars and the rate button pressable, as first shown.
TEST(PetBinaryTest, TheRatingPromptOpensWithFiveLitStarsAndItsButtonOn) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("rate-us");
    const fs::path png = scratch / "rate.png";
    const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 400 --open rate-us --data-dir " +
                                         (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    const auto shot = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(shot);
    // Rows count from the bottom: the stars' row sits 525 px from the top of the 960 px window.
    for (int x : {125, 197, 269, 341, 413}) {
        const engine::Color star = shot->GetPixel(x, 960 - 530);
        EXPECT_GT(star.r, 0.85f) << x;
        EXPECT_GT(star.g, 0.65f) << x;
        EXPECT_LT(star.b, 0.4f) << "a lit, gold star at " << x;
    }
    const engine::Color button = shot->GetPixel(170, 960 - 642);
    EXPECT_NEAR(button.r, Palette::Accent.r, 0.05f);
    EXPECT_NEAR(button.g, Palette::Accent.g, 0.05f);
    EXPECT_NEAR(button.b, Palette::Accent.b, 0.05f) << "the rate button at full strength";
}

// A configuration document from a loopback service asks for the promotion modal; its picture (red over
// blue, twice as wide as high) comes from the same host and covers the square frame under the title.
TEST(PetBinaryTest, ThePromotionModalShowsTheConfiguredPictureUnderItsTitle) {
    const fs::path scratch = Scratch("cross-promo");
    std::ifstream bundled(std::string(PET_ASSETS_DIR) + "/config/BundledRemoteConfig.json");
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(bundled);
    engine::ImageData picture{8, 4, {}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            picture.pixels.insert(picture.pixels.end(), {static_cast<std::uint8_t>(y < 2 ? 230 : 20), 20,
                                                         static_cast<std::uint8_t>(y < 2 ? 20 : 230), 255});
    Testing::LoopbackFileServer server;
    const std::string address = server.Address();
    {
        auto& parameters = document["remote_config"]["parameters"];
        parameters.push_back({{"id", 9001},
                              {"key", "crossPromoPopupData"},
                              {"description", "the promotion"},
                              {"value",
                               {{"showTitleAtTop", true},
                                {"CrossPromoData",
                                 {{"Title", "Bunny Farm"},
                                  {"PromoUrl", "https://promo.example/farm"},
                                  {"ImageUrl", address + "/farm.png"}}}}}});
        for (auto& parameter : parameters) parameter["conditions"] = nlohmann::ordered_json::array();
        document["remote_config"]["conditions"] = nlohmann::ordered_json::array();
        document["experiments"] = nlohmann::ordered_json::array();
    }
    server.Serve("/api/v1.0/config", {document.dump(), "application/json"});
    server.Serve("/farm.png", {engine::ImageCodec::EncodePng(picture), "image/png"});
    fs::create_directories(scratch / "data");
    std::ofstream(scratch / "data" / "settings.json")
        << nlohmann::ordered_json{{"varnothAddress", server.Address()}, {"audioDevice", "null"}}.dump();
    const fs::path png = scratch / "modal.png";
    const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 400 --open cross-promo-modal --data-dir " +
                                         (scratch / "data").string());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(server.Requests("/farm.png"), 1) << r.output;
    const auto shot = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(shot);
    const engine::Color top = shot->GetPixel(270, 960 - 330), bottom = shot->GetPixel(270, 960 - 570);
    EXPECT_GT(top.r, 0.75f);
    EXPECT_LT(top.b, 0.25f) << "the picture's red half above";
    EXPECT_GT(bottom.b, 0.75f);
    EXPECT_LT(bottom.r, 0.25f) << "its blue half below";
    const engine::Color title = shot->GetPixel(270, 960 - 215);
    EXPECT_GT(title.r + title.g + title.b, 0.0f);
    const engine::Color card = shot->GetPixel(60, 960 - 450);
    EXPECT_GT(card.r, 0.95f);
    EXPECT_GT(card.b, 0.95f) << "the card's white edge beside the picture";
}

// The stand-in adverts a developer opens: the interstitial's card with its whole-second countdown over a
// dark backdrop, and the countdown alert that announces one with its coins. Points are from the top-left.
TEST(PetBinaryTest, OpenedAdvertsShowTheStandInCardAndTheCountdownAlert) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("adverts");
    const auto near = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) < 0.08f && std::fabs(a.g - b.g) < 0.08f && std::fabs(a.b - b.b) < 0.08f;
    };
    const auto shoot = [&](const std::string& open, int frames) {
        const fs::path png = scratch / (open.substr(open.find(':') + 1) + ".png");
        const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames " + std::to_string(frames) +
                                             " --open " + open + " --data-dir " + (scratch / ("data-" + open)).string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    // Pixels of a colour in a box, from the top-left.
    const auto count = [&](const std::shared_ptr<engine::Texture2D>& image, int x0, int y0, int x1, int y1,
                           engine::Color colour) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) n += near(image->GetPixel(x, image->Height() - 1 - y), colour);
        return n;
    };

    const auto advert = shoot("ad:interstitial", 250);
    ASSERT_TRUE(advert);
    EXPECT_TRUE(near(advert->GetPixel(4, advert->Height() - 5), Palette::Night)) << "the backdrop covers the game";
    EXPECT_TRUE(near(advert->GetPixel(90, advert->Height() - 1 - 650), Palette::Surface)) << "the card";
    EXPECT_GT(count(advert, 200, 440, 340, 600, Palette::Accent), 200) << "the countdown digit";

    const auto alert = shoot("pre-inter-alert", 200);
    ASSERT_TRUE(alert);
    EXPECT_GT(count(alert, 200, 470, 340, 570, Palette::AccentDeep), 100) << "the countdown";
    EXPECT_GT(count(alert, 250, 595, 340, 645, Palette::CoinGoldDeep), 40) << "the coins it will pay";
}

// The level and task screens as --open shows them, on chosen pixels (window pixels from the top left):
// each screen's own card and its colours, and the offline offer over a save left five hours ago with 60
// points of level 3, whose bar shows the owned part.
TEST(PetBinaryTest, TheLevelAndTaskScreensShowTheirCards) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("progression-screens");
    const TutorialSkipped skipped;
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
    };
    const fs::path away = scratch / "data-offline-xp";
    ASSERT_EQ(RunPet(scratch, "--headless --frames 60 --data-dir " + away.string()).code, 0);
    {
        auto kv = engine::KeyValueStore::Open(away / "pet.db");
        const engine::SystemClock clock;
        kv.SetString("LAST_APPLICATION_QUIT",
                     std::to_string(engine::DateTime::FromUnixMs(SystemNowMs() - 5 * 3'600'000).ToBinary(clock)));
        kv.SetInt("EXPERIENCE/LEVEL", 3);
        kv.SetFloat("EXPERIENCE/XP", 60);
        ASSERT_TRUE(kv.Save());
    }
    struct Point {
        int x, y;
        engine::Color color;
        const char* what;
    };
    struct Case {
        const char* open;
        std::vector<Point> points;
    };
    const std::vector<Case> cases{
        {"level-up",
         {{100, 300, Palette::Surface, "the card"},
          {180, 662, Palette::Accent, "the rewards button"},
          {20, 900, Palette::Surface, "nothing of the card near the corner"}}},
        {"tab:Tasks",
         {{60, 120, Palette::Surface, "the level card"},
          {365, 220, Palette::Surface, "the rewards preview"},
          {20, 640, Palette::Page, "the page"}}},
        {"level:3",
         {{270, 60, Palette::Page, "the page above the title"},
          {95, 300, Palette::Surface, "the first reward card"}}},
        {"offline-xp", {{100, 420, Palette::Surface, "the card"}, {200, 515, Palette::Fill, "the level owned"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        std::string name = c.open;
        std::replace(name.begin(), name.end(), ':', '-');
        const fs::path png = scratch / (name + ".png");
        const fs::path data = c.open == std::string("offline-xp") ? away : scratch / ("data-" + name);
        const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 300 --open " + c.open +
                                             " --data-dir " + data.string());
        ASSERT_EQ(r.code, 0) << r.output;
        const auto shot = engine::Texture2D::LoadFromFile(png.string());
        ASSERT_TRUE(shot);
        const int h = shot->Height();
        for (const Point& p : c.points) {
            const engine::Color at = shot->GetPixel(p.x, h - 1 - p.y);
            if (std::string(p.what).rfind("nothing", 0) == 0)
                EXPECT_FALSE(near(at, p.color)) << p.what;
            else
                EXPECT_TRUE(near(at, p.color)) << p.what << ": " << at.r << " " << at.g << " " << at.b;
        }
    }

    // The level-up screen's button hands over to the reward presenter: its golden plate over the card.
    const fs::path script = scratch / "get-rewards.json";
    std::ofstream(script) << R"([{"frame": 60, "after": "open", "finger": 0, "phase": "down", "x": 270, "y": 662},
                                 {"frame": 61, "after": "open", "finger": 0, "phase": "up", "x": 270, "y": 662}])";
    const fs::path png = scratch / "get-rewards.png";
    skipped.Into(scratch / "data-get-rewards");
    const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 400 --open level-up --input " +
                                         script.string() + " --data-dir " + (scratch / "data-get-rewards").string());
    ASSERT_EQ(r.code, 0) << r.output;
    const auto shot = engine::Texture2D::LoadFromFile(png.string());
    ASSERT_TRUE(shot);
    const engine::Color plate = shot->GetPixel(270, shot->Height() - 1 - 180);
    EXPECT_TRUE(plate.r > 0.9f && plate.g > 0.6f && plate.b < 0.5f) << plate.r << " " << plate.g << " " << plate.b;
}

// A save whose first task is done: on the tasks tab its card offers the claim, and a tap on it hands the
// task's experience to the reward presenter, whose golden plate comes over the tab.
TEST(PetBinaryTest, ClaimingAFinishedTaskOnTheTasksTabBringsThePresenter) {
    const fs::path scratch = Scratch("task-claim");
    const fs::path data = scratch / "data";
    ASSERT_EQ(RunPet(scratch, "--headless --frames 60 --seed 3 --data-dir " + data.string()).code, 0);
    {
        auto kv = engine::KeyValueStore::Open(data / "pet.db");
        const std::string key = "savedKeys/GAME_TASKS_SERVICE/TASKS";
        auto saved = nlohmann::json::parse(kv.GetString(key, "{}"), nullptr, false);
        ASSERT_TRUE(saved.contains("Item")) << "the first run saved its task set";
        saved["Item"]["$values"][0]["IsCompleted"] = true;
        kv.SetString(key, saved.dump());
        kv.SetString("DAILY_REWARD/LAST_TIME", std::to_string(SystemNowMs()));
        kv.SetInt("DAILY_REWARD/REWARD_TAKEN", 1);
        // Nothing else to present at the start: the first level's rewards are paid.
        kv.SetInt("LEVELS_REWARDS/LAST_FREE_APPLIED_LVL", 1);
        kv.SetInt("LEVELS_REWARDS/LAST_PREMIUM_APPLIED_LVL", 1);
        ASSERT_TRUE(kv.Save());
    }
    const auto shoot = [&](const std::string& name, int frames, const std::string& input) {
        const fs::path png = scratch / (name + ".png");
        const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames " + std::to_string(frames) +
                                             " --seed 3 --open tab:Tasks " + input + " --data-dir " + data.string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    const fs::path script = scratch / "claim.json";
    std::ofstream(script) << R"([{"frame": 60, "after": "open", "finger": 0, "phase": "down", "x": 437, "y": 305},
                                 {"frame": 61, "after": "open", "finger": 0, "phase": "up", "x": 437, "y": 305}])";
    const auto claimed = shoot("claimed", 400, "--input " + script.string());
    ASSERT_TRUE(claimed);
    const engine::Color plate = claimed->GetPixel(270, claimed->Height() - 1 - 180);
    EXPECT_TRUE(plate.r > 0.9f && plate.g > 0.6f && plate.b < 0.5f) << plate.r << " " << plate.g << " " << plate.b;
    const auto rewarded = nlohmann::json::parse(
        engine::KeyValueStore::Open(data / "pet.db").GetString("savedKeys/GAME_TASKS_SERVICE/TASKS_REWARDED", "{}"),
        nullptr, false);
    ASSERT_TRUE(rewarded.contains("Item"));
    EXPECT_EQ(rewarded["Item"]["$values"], nlohmann::json::array({true, false, false})) << "the first task claimed";
}

// The gift screens through --open, on a save at day 3 of the daily reward (taken, for every screen but
// the daily reward's own) with the first level's rewards paid, so no start screen comes between.
TEST(PetBinaryTest, TheGiftScreensShowTheirOwnColoursOverTheGame) {
    using UI::Kit::Style::Palette;
    const fs::path scratch = Scratch("gifts");
    auto shoot = [&](const std::string& name, const std::string& open, bool dayTaken) {
        const fs::path data = scratch / ("data-" + name);
        TutorialDone(data);
        {
            auto kv = engine::KeyValueStore::Open(data / "pet.db");
            kv.SetString("DAILY_REWARD/LAST_TIME", std::to_string(SystemNowMs() - 3600 * 1000));
            kv.SetInt("DAILY_REWARD/LAST_DAY_INDEX", 2);
            kv.SetInt("DAILY_REWARD/REWARD_TAKEN", dayTaken ? 1 : 0);
            kv.SetInt("LEVELS_REWARDS/LAST_FREE_APPLIED_LVL", 1);
            kv.SetInt("LEVELS_REWARDS/LAST_PREMIUM_APPLIED_LVL", 1);
            kv.SetInt("APP_SESSION/NUMBER", 1);  // this start is the second: the first shows the pet first
            kv.Save();
        }
        const fs::path png = scratch / (name + ".png");
        const Result r = RunPet(scratch, "--screenshot " + png.string() + " --frames 400 " + open + " --data-dir " + data.string());
        EXPECT_EQ(r.code, 0) << r.output;
        return engine::Texture2D::LoadFromFile(png.string());
    };
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
    };
    struct Pixel {
        int x, y;  // from the top left of the 540x960 window
        engine::Color expected;
        const char* what;
    };
    struct Case {
        const char* name;
        const char* open;
        bool dayTaken;
        std::vector<Pixel> pixels;
    };
    const std::vector<Case> cases{
        {"wheel", "--open fortune-wheel", true,
         {{45, 490, Palette::AccentDeep, "the wheel's rim"},
          {257, 411, Palette::Surface, "the first slot, under the pointer"},
          {283, 411, Palette::BadgeWarm, "the second slot"},
          {20, 900, Palette::Page, "the page"}}},
        {"daily", "", false,
         {{300, 210, Palette::BadgeWarm, "day 3, today's"},
          {175, 210, Palette::Well, "day 2"},
          {20, 900, Palette::Page, "the page"}}},
        {"side-present", "--open side-present", true,
         {{41, 401, Palette::Accent, "the present's ring"}, {270, 945, Palette::Surface, "the tab bar"}}},
        {"rewards", "--open rewards", true,
         {{160, 205, Palette::Accent, "the first set's tab, chosen"},
          {380, 205, Palette::Track, "the second set's tab"},
          {12, 400, Palette::Surface, "the days' card"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shot = shoot(c.name, c.open, c.dayTaken);
        ASSERT_TRUE(shot);
        for (const Pixel& p : c.pixels) {
            const engine::Color got = shot->GetPixel(p.x, shot->Height() - 1 - p.y);
            EXPECT_TRUE(near(got, p.expected)) << p.what << " at " << p.x << "," << p.y << ": " << got.r << " " << got.g
                                               << " " << got.b;
        }
    }
}

}  // namespace
}  // namespace app
