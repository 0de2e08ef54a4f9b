/*
 * Holds which soap to use and how many uses are needed, readable through the soap and count
 * interfaces without knowing this class. Counting the uses is left to a subclass, since GameTask's
 * pure virtual methods stay open.
 */
#pragma once
#include "contracts/progression/gametasks/tasks/GameTask.h"
#include "contracts/progression/gametasks/tasks/ISoapTask.h"
#include "contracts/progression/gametasks/tasks/ITargetCountTask.h"

namespace Game::GameTasks {

// Lather the pet with one soap a number of times.
class UseSoapMultipleTimesTask : public GameTask, public ISoapTask, public ITargetCountTask {
public:
    Configs::RemoteConfig::Data::Soaps::SoapType _targetSoapType =
        Configs::RemoteConfig::Data::Soaps::SoapType::Blue;
    int _targetUsesCount = 0;

    Configs::RemoteConfig::Data::Soaps::SoapType SoapType() const override { return _targetSoapType; }
    int TargetCount() const override { return _targetUsesCount; }
};

}  // namespace Game::GameTasks
