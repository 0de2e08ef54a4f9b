#pragma once
#include "pet/washing/SoapRecord.h"

namespace Game::Services::Washing {

// The configuration of one kind of soap. Only the kind exists yet; its colour, picture and object come
// with the soap assets.
class SoapConfig {
public:
    explicit SoapConfig(SoapType type) : _type(type) {}
    SoapType Type() const { return _type; }

private:
    SoapType _type;
};

}  // namespace Game::Services::Washing
