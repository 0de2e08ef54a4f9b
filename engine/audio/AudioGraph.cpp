/*
 * Renders the voices into the mixer's group buses and the buses into the output block by block,
 * recording the result in the master history, all under one mutex.
 */
#include "engine/audio/AudioGraph.h"

#include <algorithm>

namespace engine {

AudioGraph::AudioGraph(int sampleRate) : sampleRate_(sampleRate), mixer_(mutex_, sampleRate) {
    scratch_.reserve(kBlockFrames * kChannels);
}

void AudioGraph::AddVoice(std::shared_ptr<AudioVoice> voice) {
    std::lock_guard lock(mutex_);
    voices_.push_back(std::move(voice));
}

void AudioGraph::RemoveVoice(const AudioVoice* voice) {
    std::shared_ptr<AudioVoice> last;  // released after the lock, in case it holds the last clip reference
    std::lock_guard lock(mutex_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [voice](auto& v) { return v.get() == voice; });
    if (it == voices_.end()) return;
    last = std::move(*it);
    voices_.erase(it);
}

void AudioGraph::Render(float* out, int frames) {
    std::lock_guard lock(mutex_);
    // Splits the request into blocks the buffers were sized for: 1200 frames run as 512, 512 and
    // 176. Each block must finish all its voices before EndBlock, which mixes the buses down.
    for (int done = 0; done < frames;) {
        const int n = std::min(kBlockFrames, frames - done);
        float* dst = out + static_cast<std::ptrdiff_t>(done) * kChannels;
        mixer_.BeginBlock(n);
        for (auto& v : voices_)
            v->Render(mixer_.Bus(v->group ? v->group : mixer_.Master()), n, sampleRate_, scratch_);
        mixer_.EndBlock(dst, n);
        history_.Write(dst, n);
        done += n;
    }
}

}  // namespace engine
