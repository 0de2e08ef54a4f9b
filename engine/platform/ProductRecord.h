#pragma once
// A product as the purchasing platform reports it. The receipt is a secret: never log it.
#include <string>

namespace engine {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductRecord {
    std::string id;
    ProductType type = ProductType::Consumable;
    double price = 0;
    std::string currency;       // ISO 4217 code
    std::string transactionId;  // empty until bought
    std::string receipt;        // JSON text; empty until bought
};

}  // namespace engine
