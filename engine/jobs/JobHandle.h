#pragma once
// A scheduled job. Complete() waits for it and rethrows the first exception its body threw (once).
// Dropping the last handle without Complete() also waits, so work never outlives the buffers it writes;
// an exception nobody collected is then logged.
#include <functional>
#include <memory>

namespace engine {

class JobHandle {
public:
    JobHandle() = default;  // an already completed job

    void Complete();
    bool IsCompleted() const;

private:
    friend class Jobs;
    struct State;
    static JobHandle Start(std::function<void()> work);
    static JobHandle Finished(std::exception_ptr error);

    std::shared_ptr<State> state_;
};

}  // namespace engine
