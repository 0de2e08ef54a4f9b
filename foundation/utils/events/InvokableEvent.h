#pragma once
// The owner side of an event lives with its subscriber side, so that the contracts' records can hold one.
#include "contracts/foundation/utils/events/InvokableEvent.h"
