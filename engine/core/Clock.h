#pragma once
// Wall-clock and monotonic time. Everything that reads the date goes through an IClock so tests can fake it.
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    // Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t UtcNowUnixMs() const = 0;
    // Offset of local time from UTC at the current instant, in minutes.
    virtual int LocalOffsetMinutes() const = 0;
    // Seconds on a clock that never jumps; keeps running while the app is suspended.
    virtual double MonotonicSeconds() const = 0;
};

class SystemClock final : public IClock {
public:
    std::int64_t UtcNowUnixMs() const override;
    int LocalOffsetMinutes() const override;
    double MonotonicSeconds() const override;
};

// Starts at a fixed date; only moves when told.
class FakeClock final : public IClock {
public:
    explicit FakeClock(std::int64_t unixMs = 1767225600000 /* 2026-01-01T00:00:00Z */, int offsetMinutes = 0)
        : unixMs_(unixMs), offset_(offsetMinutes) {}
    std::int64_t UtcNowUnixMs() const override { return unixMs_; }
    int LocalOffsetMinutes() const override { return offset_; }
    double MonotonicSeconds() const override { return monotonic_; }

    void Advance(double seconds) {
        monotonic_ += seconds;
        carryMs_ += seconds * 1000.0;
        auto whole = static_cast<std::int64_t>(carryMs_);
        unixMs_ += whole;
        carryMs_ -= static_cast<double>(whole);
    }
    // Moves the wall clock only, as when the user changes the device date.
    void SetUtcNowUnixMs(std::int64_t ms) { unixMs_ = ms; }
    void SetLocalOffsetMinutes(int m) { offset_ = m; }

private:
    std::int64_t unixMs_;
    int offset_;
    double monotonic_ = 0;
    double carryMs_ = 0;
};

}  // namespace engine
