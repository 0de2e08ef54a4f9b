#pragma once
#include <stdexcept>

namespace engine {

// A wiring mistake: a missing or ambiguous binding, a cycle, an expired weak binding, an unused extra
// argument.
class DiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
