#pragma once

namespace Services::Bootstrap {

// Marks the app bootstrap service.
class IBootstrapService {
public:
    virtual ~IBootstrapService() = default;
};

}  // namespace Services::Bootstrap
