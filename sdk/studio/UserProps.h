#pragma once

namespace TirvelSdk {

// The user properties and event counters the studio services see; none are kept yet.
class UserProps {
public:
    void Initialize() { isLoaded = true; }
    bool IsLoaded() const { return isLoaded; }

private:
    bool isLoaded = false;
};

}  // namespace TirvelSdk
