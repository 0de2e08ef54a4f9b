#pragma once
// The assets module: the asset catalog with its loaders, the image and WAV codecs, textures from
// image bytes and meshes from JSON.
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/ImageData.h"
#include "engine/assets/MeshJson.h"
#include "engine/assets/PcmData.h"
#include "engine/assets/TextureDecoder.h"
#include "engine/assets/WavCodec.h"
