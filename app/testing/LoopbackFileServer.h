#pragma once
// Serves fixed files on a loopback port for tests that run the pet binary against a configuration service
// or a picture host; counts the requests per path. The server lives in LoopbackFileServer_test.cpp, away
// from the UI headers: OpenSSL's headers, which the server's library needs, declare a global UI.
#include <memory>
#include <string>

namespace app::Testing {

class LoopbackFileServer {
public:
    struct File {
        std::string body;
        std::string contentType;
    };
    // Any path not served answers 404.
    LoopbackFileServer();
    ~LoopbackFileServer();
    // Serves `file` at `path` ("/api/v1.0/config") from now on.
    void Serve(const std::string& path, File file);
    // "http://127.0.0.1:PORT".
    std::string Address() const;
    int Requests(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app::Testing
