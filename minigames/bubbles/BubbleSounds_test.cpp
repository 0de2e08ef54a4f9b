/*
 * Checks the sounds and reports against a test board and, separately, the pooling against real
 * audio sources. The first two tests attach recording doubles to the board's level through a
 * container and compare what was recorded with the board's own counts. The last test builds the
 * audio manager directly and lets the app's time pass so that the clips end.
 */
#include "minigames/bubbles/BubbleSounds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "minigames/bubbles/testing/BubbleTestBoard.h"

namespace Game::MiniGames::ZuzazuZoziz {
namespace {

using Testing::BubbleTestBoard;

// Keeps the requested types in order, so a test can check both how many there were and which came
// first or last.
class RecordingAudio final : public IZuzazuZozizAudioManager {
public:
    void PlayAudio(ZuzazuZozizAudioType type) override { played.push_back(type); }
    std::vector<ZuzazuZozizAudioType> played;
};

// Flattens each event to one string, so a whole run can be compared as a list.
class RecordingAnalytics final : public ::Services::Analytics::IAnalyticsService {
public:
    engine::Task<> Bootstrap() override { co_return; }
    void TrackEvent(std::string category, std::string action, nlohmann::ordered_json parameters,
                    nlohmann::ordered_json) override {
        // A match of three becomes zuzazu_zoziz/match {"slots_match":"3"}, while a swap, which has
        // no parameters, is just zuzazu_zoziz/swap.
        events.push_back(category + "/" + action + (parameters.is_null() ? "" : " " + parameters.dump()));
    }
    void SetUserProperty(std::string, nlohmann::ordered_json) override {}
    engine::Task<std::optional<std::string>> GetAnalyticsAppInstanceID() override { co_return std::nullopt; }
    std::vector<std::string> events;
};

// The level's listeners made as the scene makes them.
struct Listeners {
    explicit Listeners(BubbleTestBoard& board) : container(std::make_shared<engine::Container>()) {
        // The board keeps ownership of the level, so a test must declare the board before the
        // listeners.
        container->Bind<Level>().FromWeak(std::weak_ptr<Level>(board.level));
        container->Bind<IZuzazuZozizAudioManager>().FromInstance(std::static_pointer_cast<IZuzazuZozizAudioManager>(audio));
        container->Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        container->Bind<GameSoundsManager>().AsSingle().NonLazy();
        container->Bind<ZuzazuZozizAnalyticsManager>().AsSingle().NonLazy();
        // Needed before the level starts, since events raised earlier would not be recorded.
        container->Start();
    }
    // Locals are destroyed in reverse order, so this runs while the board and its level still
    // exist.
    ~Listeners() { container->Dispose(); }
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<engine::Container> container;
};

TEST(BubbleSoundsTest, EveryFallingStepPatsEverySwapSwishesAndEveryBurstPops) {
    BubbleTestBoard board(3, 3);
    Listeners listeners(board);
    // Comes after the listeners are attached, so that the very first filling step is heard.
    board.level->Initialize();
    ASSERT_FALSE(listeners.audio->played.empty());
    EXPECT_EQ(listeners.audio->played.front(), ZuzazuZozizAudioType::Fall) << "the first step moved nothing";
    ASSERT_TRUE(board.RunUntilIdle());
    const int falls = static_cast<int>(std::count(listeners.audio->played.begin(), listeners.audio->played.end(),
                                                  ZuzazuZozizAudioType::Fall));
    // Equality catches a step that is missed as well as one that sounds twice.
    EXPECT_EQ(falls, board.fills);
    EXPECT_EQ(std::count(listeners.audio->played.begin(), listeners.audio->played.end(), ZuzazuZozizAudioType::Match),
              static_cast<long>(board.matches.size()));
}

TEST(BubbleSoundsTest, ACascadeReportsEachBurstWithItsCountAndNoSwapAndASwapReportsOnce) {
    BubbleTestBoard board(5, 4);
    Listeners listeners(board);
    board.Load(Testing::kCascadeBoard);
    board.Check();
    ASSERT_TRUE(board.RunUntilIdle());
    // With fewer than two bursts the board would not have cascaded and the comparison below would
    // prove little.
    ASSERT_GE(board.matches.size(), 2u);
    std::vector<std::string> expected;
    for (std::size_t n : board.matches) expected.push_back(R"(zuzazu_zoziz/match {"slots_match":")" + std::to_string(n) + "\"}");
    EXPECT_EQ(listeners.analytics->events, expected) << "counts as text, no swap";
    // Drops the cascade's reports, so that the later check sees just what the calm board and the
    // swap produce.
    listeners.analytics->events.clear();
    board.Load(Testing::kCalmBoard);
    board.Check();
    ASSERT_TRUE(board.RunUntilIdle());
    board.level->HandleInput(LevelSwapInput({board.Play(0, 1), board.Play(1, 1)}));
    ASSERT_TRUE(board.RunUntilIdle());
    EXPECT_EQ(listeners.analytics->events, std::vector<std::string>{"zuzazu_zoziz/swap"});
    // The swap being the last sound shows that no burst or fall followed it.
    EXPECT_EQ(listeners.audio->played.back(), ZuzazuZozizAudioType::Swap);
}

TEST(BubbleSoundsTest, OverlappingPlaysAddCopiesAndAFreeCopyIsReusedFirst) {
    BubbleTestBoard board;
    // A real clip is needed because the test waits for its length to pass.
    auto clip = engine::AudioClip::LoadWav(std::string(PET_ASSETS_DIR) + "/audio/AUDIO_FALL.wav");
    ASSERT_TRUE(clip);
    auto* fall = engine::GameObject::Create("Fall")->AddComponent<engine::AudioSource>();
    fall->SetPlayOnAwake(false);
    fall->SetClip(clip);
    fall->SetVolume(0.7f);
    // Only the fall template is given, which also covers types without one.
    ZuzazuZozizAudioManager audio(fall, nullptr, nullptr);
    ASSERT_EQ(audio.Copies(ZuzazuZozizAudioType::Fall).size(), 3u) << "three idle copies made at creation";
    EXPECT_TRUE(audio.Copies(ZuzazuZozizAudioType::Swap).empty()) << "no template, no copy";
    // No time passes between the plays, so the three initial copies are taken in turn and the
    // fourth play finds none idle.
    for (int i = 0; i < 4; ++i) audio.PlayAudio(ZuzazuZozizAudioType::Fall);
    // Refers to the pool itself, so the size checked after the last play is the current one.
    const auto& copies = audio.Copies(ZuzazuZozizAudioType::Fall);
    ASSERT_EQ(copies.size(), 4u) << "a fourth overlapping fall needs a fourth copy";
    EXPECT_FLOAT_EQ(copies.back()->GetVolume(), 0.7f);
    EXPECT_FALSE(copies.back()->GetLoop());
    // The extra 0.2 seconds make sure playback has ended before the idle check.
    board.app.Seconds(static_cast<double>(clip->Length()) + 0.2);
    for (const auto& copy : copies) EXPECT_FALSE(copy->IsPlaying());
    audio.PlayAudio(ZuzazuZozizAudioType::Fall);
    EXPECT_EQ(copies.size(), 4u);
    EXPECT_TRUE(copies.front()->IsPlaying()) << "the first free copy";
    EXPECT_FALSE(copies[1]->IsPlaying());
}

}  // namespace
}  // namespace Game::MiniGames::ZuzazuZoziz
