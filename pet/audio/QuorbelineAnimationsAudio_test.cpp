/*
 * Runs a meal on a test pet with the real animator graph and compares two counts: the chewing
 * events and the times the audio source goes from silent to playing.
 */
#include "pet/audio/QuorbelineAnimationsAudio.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "pet/instance/testing/PetTestRig.h"
#include "pet/statemachine/inputs/EatInput.h"

namespace Game::Quorbeline::Audio {
namespace {

// With the pet's own animator graph, every "ChewingStart" of the eating clip starts the chewing clip.
TEST(QuorbelineAnimationsAudioTest, EveryBiteOfTheEatingAnimationCrunches) {
    engine::Log::Capture quiet;  // the bare test pet lacks the bones the graph's curves move
    const std::filesystem::path assets(PET_ASSETS_DIR);
    std::ifstream graph(assets / "animators/Quorbeline.json");
    Testing::PetTestRig rig(engine::AnimatorController::FromJson(nlohmann::json::parse(graph)));
    auto chewing = engine::AudioClip::LoadWav(assets / "audio/chewing.wav");
    ASSERT_TRUE(chewing);
    auto* pet = rig.view->GetGameObject();
    auto* source = pet->AddComponent<engine::AudioSource>(engine::AudioSourceSettings{.playOnAwake = false});
    pet->AddComponent<QuorbelineAnimationsAudio>(chewing);
    int bites = 0;
    // A second handler on the same event counts the bites apart from the component under test.
    rig.animator->AddEventHandler("ChewingStart", std::function<void()>([&bites] { ++bites; }));

    rig.Frames(10);
    EXPECT_FALSE(source->IsPlaying()) << "no crunch before the meal";
    rig.Machine().ProcessInput(StateMachine::Inputs::EatInput(3.0f));
    int starts = 0;
    bool was = false;
    for (int frame = 0; frame < 200; ++frame) {
        rig.Frame();
        const bool playing = source->IsPlaying();
        // Counts only the change from silent to playing: off, on, on, off, on gives 2. A restart
        // with no silent frame in between would not count, so the totals match only if each crunch
        // ends before the next bite.
        starts += playing && !was;
        was = playing;
    }
    EXPECT_GE(bites, 3) << "the meal lasts several bites";
    EXPECT_EQ(starts, bites);
    EXPECT_EQ(source->GetClip(), chewing);
}

}  // namespace
}  // namespace Game::Quorbeline::Audio
