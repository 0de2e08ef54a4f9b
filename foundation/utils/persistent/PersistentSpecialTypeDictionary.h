#pragma once
// Values the store has no slot for (64-bit integers, doubles), and floats for symmetry, kept as text.
// Absent or empty text gives the caller's default; text that does not convert gives ConvertFromString's
// answer (0 for the numbers), never the default.
#include <string>
#include <utility>

#include <fmt/format.h>

#include "foundation/utils/persistent/PersistentDictionary.h"

namespace Utils::Persistent::Base {

template <class T>
class PersistentSpecialTypeDictionary : public PersistentDictionary<T> {
protected:
    using PersistentDictionary<T>::PersistentDictionary;

    T GetPrefValue(const std::string& key, T defaultValue) const override {
        const std::string text = this->Store().GetString(key, "");
        if (text.empty()) return defaultValue;
        return ConvertFromString(text);
    }
    void SetPrefValue(const std::string& key, T value) override {
        this->Store().SetString(key, ConvertToString(value));
    }

    virtual T ConvertFromString(const std::string& stringValue) const = 0;
    // The shortest text that reads back as the same value, in the invariant (C) number format.
    virtual std::string ConvertToString(const T& value) const { return fmt::format("{}", value); }
};

}  // namespace Utils::Persistent::Base
