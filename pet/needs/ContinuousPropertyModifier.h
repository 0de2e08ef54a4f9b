#pragma once
// A constant rate of change of one need. Each frame applies the rate for the real time since its last
// application (also time spent paused in the background); its first frame only starts the count.
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "foundation/saving/SaveJson.h"
#include "foundation/saving/SaveReadDamage.h"
#include "pet/needs/AbstractPropertyModifier.h"
#include "pet/needs/IModifierByTime.h"

namespace Game::Properties {

template <class T>
class ContinuousPropertyModifier : public AbstractPropertyModifier<T>, public IModifierByTime {
public:
    void Modify() override {
        float now = RealtimeNow();
        if (_prevModifyTime != 0) {
            if (this->property) this->property->UpdateLevelValue(_diffBySecond * (now - _prevModifyTime));
            now = RealtimeNow();
        }
        _prevModifyTime = now;
    }
    // Such a modifier leaves the list only when somebody removes it.
    bool IsAlive() const override { return true; }

    float DiffBySecond() const override { return _diffBySecond; }
    // A negative interval (the device clock set back) moves the level the other way.
    void ModifyByTimeInterval(std::chrono::duration<double> interval) override {
        if (this->property)
            this->property->UpdateLevelValue(_diffBySecond * static_cast<float>(interval.count()));
        _prevModifyTime = RealtimeNow();
    }

    // Seconds since the app started at the last application; 0 until the first one in this run.
    float PrevModifyTime() const { return _prevModifyTime; }

    // Stored members: "property" (a copy, ignored on reading: loading binds the live property), "_tags",
    // "_diffBySecond", "_prevModifyTime". Absent members keep their defaults.
    friend void to_json(nlohmann::json& json, const ContinuousPropertyModifier& modifier) {
        json = nlohmann::json::object();
        if (modifier.property)
            json["property"] = static_cast<const AbstractProperty&>(*modifier.property);
        else
            json["property"] = nullptr;
        json["_tags"] = modifier._tags;
        json["_diffBySecond"] = modifier._diffBySecond;
        json["_prevModifyTime"] = modifier._prevModifyTime;
    }
    friend void from_json(const nlohmann::json& json, ContinuousPropertyModifier& modifier) {
        if (const auto tags = json.find("_tags"); tags != json.end() && !tags->is_null())
            modifier._tags = tags->template get<std::vector<std::string>>();
        // A rate that is not a float would stop the need or throw it to an end at once, and one that would
        // cross the whole need within a frame does the same; either is damage the saving service hears of.
        if (const auto rate = json.find("_diffBySecond"); rate != json.end()) {
            std::string why;
            const auto read = ::Services::Saving::ReadStoredNumber<float>(*rate, &why);
            if (read && std::abs(*read) < kFastestRate)
                modifier._diffBySecond = *read;
            else
                ReportDamage("_diffBySecond", *rate, read ? "it would empty or fill a need within a frame" : why,
                             modifier._diffBySecond);
        }
        if (const auto time = json.find("_prevModifyTime"); time != json.end() && !time->is_null()) {
            std::string why;
            if (const auto read = ::Services::Saving::ReadStoredNumber<float>(*time, &why))
                modifier._prevModifyTime = *read;
            else
                ReportDamage("_prevModifyTime", *time, why, modifier._prevModifyTime);
        }
    }

    // Per second: a rate that takes a need across its whole range (0 to 1) within one frame of 60 a second.
    static constexpr float kFastestRate = 60;

protected:
    explicit ContinuousPropertyModifier(float diffBySecond = 0, std::vector<std::string> initialTags = {})
        : AbstractPropertyModifier<T>(std::move(initialTags)), _diffBySecond(diffBySecond) {}

private:
    static void ReportDamage(const char* field, const nlohmann::json& stored, const std::string& why, float fallback) {
        ::Services::Saving::SaveReadDamage::Report(fmt::format("a {} modifier's {} is {} ({}); it reads as {}",
                                                               T().ClassName(), field, stored.dump(), why,
                                                               fallback));
    }
    static float RealtimeNow() {
        const auto* app = engine::App::TryCurrent();
        return app ? static_cast<float>(engine::Time::RealtimeSinceStartup()) : 0.0f;
    }

    float _diffBySecond = 0;
    float _prevModifyTime = 0;
};

}  // namespace Game::Properties
