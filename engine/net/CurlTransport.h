#pragma once
// The real transport: libcurl's multi interface, advanced without blocking from the frame loop.
// TLS peer and host verification are always on; only the trusted CA bundle can change.
#include <map>
#include <memory>
#include <string>

#include "engine/net/IHttpTransport.h"

namespace engine {

class CurlTransport final : public IHttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    RequestId Start(HttpRequest request, Completion done) override;
    bool Cancel(RequestId id) override;
    void Poll() override;
    void Wait(int maxMilliseconds) override;
    std::size_t InFlight() const override { return transfers_.size(); }

    // A PEM file of trusted CAs for requests started from now on; empty: the system's bundle.
    void SetCaBundlePath(std::string path) { caBundlePath_ = std::move(path); }
    const std::string& CaBundlePath() const { return caBundlePath_; }

private:
    struct Transfer;
    void* multi_ = nullptr;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    RequestId nextId_ = 0;
    std::string caBundlePath_;
};

}  // namespace engine
