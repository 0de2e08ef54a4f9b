/*
 * Plays prepared audio to a simulated pet and checks when the talking prompt appears, goes away or
 * never comes. TalkingRig joins the speech rig with a scene container of its own: Start sets the
 * pending step, the config value and the audio first and installs the tutorial last, and Seconds
 * then moves both forward together. The tests judge the outcome by looking for the bubble, by the
 * pending step and by the session number kept in the store.
 */
#include "tutorial/mood/RecordAndSpeechTutorial.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/speech/RecognitionState.h"
#include "care/speech/testing/RepeaterTestRig.h"
#include "care/speech/testing/TestSignals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/app/IAppSessionService.h"

namespace Game::Tutorial::Mood {
namespace {

using Care::Speech::RecognitionState;
using Care::Speech::Testing::RepeaterTestRig;
using ::Services::Tutorial::TutorialStep;
using Care::Speech::Testing::TestSignals;
constexpr int kRate = Care::Speech::Testing::SpeechTestRig::kRate;

class Session final : public ::Services::AppSession::IAppSessionService {
public:
    void Bootstrap() override {}
    engine::DateTime GetLastSessionQuitTime() override { return {}; }
    int GetSessionNumber() const override { return number; }
    int number = 1;
};

// The pet's speech repeater listening in the mood context, and the mood scene's container holding the
// talking tutorial over it.
struct TalkingRig {
    RepeaterTestRig rig;
    std::shared_ptr<Session> session = std::make_shared<Session>();
    std::shared_ptr<engine::Container> scene;

    void Start(long type, std::vector<float> heard) {
        rig.tutorial->pending.insert(TutorialStep::RecordAndSpeech);
        rig.s.config->values["recordAndSpeechTutorialType"] = type;
        rig.s.Hear(std::move(heard));
        rig.Start();
        scene = rig.s.Container().CreateSubContainer();
        scene->Bind<::Services::AppSession::IAppSessionService>().FromInstance(session);
        InstallRecordAndSpeechTutorial(*scene);
        scene->Start();
    }
    // Steps the speech rig before the scene, so the tutorial ticks on what the pet heard in the
    // same frame. At 60 frames to a second, Seconds(2) makes 120 steps.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            rig.Frames(1);
            scene->Tick();
        }
    }
    // Searches anew on each call, because the bubble may be destroyed between two checks and a
    // kept pointer would dangle.
    RecordAndSpeechBubble* Bubble() const {
        engine::GameObject* found = engine::GameObject::Find("RecordAndSpeechBubble");
        return found ? found->GetComponent<RecordAndSpeechBubble>() : nullptr;
    }
    bool Done() const { return !rig.tutorial->pending.contains(TutorialStep::RecordAndSpeech); }
};

std::vector<float> Quiet() { return TestSignals::RoomNoise(60, kRate); }

TEST(RecordAndSpeechTutorialTest, TheBubbleShowsWhileThePetListensAndGoesOnceSpeechIsHeard) {
    TalkingRig t;
    // Noise fills the first 4 seconds and the tone ends at 5.5, so the check at 2 seconds comes
    // before any speech and the one at 6 after it.
    t.Start(0, TestSignals::Join({TestSignals::RoomNoise(4, kRate), TestSignals::Tone(1.5, kRate, 375, 0.3f),
                                  TestSignals::RoomNoise(16, kRate, 0.003f, 5)}));
    t.Seconds(2);
    ASSERT_TRUE(t.rig.In<RecognitionState>());
    ASSERT_NE(t.Bubble(), nullptr);
    EXPECT_TRUE(t.Bubble()->IsActive());
    t.Seconds(4);
    EXPECT_TRUE(t.Done()) << "speaking completes the step";
    EXPECT_EQ(t.Bubble(), nullptr) << "and the bubble pops away";
}

TEST(RecordAndSpeechTutorialTest, ASkipKeepsThePromptAwayUntilTheNextLaunch) {
    std::shared_ptr<engine::KeyValueStore> store;
    {
        TalkingRig t;
        t.Start(0, Quiet());
        t.Seconds(2);
        ASSERT_NE(t.Bubble(), nullptr);
        t.Bubble()->GetGameObject()->GetComponentInChildren<engine::Button>()->Press();
        t.Seconds(1);
        EXPECT_EQ(t.Bubble(), nullptr);
        EXPECT_EQ(t.rig.store->GetInt(RecordAndSpeechTutorialManager::kLastSkipSessionKey, -1), 1);
        // A skip must not count as learning: the step stays pending, so a later launch can prompt
        // again.
        EXPECT_FALSE(t.Done());
    }
    for (int session : {1, 2}) {
        SCOPED_TRACE(session);
        TalkingRig t;
        // Written before Start, so the skip is already on record when the tutorial is installed.
        t.rig.store->SetInt(RecordAndSpeechTutorialManager::kLastSkipSessionKey, 1);
        t.session->number = session;
        t.Start(0, Quiet());
        t.Seconds(2);
        EXPECT_EQ(t.Bubble() != nullptr, session == 2) << "skipped in session 1 only";
    }
}

TEST(RecordAndSpeechTutorialTest, NoPromptWhenTurnedOffOrOfAnUnknownKind) {
    for (long type : {-1L, 7L}) {
        SCOPED_TRACE(type);
        // Has to exist before Start, as an unknown kind is reported during installation.
        engine::Log::Capture log;
        TalkingRig t;
        t.Start(type, Quiet());
        t.Seconds(2);
        EXPECT_EQ(t.Bubble(), nullptr);
        EXPECT_EQ(t.scene->TryResolve<RecordAndSpeechTutorialManager>(), nullptr);
        // Only 7 may be logged: -1 is the valid way to turn the prompt off.
        EXPECT_EQ(log.Contains("recordAndSpeechTutorialType"), type == 7);
    }
}

}  // namespace
}  // namespace Game::Tutorial::Mood
