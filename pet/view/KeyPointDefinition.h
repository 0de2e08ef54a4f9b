/*
 * Pairs a face spot with its mesh point, one row of the list that QuorbelineView::GetKeyPoint
 * searches.
 */
#pragma once
#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "engine/core/Object.h"
#include "pet/view/KeyPointType.h"

namespace Game::Quorbeline::View {

struct KeyPointDefinition {
    KeyPointType type = KeyPointType::ForeheadCenter;
    engine::Ref<Game::Care::UpdateableMeshKeyPoint> keyPoint;
};

}  // namespace Game::Quorbeline::View
