#pragma once
#include <string_view>

#include "pet/currency/ICurrencyService.h"

namespace Game::Services::Currency {

// No coins are kept yet: the balance stays 0, additions are dropped and every payment is refused.
class CurrencyService final : public ICurrencyService {
public:
    static constexpr std::string_view BALANCE_KEY = "CURRENCY/BALANCE";

    int Balance() const override { return 0; }
    void Bootstrap() override {}
    void Add(int) override {}
    void AddAnimated(int, engine::Vector2) override {}
    bool TryToReduce(int value, const std::string& placement) override {
        int delta = 0;
        return TryToReduce(value, delta, placement);
    }
    bool TryToReduce(int value, int& delta, const std::string&) override {
        delta = value < 0 ? -value : value;
        return value <= 0;
    }
};

}  // namespace Game::Services::Currency
