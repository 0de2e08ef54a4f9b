/*
 * Drives the speech repeater with a scripted microphone signal and checks the machine's state, the
 * pet, the music, the analytics events and the log. The normal round goes from recognition to
 * recording, then to a locked state while the pet plays the take back, and then to recognition
 * again. Other tests break into that round with modals, tabs, screens, contexts and teardown, or
 * hold it back at the permission question that comes before it. Wherever a rig is used, the
 * configuration and the signal are set before Start, and frames are then stepped by hand.
 */
#include "care/speech/AudioRepeaterStateMachine.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/speech/CheckPermissionState.h"
#include "care/speech/LockRecordState.h"
#include "care/speech/RecognitionState.h"
#include "care/speech/RecordingState.h"
#include "care/speech/testing/RepeaterTestRig.h"
#include "care/speech/testing/TestSignals.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "pet/statemachine/inputs/EatInput.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/statemachine/states/IdleState.h"
#include "pet/statemachine/states/ListeningState.h"
#include "pet/statemachine/states/SpeakingState.h"

namespace Game::Care::Speech {
namespace {

using Testing::RepeaterTestRig;
using Testing::TestSignals;
namespace PetStates = Quorbeline::StateMachine::States;
constexpr int kRate = Testing::SpeechTestRig::kRate;

// The cast works on the raw pointer, so a null state gives false just as a state of another type
// does.
template <class T>
bool Is(const std::shared_ptr<Quorbeline::StateMachine::AbstractState>& state) {
    return dynamic_cast<T*>(state.get()) != nullptr;
}

// Room noise to learn from, then the player speaks a steady 375 Hz tone for `speech` seconds, then is quiet.
std::vector<float> SpeakAfterQuiet(double speech, double quietBefore = 2.0) {
    // The three parts play back to back. With 1.5 seconds of speech and the default quiet, the
    // tone runs from second 2 to 3.5 and room noise follows until 19.5.
    return TestSignals::Join({TestSignals::RoomNoise(quietBefore, kRate), TestSignals::Tone(speech, kRate, 375, 0.3f),
                              TestSignals::RoomNoise(16, kRate, 0.003f, 5)});
}

// Steps until the predicate holds, at most `seconds`; whether it did.
bool StepUntil(RepeaterTestRig& rig, const std::function<bool()>& done, double seconds) {
    // A frame counts as a sixtieth of a second, so 4 seconds allow at most 240 steps. The
    // predicate is tested before each step, so one that already holds costs no frame.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        if (done()) return true;
        rig.Frames(1);
    }
    // Tested once more, because the last step may be the one that made it true.
    return done();
}

std::vector<float> Data(const engine::AudioClip& clip, int from, int count) {
    // The size of the vector sets how many samples are read. A negative count would turn into a
    // huge size in the cast, so callers check the length first or take it from the clip itself.
    std::vector<float> out(static_cast<std::size_t>(count));
    clip.GetData(out, from);
    return out;
}

// Both silence times hold one whole second, so 1.0 and 1.5 must give a cut shortened by the same
// half second.
TEST(AudioRepeaterEndToEnd, TheSpeechIsCutFromTheCaptureAndRepeatedAnOctaveUp) {
    for (double silence : {1.0, 1.5}) {
        SCOPED_TRACE(silence);
        RepeaterTestRig rig;
        rig.s.config->values["recordAndSpeechTimeToFinishRecord"] = silence;
        rig.s.Hear(SpeakAfterQuiet(1.5));
        rig.Start();
        // The tone starts at second 2, which leaves about two seconds for it to be recognised.
        ASSERT_TRUE(StepUntil(rig, [&] { return rig.In<RecordingState>(); }, 4));
        EXPECT_TRUE(Is<PetStates::ListeningState>(rig.PetState()));
        EXPECT_FALSE(rig.music->playing);
        // The capture is kept from the recording phase, so that the finished clip can be compared
        // with the samples it was cut from.
        const auto capture = rig.s.controller->AudioInstance()->GetClip();
        const int start = dynamic_cast<RecordingState&>(*rig.machine->CurrentState()).StartPosition();
        int finish = start;
        while (rig.In<RecordingState>()) {
            // Read before each step, while the state is still current. The value left over is the
            // finish position seen on the last recording frame; after the change of state the
            // reference cast would throw.
            finish = dynamic_cast<RecordingState&>(*rig.machine->CurrentState()).FinishPosition();
            rig.Frames(1);
        }
        ASSERT_TRUE(rig.In<LockRecordState>());
        ASSERT_TRUE(Is<PetStates::SpeakingState>(rig.PetState()));

        // The whole seconds of the silence time are trimmed, half of them from the end.
        const int length = finish - start - kRate / 2;
        auto recording = rig.s.Container().Resolve<engine::AudioSource>(RecordingState::AUDIOSOURCE_RECORDING);
        const auto clip = recording->GetClip();
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->GetName(), "Speech");
        EXPECT_EQ(clip->Frequency(), kRate);
        // An ASSERT, because the sample comparison below reads this many samples from both clips.
        ASSERT_EQ(clip->Samples(), length);
        EXPECT_EQ(Data(*clip, 0, length), Data(*capture, start, length));
        // The pre-roll reaches before the speech was first heard.
        EXPECT_LT(start, 2 * kRate + kRate / 10 + 5121);

        // Handed over before playback began.
        EXPECT_EQ(rig.completions, std::vector<float>{0.0f});
        ASSERT_FALSE(rig.analytics->Events().empty());
        const auto& tracked = rig.analytics->Events().back();
        EXPECT_EQ(tracked.category, "rec_n_speech");
        EXPECT_EQ(tracked.action, "completed");
        EXPECT_EQ(tracked.parameters["record_duration"], "0");
        // The analyser has to rest while the pet speaks, or the pet's own voice could be taken for
        // the player's.
        EXPECT_FALSE(rig.s.analyzer->IsAnalyzing());

        // Through "Pitch" the 375 Hz the player spoke comes out at 750 Hz.
        rig.Seconds(0.4);
        // There are 1024 bins up to 24000 Hz, so each is 23.4375 Hz wide. The expected bin 32 is
        // 750 Hz, while an unshifted 375 Hz would peak in bin 16.
        std::vector<float> spectrum(1024);
        engine::AudioSystem::Of(rig.s.t.app()).GetSpectrumData(spectrum.data(), 1024, 0, engine::FFTWindow::Hanning);
        const auto peak = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
        EXPECT_EQ(peak, 32) << "a peak at " << peak * 24000.0 / 1024 << " Hz";

        // When the pet has said it, it is idle and the machine listens again.
        ASSERT_TRUE(StepUntil(rig, [&] { return Is<PetStates::IdleState>(rig.PetState()); }, 4));
        EXPECT_TRUE(rig.In<RecognitionState>());
    }
}

