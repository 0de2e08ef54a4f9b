#pragma once
#include <string>

namespace TirvelSdk {

// What is reported of one store transaction.
struct BaseTransactionData {
    std::string productId;
    std::string currency;
    std::string orderId;  // the transaction id, or the receipt's order id when it has one
    double revenue = 0;
    std::string countryCode;
    bool isOneTimePayment = true;  // false for subscriptions
};

}  // namespace TirvelSdk
