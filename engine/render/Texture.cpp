/*
 * Clamps texture sizes to at least 1x1 and assigns the id at construction; a resize keeps that id
 * and raises the version.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/render/ResourceId.h"

namespace engine {

Texture::Texture(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      id_(NextResourceId()),
      alive_(std::make_shared<int>(0)) {}

Texture::~Texture() = default;

void Texture::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    Touch();
}

}  // namespace engine
