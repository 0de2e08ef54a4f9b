/*
 * Times the audio mixer by pulling rendered output straight into a memory buffer. The app, the
 * mixer group's effect and the sources are set up once before the timed loop, which then only
 * calls Render, so neither clip synthesis nor App::Step is part of the measured time.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"

namespace {

// 32 looping sources of mixed shapes, rates and pitches, half on Music and half on Sfx: one second of
// output per iteration. range(0) = 1 also runs the pitch-shift effect on the Music group.
void BM_AudioMix32SourcesForOneSecond(benchmark::State& state) {
    engine::AppOptions options;
    options.clock = std::make_shared<engine::FakeClock>();
    options.seed = 1;
    engine::App app(options);
    engine::AudioSystem& audio = engine::AudioSystem::Of(app);
    engine::AudioMixer& mixer = audio.Mixer();
    if (state.range(0)) mixer.FindGroup("Music")->SetPitchShift(1.5f);

    const engine::Waveform shapes[] = {engine::Waveform::Sine, engine::Waveform::Square,
                                       engine::Waveform::Triangle, engine::Waveform::Sawtooth};
    // Shape repeats every 4 sources and sample rate every 3, so all 12 pairings occur. Group
    // follows parity: odd i puts Square and Sawtooth on Music, even i puts Sine and Triangle on
    // Sfx.
    for (int i = 0; i < 32; ++i) {
        auto clip = engine::Synth::Tone("tone", {.waveform = shapes[i % 4],
                                                 .frequency = 220.0f + 37.0f * i,
                                                 .seconds = 0.7f,
                                                 .sampleRate = i % 3 == 0   ? 22050
                                                               : i % 3 == 1 ? 44100
                                                                            : 48000});
        // Looping keeps all 32 voices busy: even at the lowest pitch, 0.8, a 0.7 s clip runs out
        // after 0.875 s, within the first iteration.
        auto* source = engine::GameObject::Create("source")->AddComponent<engine::AudioSource>(
            engine::AudioSourceSettings{.clip = clip,
                                        .volume = 0.1f,
                                        .pitch = 0.8f + 0.015f * i,
                                        .loop = true,
                                        .playOnAwake = true,
                                        .outputAudioMixerGroup = mixer.FindGroup(i % 2 ? "Music" : "Sfx")});
        benchmark::DoNotOptimize(source);
    }

    const int frames = audio.OutputSampleRate();
    // Two floats per frame, so 48000 frames would need 96000.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    for (auto _ : state) {
        audio.Render(out.data(), frames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // The 32 must match the source loop's bound, or the reported rate is wrong.
    state.SetItemsProcessed(state.iterations() * frames * 32);  // source frames mixed
}
// The gap between the two runs is the cost of the pitch shift.
BENCHMARK(BM_AudioMix32SourcesForOneSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
