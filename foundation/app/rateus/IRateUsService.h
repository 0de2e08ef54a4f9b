#pragma once

namespace Services::RateUs {

class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    // Asks the store's review flow for a review, falling back to the app's store page.
    virtual void RequestReview() = 0;
};

}  // namespace Services::RateUs