// Listening on the pet tab in the mood context, calibrated on room noise.
class ListeningRig : public RepeaterTestRig {
public:
    // The literal carries no JSON suffix, so the default is a string value that holds the text of
    // a list, not a JSON array. The value and the signal are stored before Start.
    explicit ListeningRig(nlohmann::ordered_json blacklist = R"(["HygieneScreen"])") {
        s.config->values["audioRepeaterScreenBlacklist"] = std::move(blacklist);
        s.Hear(TestSignals::RoomNoise(60, kRate));
        Start();
        // ASSERT returns from the function and cannot be used in a constructor. A failed wait is
        // therefore reported but does not stop the test, and tests that depend on the state assert
        // it again.
        EXPECT_TRUE(StepUntil(*this, [this] { return machine->IsListeningToScreens(); }, 1));
    }
};

TEST(AudioRepeaterStateMachine, ListensOnlyAfterTheSwitchDelay) {
    ListeningRig rig;
    ASSERT_TRUE(rig.In<RecognitionState>());
    EXPECT_TRUE(rig.s.controller->IsActive());
    EXPECT_FALSE(rig.music->playing);
    // A fresh listening, to count the delay from its start.
    rig.machine->SetRecordAndSpeech(true);
    // Fetched only after the call above, as the reference must belong to the fresh state. It stays
    // usable while that state is current.
    auto& recognition = dynamic_cast<RecognitionState&>(*rig.machine->CurrentState());
    EXPECT_TRUE(recognition.IsDelay());
    rig.Frames(28);  // under 500 ms
    EXPECT_FALSE(rig.s.analyzer->IsAnalyzing());
    // Together with the 28 frames before, this makes 38 frames, about 633 ms, which is past the
    // half-second delay.
    rig.Frames(10);
    EXPECT_FALSE(recognition.IsDelay());
    EXPECT_TRUE(rig.s.analyzer->IsAnalyzing());
}

