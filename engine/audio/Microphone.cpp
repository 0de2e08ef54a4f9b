/*
 * Records capture devices into clips. Start checks the request, opens a stream and stores a
 * Recording; Update then drains each stream once per frame into its clip, wrapping or stopping at
 * the end. Device names go through Resolve, so an empty name follows whichever device is listed
 * first at that moment. Start ends any recording of the same device first, which keeps at most one
 * entry per name.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Microphone::Microphone() = default;
Microphone::~Microphone() = default;

void Microphone::SetCaptureSource(std::shared_ptr<ICaptureSource> source) {
    // Streams are released before the source is replaced, while the microphone still holds the
    // source that opened them.
    recordings_.clear();
    source_ = std::move(source);
}

std::vector<std::string> Microphone::Devices() const {
    return source_ ? source_->Devices() : std::vector<std::string>{};
}

// A given name is returned unchecked, so callers must still test that it exists. The result is
// empty when there are no devices.
std::string Microphone::Resolve(const std::string& device) const {
    if (!device.empty()) return device;
    auto names = Devices();
    return names.empty() ? std::string() : names.front();
}

bool Microphone::GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) const {
    minFrequency = maxFrequency = 0;
    const std::string name = Resolve(device);
    // A given name gets through Resolve even when no source is set, so the source needs its own
    // test.
    if (name.empty() || !source_) return false;
    return source_->GetDeviceCaps(name, minFrequency, maxFrequency);
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSec,
                                             int frequency) {
    const std::string name = Resolve(device);
    if (name.empty()) {
        Log::Warning("Microphone: no capture device, nothing to record");
        return nullptr;
    }
    auto names = Devices();
    // This also protects the uses of source_ below: without a source the list is empty, and a
    // named device is turned away here.
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        Log::Error("Microphone: no capture device named \"{}\"", name);
        return nullptr;
    }
    if (lengthSec < 1 || lengthSec > kMaxLengthSec) {
        Log::Error("Microphone: recording length {} s is outside 1..{} s", lengthSec, kMaxLengthSec);
        return nullptr;
    }
    if (frequency < 1) {
        Log::Error("Microphone: invalid frequency {}", frequency);
        return nullptr;
    }
    int minFrequency = 0, maxFrequency = 0;
    source_->GetDeviceCaps(name, minFrequency, maxFrequency);
    // A maximum of 0 means any frequency, so clamping is skipped. With caps of 8000..16000, a
    // request for 44100 becomes 16000.
    if (maxFrequency > 0 && (frequency < minFrequency || frequency > maxFrequency)) {
        const int clamped = std::clamp(frequency, minFrequency, maxFrequency);
        Log::Warning("Microphone: \"{}\" records at {}..{} Hz; using {} Hz instead of {}", name, minFrequency,
                     maxFrequency, clamped, frequency);
        frequency = clamped;
    }
    // The device's earlier stream is closed before it is opened again. It comes after the argument
    // checks, so a rejected request leaves a running recording alone, but a failed Open has
    // already ended it.
    End(name);
    std::string error;
    auto stream = source_->Open(name, frequency, error);
    if (!stream) {
        Log::Error("Microphone: cannot open \"{}\": {}", name, error);
        return nullptr;
    }
    auto clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
    if (!clip) return nullptr;
    // The clip is shared with the caller and stays usable after End drops this entry.
    recordings_.push_back({name, clip, std::move(stream), loop, 0});
    return clip;
}

void Microphone::End(const std::string& device) {
    const std::string name = Resolve(device);
    std::erase_if(recordings_, [&](const Recording& r) { return r.device == name; });
}

// The pointer leads into recordings_, so it is good only until a recording is added or removed.
const Microphone::Recording* Microphone::Find(const std::string& device) const {
    const std::string name = Resolve(device);
    for (auto& r : recordings_)
        if (r.device == name) return &r;
    return nullptr;
}

bool Microphone::IsRecording(const std::string& device) const {
    const Recording* r = Find(device);
    return r && r->stream;
}

int Microphone::GetPosition(const std::string& device) const {
    const Recording* r = Find(device);
    return r ? r->position : 0;
}

void Microphone::Update(double unscaledSeconds) {
    for (auto& r : recordings_) {
        // A full recording stays listed without its stream, so that GetPosition can still report
        // its end.
        if (!r.stream) continue;
        // Read appends, so the samples of the previous recording must go first; the buffer keeps
        // its capacity between frames.
        buffer_.clear();
        r.stream->Read(unscaledSeconds, buffer_);
        const int length = r.clip->Samples();
        const int got = static_cast<int>(buffer_.size());
        if (got == 0) continue;
        if (r.loop) {
            // More than a whole clip in one frame: only the latest clip-length survives the wrap anyway.
            const int keep = std::min(got, length);
            // Skips the samples dropped from the front. With a length of 8000, position 400 and
            // 20133 new samples, 8000 are kept and start is 12533 % 8000 = 4533, which is also the
            // new position. The write may pass the clip's end and relies on SetData wrapping.
            const int start = (r.position + got - keep) % length;
            r.clip->SetData(std::span<const float>(buffer_).last(static_cast<std::size_t>(keep)), start);
            r.position = static_cast<int>((static_cast<long long>(r.position) + got) % length);
        } else {
            // What does not fit is dropped: at 7900 of 8000, 133 new samples store 100.
            const int keep = std::min(got, length - r.position);
            r.clip->SetData(std::span<const float>(buffer_).first(static_cast<std::size_t>(keep)),
                            r.position);
            r.position += keep;
            if (r.position >= length) r.stream.reset();  // full: recording stops
        }
    }
}

}  // namespace engine
