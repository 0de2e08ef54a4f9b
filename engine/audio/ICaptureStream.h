#pragma once
#include <vector>

namespace engine {

// One open capture device, read on the game thread once per frame.
class ICaptureStream {
public:
    virtual ~ICaptureStream() = default;
    // Appends the mono samples captured since the last call. elapsedSeconds is the unscaled game time since
    // then: a live device ignores it and hands over what arrived; a generated signal makes exactly that much.
    virtual void Read(double elapsedSeconds, std::vector<float>& out) = 0;
};

}  // namespace engine
