#pragma once
#include <memory>

namespace Services::Ads {

// Raises an owner's busy flag for as long as it lives, so a show that ends by an exception or a
// cancellation still lowers it; an owner gone meanwhile (its liveness token expired) is left alone.
class BusyScope {
public:
    BusyScope(bool& flag, std::weak_ptr<bool> ownerAlive) : _flag(flag), _ownerAlive(std::move(ownerAlive)) {
        _flag = true;
    }
    ~BusyScope() {
        if (!_ownerAlive.expired()) _flag = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& _flag;
    std::weak_ptr<bool> _ownerAlive;
};

}  // namespace Services::Ads
