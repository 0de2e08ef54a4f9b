#pragma once
#include "engine/core/DateTime.h"

namespace Services::AppSession {

class IAppSessionService {
public:
    virtual ~IAppSessionService() = default;

    // Once per app start, before anything reads the last quit time.
    virtual void Bootstrap() = 0;
    // When the previous run was last left, in local time; the current time when no run left one.
    virtual engine::DateTime GetLastSessionQuitTime() = 0;
    // App starts so far, the current one included; 1 during the first run, 0 before the first bootstrap.
    virtual int GetSessionNumber() const = 0;
};

}  // namespace Services::AppSession