// The tone lasts from second 2.0 to 2.3. A listening that starts at about 1.9 is deaf until about
// 2.4, so the whole tone falls within its delay.
TEST(AudioRepeaterStateMachine, SpeechDuringTheDelayIsNotHeard) {
    RepeaterTestRig rig;
    // Calibrated early, then a fresh listening starts just before the player speaks.
    rig.s.Hear(TestSignals::Join({TestSignals::RoomNoise(2, kRate), TestSignals::Tone(0.3, kRate, 375, 0.3f),
                                  TestSignals::RoomNoise(10, kRate)}));
    rig.Start();
    rig.Seconds(1.9);
    // If calibration were still running, the tone could go unheard for that reason and the test
    // would prove nothing about the delay.
    ASSERT_FALSE(rig.s.analyzer->IsCalibrating());
    rig.machine->SetRecordAndSpeech(true);
    rig.Seconds(1.5);
    EXPECT_TRUE(rig.In<RecognitionState>());
    EXPECT_TRUE(Is<PetStates::IdleState>(rig.PetState()));
}

// The tone lasts 16 seconds and the take is expected to end after 10, so it is the length limit
// that stops it and not a silence.
TEST(AudioRepeaterStateMachine, SpeakingWithoutPauseStopsAtTheMaximumLength) {
    RepeaterTestRig rig;
    rig.s.Hear(TestSignals::Join({TestSignals::RoomNoise(2, kRate), TestSignals::Tone(16, kRate, 375, 0.3f)}));
    rig.Start();
    ASSERT_TRUE(StepUntil(rig, [&] { return rig.In<RecordingState>(); }, 4));
    int frames = 0;
    // The bound of 1200 frames, or 20 seconds, lets the test fail instead of running forever if
    // the take never ends.
    while (rig.In<RecordingState>() && frames < 20 * 60) {
        rig.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 10.0, 0.1);
    EXPECT_TRUE(Is<PetStates::SpeakingState>(rig.PetState()));
}

TEST(AudioRepeaterStateMachine, ATakeStartedEarlyInTheCaptureStartsAtItsFirstSample) {
    ListeningRig rig;
    // A fresh capture: its writer is still within the pre-roll.
    rig.s.controller->StopRecording();
    // The task is not awaited, so the frames below give the new capture time to begin.
    rig.s.controller->StartRecording().Forget();
    rig.Frames(3);
    ASSERT_LT(engine::AudioSystem::Of(rig.s.t.app()).GetMicrophone().GetPosition(""), 5121);
    // Enters the state directly, without any speech being recognised. Stepping back by the full
    // pre-roll from here would land before sample 0, so the start has to stay at 0.
    rig.machine->SetState(Utils::StateMachine::BaseState::GetStateCreator<RecordingState>());
    EXPECT_EQ(dynamic_cast<RecordingState&>(*rig.machine->CurrentState()).StartPosition(), 0);
    EXPECT_EQ(dynamic_cast<RecordingState&>(*rig.machine->CurrentState()).FinishPosition(), 0);
}

TEST(AudioRepeaterStateMachine, ATakeTooShortToKeepLetsThePetListenAgain) {
    RepeaterTestRig rig;
    // A long silence time trims more than a take cut short at its maximum length holds.
    rig.s.config->values["recordAndSpeechTimeToFinishRecord"] = 3;
    // Of the three whole seconds of silence time, half are trimmed from the end. That 1.5 seconds
    // is more than a half-second take has to give, so no clip is left.
    rig.s.config->values["recordAndSpeechAudioFileSize"] = 0.5;
    rig.s.Hear(SpeakAfterQuiet(0.3));
    rig.Start();
    ASSERT_TRUE(StepUntil(rig, [&] { return rig.In<RecordingState>(); }, 4));
    ASSERT_TRUE(StepUntil(rig, [&] { return !rig.In<RecordingState>(); }, 5));
    EXPECT_TRUE(rig.In<RecognitionState>());
    EXPECT_TRUE(Is<PetStates::IdleState>(rig.PetState()));
    EXPECT_TRUE(rig.completions.empty());
    // Other events may have been tracked along the way, so each one is checked and not just the
    // last.
    for (const auto& e : rig.analytics->Events()) EXPECT_NE(e.category, "rec_n_speech");
}

