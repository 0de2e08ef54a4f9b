#pragma once
// The data module: persistent key-value store, JSON helpers and the polymorphic type registry,
// encodings, and deployment settings.
#include "engine/data/Encoding.h"
#include "engine/data/Json.h"
#include "engine/data/JsonError.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/data/StoreAutoSave.h"
#include "engine/data/TypeRegistry.h"
