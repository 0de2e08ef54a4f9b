/*
 * Fixes the shared instances manager to StackScreen and adds nothing of its own.
 */
#pragma once
#include "foundation/navigation/BaseScreensInstancesManager.h"
#include "foundation/navigation/StackScreen.h"

namespace Navigation {

class StackScreensInstancesManager final : public BaseScreensInstancesManager<StackScreen> {};

}  // namespace Navigation