// Each sample's value tells where it came from: 0 to 99 are positions in the first capture, and
// 1000 upwards are positions in the second. Start always refers to the first clip, finish to the
// clip passed with it.
TEST(AudioRepeaterStateMachine, CutsAcrossARestartOfTheCapture) {
    auto ramp = [](int n, float from) {
        std::vector<float> v(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = from + static_cast<float>(i);
        return engine::AudioClip::FromSamples("capture", v, 1, 100);
    };
    const auto first = ramp(100, 0);
    const auto second = ramp(100, 1000);
    struct Case {
        std::string name;
        std::shared_ptr<engine::AudioClip> finishClip;
        int start, finish, trim;
        std::vector<float> cut;  // empty: nothing to play
    };
    // Half the trim comes off the end. Start 10, finish 20 and trim 4 leave 10 to 17. After a
    // restart, start 96 and finish 6 join the tail 96 to 99 to the first four samples of the new
    // clip. With finish 3 the new clip's part lies within the trim of 4, so it is dropped and the
    // old tail is kept whole.
    const std::vector<Case> cases = {
        {"one capture", first, 10, 20, 4, {10, 11, 12, 13, 14, 15, 16, 17}},
        {"one capture, all trimmed", first, 10, 12, 4, {}},
        {"not started yet", first, 10, 10, 0, {}},
        {"restarted", second, 96, 6, 4, {96, 97, 98, 99, 1000, 1001, 1002, 1003}},
        {"restarted, head within the trim", second, 97, 3, 4, {97, 98, 99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = RecordingState::Cut(first, c.start, c.finishClip, c.finish, c.trim, 100);
        // An empty expectation means that no clip at all is returned, not a clip of zero samples.
        if (c.cut.empty()) {
            EXPECT_FALSE(clip);
            continue;
        }
        ASSERT_TRUE(clip);
        EXPECT_EQ(Data(*clip, 0, clip->Samples()), c.cut);
    }
}

// The steps of a case build on each other within one rig, and the expectations of a step describe
// the state after it and after everything before it.
TEST(AudioRepeaterStateMachine, FollowsModalsTabsScreensAndThePet) {
    struct Step {
        std::string action;
        bool listening;  // the machine in RecognitionState afterwards
        bool musicPlaying;
    };
    struct Case {
        std::string name;
        std::vector<Step> steps;
    };
    // A modal stops the listening but leaves the music silent, while another tab, a blacklisted
    // context or a level-up brings the music back. The tutorial modal does not interrupt at all.
    // Returning to the pet tab resumes even in a blacklisted context, whereas returning from a
    // level-up there stays locked.
    const std::vector<Case> cases = {
        {"another modal", {{"modal other", false, false}, {"modal close", true, false}}},
        {"the tutorial modal", {{"modal tutorial", true, false}, {"modal close", true, false}}},
        {"a modal closing on another tab", {{"tab other", false, true}, {"modal other", false, true},
                                            {"modal close", false, true}, {"tab pet", true, false}}},
        {"another tab", {{"tab other", false, true}, {"tab other", false, true}, {"tab pet", true, false}}},
        {"back to the pet tab in a blacklisted context",
         {{"context hygiene", false, true}, {"tab other", false, true}, {"tab pet", true, false}}},
        {"a blacklisted context", {{"context hygiene", false, true}, {"context mood", true, false}}},
        {"a level-up over the main screen", {{"root level-up", false, true}, {"root back", true, false}}},
        {"a level-up leaving a blacklisted context", {{"context hygiene", false, true}, {"root level-up", false, true},
                                                      {"root back", false, true}}},
        {"back to the main screen on another tab", {{"tab other", false, true}, {"root level-up", false, true},
                                                    {"root back", true, false}}},
        {"the pet eats", {{"pet eats", false, false}, {"pet done", true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListeningRig rig;
        ASSERT_TRUE(rig.In<RecognitionState>());
        for (const auto& step : c.steps) {
            SCOPED_TRACE(step.action);
            const auto& a = step.action;
            // Actions are matched by their text. One that matches no branch only steps the two
            // frames below, so a new action needs its own branch here.
            if (a == "modal other") rig.modals->Enqueue<Testing::OtherModal>();
            if (a == "modal tutorial") rig.modals->Enqueue<Testing::TutorialModal>();
            if (a == "modal close") rig.modals->Dequeue();
            if (a == "tab other") rig.SelectTab(rig.otherTab);
            if (a == "tab pet") rig.SelectTab(rig.petTab);
            if (a == "context hygiene") rig.contexts->ReplaceWith<Testing::HygieneContext>();
            if (a == "context mood") rig.contexts->ReplaceWith<Testing::MoodContext>();
            if (a == "root level-up") rig.root->Push<Testing::LevelUp>();
            if (a == "root back") rig.root->Pop();
            if (a == "pet eats") rig.pet->StateMachine()->ProcessInput(Quorbeline::StateMachine::Inputs::EatInput(0.5f));
            if (a == "pet done") rig.Seconds(1.0);
            rig.Frames(2);
            EXPECT_EQ(rig.In<RecognitionState>(), step.listening);
            // When the machine is not listening it must be in LockRecordState. This rules out a
            // third state, which the check above would let pass.
            EXPECT_EQ(!rig.In<RecognitionState>(), rig.In<LockRecordState>());
            EXPECT_EQ(rig.music->playing, step.musicPlaying);
        }
    }
}

TEST(AudioRepeaterStateMachine, ABlacklistThatIsNoListBlacklistsNothing) {
    // These reach the rig as string values and are not parsed here. The last one is valid JSON and
    // even names the screen, but it is not a list, so it must have no effect.
    for (const char* value : {"", "not json", R"({"a": 1})", R"("HygieneScreen")"}) {
        SCOPED_TRACE(value);
        ListeningRig rig(value);
        rig.contexts->ReplaceWith<Testing::HygieneContext>();
        rig.Frames(2);
        EXPECT_FALSE(rig.machine->IsCurrentContextBlacklisted());
        EXPECT_TRUE(rig.In<RecognitionState>());
    }
}

TEST(AudioRepeaterStateMachine, WithoutAMicrophoneTheMusicComesBackAndNothingListens) {
    RepeaterTestRig rig;
    rig.s.Hear(TestSignals::RoomNoise(60, kRate), {.device = ""});
    // Opened before Start, so that a warning logged during start-up is counted too.
    engine::Log::Capture log;
    rig.Start();
    rig.Frames(30);
    EXPECT_TRUE(rig.music->playing);
    ASSERT_FALSE(rig.music->calls.empty());
    EXPECT_EQ(rig.music->calls.back(), "play");
    // The failed start leaves the machine locked, not in recognition, and the missing microphone
    // is worth one warning and no more.
    EXPECT_TRUE(rig.In<LockRecordState>());
    EXPECT_FALSE(rig.s.controller->IsActive());
    EXPECT_EQ(log.Count("warning"), 1) << log.All();
    // A later screen change must not silence the music for a listening that never comes.
    rig.root->Push<Testing::LevelUp>();
    rig.Frames(2);
    rig.root->Pop();
    rig.Frames(2);
    EXPECT_TRUE(rig.music->playing);
}

TEST(AudioRepeaterStateMachine, TeardownRestoresMusicAndThePetAndLetsGoOfTheMainScreen) {
    ListeningRig rig;
    // This raw pointer is used again after the project is disposed of, so the main screen has to
    // outlive the project.
    auto* main = rig.Main();
    rig.root->Push<Testing::LevelUp>();
    rig.Frames(2);
    // Cleared so that only the calls made by the teardown remain. Exactly one "play" is expected,
    // even though the machine is already locked under the level-up.
    rig.music->calls.clear();
    engine::Log::Capture log;
    rig.s.project.Dispose();
    EXPECT_EQ(rig.music->calls, std::vector<std::string>{"play"});
    EXPECT_TRUE(Is<PetStates::IdleState>(rig.PetState()));
    EXPECT_FALSE(engine::AudioSystem::Of(rig.s.t.app()).GetMicrophone().IsRecording(""));
    // Nothing of the machine hears the main screen any more.
    main->tabChanged.Invoke(rig.otherTab);
    EXPECT_EQ(log.Count("error"), 0) << log.All();
}

TEST(AudioRepeaterPermission, AsksOnceARunCountsEveryRequestAndStopsAskingAtTheLimit) {
    enum class Reply { Allow, Refuse, Close, None };
    struct Case {
        std::string name;
        engine::PermissionStatus status;
        int storedCount;
        bool askedThisRun;
        Reply reply;
        int requests;  // request modals shown
        int countAfter;
        bool capturing;
        std::vector<std::string> tracked;  // "mic_popup" actions
    };
    using engine::PermissionStatus;
    // With one request stored the question is still asked, and with two it is not, so the limit in
    // force here is two. Closing the popup adds to the count but tracks no action.
    const std::vector<Case> cases = {
        {"granted", PermissionStatus::Granted, 0, false, Reply::None, 0, 0, true, {}},
        {"allowed", PermissionStatus::Denied, 0, false, Reply::Allow, 1, 1, true, {"accept"}},
        {"refused", PermissionStatus::Denied, 1, false, Reply::Refuse, 1, 2, false, {"decline"}},
        {"closed", PermissionStatus::Denied, 0, false, Reply::Close, 1, 1, false, {}},
        {"asked already this run", PermissionStatus::Denied, 0, true, Reply::None, 0, 0, false, {}},
        // At the limit the capture is tried without asking, and fails while not granted.
        {"limit reached", PermissionStatus::Denied, 2, false, Reply::None, 0, 2, false, {}},
        {"limit reached, granted since", PermissionStatus::Granted, 5, false, Reply::None, 0, 5, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RepeaterTestRig rig;
        rig.s.permissions->status = c.status;
        // A count of zero is not written, so those cases also cover a store without the key.
        if (c.storedCount) rig.store->SetInt(CheckPermissionState::REQUESTS_COUNT_KEY, c.storedCount);
        rig.settings->asked = c.askedThisRun;
        rig.s.Hear(TestSignals::RoomNoise(10, kRate));
        engine::Log::Capture log;
        rig.Start();
        rig.Frames(3);
        EXPECT_EQ(rig.screens->requests, c.requests);
        if (c.requests) {
            ASSERT_TRUE(rig.screens->answer);
            EXPECT_TRUE(rig.settings->asked);
            // Granted before the answer is given, because the answer lets the state go on to start
            // the capture, which needs the permission.
            if (c.reply == Reply::Allow) rig.s.permissions->status = PermissionStatus::Granted;
            // A plain runtime error stands for a closed popup. A cancellation would be rethrown by
            // the state and not counted.
            if (c.reply == Reply::Close)
                rig.screens->answer->TrySetException(std::make_exception_ptr(std::runtime_error("Popup closed")));
            else
                rig.screens->answer->TrySetResult(c.reply == Reply::Allow);
        }
        rig.Seconds(0.5);
        EXPECT_EQ(rig.store->GetInt(CheckPermissionState::REQUESTS_COUNT_KEY, 0), c.countAfter);
        EXPECT_EQ(rig.s.controller->IsActive(), c.capturing);
        EXPECT_EQ(rig.machine->IsListeningToScreens(), c.capturing);
        std::vector<std::string> tracked;
        for (const auto& e : rig.analytics->Events())
            if (e.category == "mic_popup") tracked.push_back(e.action);
        EXPECT_EQ(tracked, c.tracked);
        // The branch depends on the name of the case, so renaming that case means changing this
        // line too. At the limit the machine moves on and the capture fails; otherwise a run
        // without capture stays in the permission state.
        if (c.name == "limit reached") {
            EXPECT_TRUE(log.Contains("not granted"));
        } else if (!c.capturing) {
            EXPECT_TRUE(rig.In<CheckPermissionState>());
        }
    }
}

TEST(AudioRepeaterPermission, WaitsForThePetTabInTheMoodContextWithNothingInTheWay) {
    struct Case {
        std::string name;
        std::function<void(RepeaterTestRig&)> block;
        std::function<void(RepeaterTestRig&)> clear;
    };
    // The tab is written straight to the field without a tab event. That is enough, because the
    // state asks for the current tab again each time it checks.
    const std::vector<Case> cases = {
        {"a modal", [](RepeaterTestRig& r) { r.modals->Enqueue<Testing::OtherModal>(); },
         [](RepeaterTestRig& r) { r.modals->Dequeue(); }},
        {"another tab", [](RepeaterTestRig& r) { r.Main()->tab = r.otherTab; },
         [](RepeaterTestRig& r) { r.Main()->tab = r.petTab; }},
        {"a level-up", [](RepeaterTestRig& r) { r.root->Push<Testing::LevelUp>(); },
         [](RepeaterTestRig& r) { r.root->Pop(); }},
        {"another context", [](RepeaterTestRig& r) { r.contexts->ReplaceWith<Testing::HygieneContext>(); },
         [](RepeaterTestRig& r) { r.contexts->ReplaceWith<Testing::MoodContext>(); }},
        {"the game-flow tutorial", [](RepeaterTestRig& r) { r.tutorial->gameFlowDone = false; },
         [](RepeaterTestRig& r) { r.tutorial->gameFlowDone = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RepeaterTestRig rig;
        rig.s.permissions->status = engine::PermissionStatus::Denied;
        rig.s.Hear(TestSignals::RoomNoise(10, kRate));
        // The context and the tab are set by hand here, so that the obstacle is in place before
        // the frames below are stepped.
        rig.Start(false);
        rig.contexts->Push<Testing::MoodContext>();
        rig.Main()->tab = rig.petTab;
        c.block(rig);
        rig.Frames(10);
        EXPECT_EQ(rig.screens->requests, 0);
        c.clear(rig);
        rig.Frames(3);
        EXPECT_EQ(rig.screens->requests, 1);
    }
}

TEST(AudioRepeaterPermission, LaterTutorialStepsGateTheRequestWhenTheConfigurationSaysSo) {
    using Services::Tutorial::TutorialStep;
    struct Case {
        std::string name;
        bool early;
        bool afterSquishing;
        std::set<TutorialStep> pending;
        bool gameFlowDone;
        bool asks;
    };
    // Squishing replaces the game-flow tutorial as the first condition, so the fourth case asks
    // although the game flow is unfinished. The early setting only lifts the wait for sleeping.
    const std::vector<Case> cases = {
        {"early", true, false, {TutorialStep::Sleeping}, true, true},
        {"not early, before sleeping", false, false, {TutorialStep::Sleeping}, true, false},
        {"not early, after sleeping", false, false, {}, true, true},
        {"after squishing, squished", true, true, {}, false, true},
        {"after squishing, not yet", true, true, {TutorialStep::Squishing}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RepeaterTestRig rig;
        rig.s.config->values["recordAndSpeechEarlyPermission"] = c.early;
        rig.s.config->values["recordAndSpeechPermissionAfterSquishing"] = c.afterSquishing;
        rig.tutorial->pending = c.pending;
        rig.tutorial->gameFlowDone = c.gameFlowDone;
        rig.s.permissions->status = engine::PermissionStatus::Denied;
        rig.s.Hear(TestSignals::RoomNoise(10, kRate));
        rig.Start();
        rig.Frames(5);
        EXPECT_EQ(rig.screens->requests, c.asks ? 1 : 0);
    }
}

// Leaving in the middle of a take has to release the pet from listening at once, and the
// unfinished take must never be handed over.
TEST(AudioRepeaterStateMachine, ATakeCutOffByTheScreensLetsThePetStopListening) {
    struct Case {
        std::string name;
        std::function<void(RepeaterTestRig&)> interrupt;
        std::function<void(RepeaterTestRig&)> resume;
    };
    const std::vector<Case> cases = {
        {"another tab", [](RepeaterTestRig& r) { r.SelectTab(r.otherTab); },
         [](RepeaterTestRig& r) { r.SelectTab(r.petTab); }},
        {"a modal", [](RepeaterTestRig& r) { r.modals->Enqueue<Testing::OtherModal>(); },
         [](RepeaterTestRig& r) { r.modals->Dequeue(); }},
        {"a level-up", [](RepeaterTestRig& r) { r.root->Push<Testing::LevelUp>(); },
         [](RepeaterTestRig& r) { r.root->Pop(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RepeaterTestRig rig;
        // Three seconds of tone keep the player talking when the interruption comes, so it is not
        // silence that ends the take.
        rig.s.Hear(SpeakAfterQuiet(3));
        rig.Start();
        ASSERT_TRUE(StepUntil(rig, [&] { return rig.In<RecordingState>(); }, 4));
        ASSERT_TRUE(Is<PetStates::ListeningState>(rig.PetState()));
        engine::Log::Capture log;
        c.interrupt(rig);
        rig.Frames(2);
        EXPECT_TRUE(rig.In<LockRecordState>());
        EXPECT_TRUE(Is<PetStates::IdleState>(rig.PetState()));
        c.resume(rig);
        // Two frames are well within the switch delay, so the tone still sounding cannot start a
        // new take before the check.
        rig.Frames(2);
        EXPECT_TRUE(rig.In<RecognitionState>());
        EXPECT_EQ(log.Count("error"), 0) << log.All();
        EXPECT_TRUE(rig.completions.empty());
    }
}

}  // namespace
}  // namespace Game::Care::Speech
