#pragma once
// The assets module: the asset catalog with its loaders, and the image and WAV codecs.
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/ImageData.h"
#include "engine/assets/PcmData.h"
#include "engine/assets/WavCodec.h"
