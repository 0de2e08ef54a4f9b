#pragma once
// A loopback server of promotion pictures for the cross-promotion's tests: /wide.png (8x4, red over blue),
// /square.png (4x4 green), a 404 for any other .png; it counts the requests per path. The server lives in
// a file of its own (PromoPictureServer_test.cpp), away from the UI headers: OpenSSL's headers, which the
// server's library needs, declare a global UI that clashes with the UI namespace.
#include <memory>
#include <string>

namespace Game::Services::CrossPromo::Testing {

class PromoPictureServer {
public:
    PromoPictureServer();
    ~PromoPictureServer();
    std::string Url(const std::string& path) const;
    int Requests(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Game::Services::CrossPromo::Testing
