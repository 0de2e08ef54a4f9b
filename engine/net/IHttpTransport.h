#pragma once
// Moves requests over the wire (or pretends to). Main thread only: completions run inside Poll().
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class IHttpTransport {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(HttpResponse)>;

    virtual ~IHttpTransport() = default;

    // Never calls `done` from inside Start; a request that cannot even start completes at the next Poll().
    virtual RequestId Start(HttpRequest request, Completion done) = 0;
    // Drops the request; its completion never runs. False when it is not (or no longer) in flight.
    virtual bool Cancel(RequestId id) = 0;
    // Advances transfers and runs the completions of finished ones.
    virtual void Poll() = 0;
    // Blocks until there is socket activity or the time has passed; returns at once when idle.
    virtual void Wait(int maxMilliseconds) { (void)maxMilliseconds; }
    virtual std::size_t InFlight() const = 0;
};

}  // namespace engine
