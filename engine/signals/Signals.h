#pragma once
// The signal bus: declare, fire, subscribe, unsubscribe; one bus per container that declares signals.
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/SignalDeclaration.h"
#include "engine/signals/SignalError.h"
#include "engine/signals/SignalSubscription.h"
