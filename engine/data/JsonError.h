#pragma once
// The one exception type JSON helpers throw, so callers catch a single type whatever went wrong.
#include <stdexcept>

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
