/*
 * Gives the base instances manager a concrete class for queue screens, which the installer can
 * bind.
 */
#pragma once
#include "foundation/navigation/BaseScreensInstancesManager.h"
#include "foundation/navigation/QueueScreen.h"

namespace Navigation {

class QueueScreensInstancesManager final : public BaseScreensInstancesManager<QueueScreen> {};

}  // namespace Navigation
