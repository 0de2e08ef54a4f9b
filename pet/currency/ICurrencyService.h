#pragma once
#include <string>

#include "engine/core/Vector2.h"

namespace Game::Services::Currency {

class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;

    virtual int Balance() const = 0;
    virtual void Bootstrap() = 0;
    virtual void Add(int value) = 0;
    // fromPos: the screen position the coins fly from.
    virtual void AddAnimated(int value, engine::Vector2 fromPos) = 0;
    // Pays when the balance is at least value.
    virtual bool TryToReduce(int value, const std::string& placement) = 0;
    // As above; delta receives the coins missing, 0 when it paid.
    virtual bool TryToReduce(int value, int& delta, const std::string& placement) = 0;
};

}  // namespace Game::Services::Currency
