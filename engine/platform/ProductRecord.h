#pragma once
// A product as the purchasing platform reports it. The receipt is a secret: never log it.
#include <string>

namespace engine {

struct ProductRecord {
    std::string id;
    double price = 0;
    std::string currency;  // ISO 4217 code
    std::string receipt;   // empty until bought
};

}  // namespace engine
