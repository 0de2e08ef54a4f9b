/*
 * Checks the three shape-pair overlap tests with tables of cases. Most come in pairs that place
 * two shapes just short of contact and just past it, so a small error in a distance or a projected
 * extent flips a result. Spheres are passed as capsules with coinciding ends, which also exercises
 * the paths for segments of zero length.
 */
#include "engine/physics/Geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Geometry::BoxShape;
using Geometry::CapsuleShape;

// Edge length 1, so the faces lie 0.5 from the centre.
BoxShape UnitBox(Vector3 center = {}, Quaternion rotation = {}) {
    return {center, rotation, {0.5f, 0.5f, 0.5f}};
}
CapsuleShape Sphere(Vector3 c, float r) {
    return {c, c, r};
}

TEST(GeometryOverlap, BoxBoxIncludingEdgeEdgeSeparation) {
    const Quaternion aboutZ = Quaternion::Euler(0, 0, 45), aboutX = Quaternion::Euler(45, 0, 0);
    struct Case {
        std::string name;
        BoxShape a, b;
        bool overlap;
    };
    // Turned by 45 degrees, a unit box reaches 0.7071 along x, half the diagonal of its face. It
    // therefore touches an unturned one at a centre distance of 0.5 + 0.7071, and two turned edges
    // meet at 2 * 0.7071 = 1.4142; the rows sit 0.01 to either side.
    const std::vector<Case> cases = {
        {"face to face, apart", UnitBox(), UnitBox({1.01f, 0, 0}), false},
        {"face to face, overlapping", UnitBox(), UnitBox({0.99f, 0, 0}), true},
        {"corner of a turned box short of the face", UnitBox(),
         UnitBox({0.5f + 0.7071f + 0.01f, 0, 0}, aboutZ), false},
        {"corner of a turned box into the face", UnitBox(), UnitBox({0.5f + 0.7071f - 0.01f, 0, 0}, aboutZ),
         true},
        // Only the cross product of A's z edge and B's x edge (the y axis) separates these two.
        {"edge against edge, apart", UnitBox({}, aboutZ), UnitBox({0, 1.4142f + 0.01f, 0}, aboutX), false},
        {"edge against edge, crossing", UnitBox({}, aboutZ), UnitBox({0, 1.4142f - 0.01f, 0}, aboutX), true},
        {"one inside the other", {{}, {}, {2, 2, 2}}, UnitBox({0.3f, 0.2f, 0.1f}, aboutX), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Geometry::Overlap(c.a, c.b), c.overlap) << c.name;
        // The test works in the frame of its first box, so both orders are tried and have to
        // agree.
        EXPECT_EQ(Geometry::Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(GeometryOverlap, CapsuleBox) {
    const Quaternion aboutZ = Quaternion::Euler(0, 0, 45);
    struct Case {
        std::string name;
        CapsuleShape capsule;
        BoxShape box;
        bool overlap;
    };
    // Each radius lies just above or below the gap to the box. The segment at y = 0.6 is 0.1 from
    // the face; the sphere centre (0.6, 0.6) is 0.1414 from the edge at (0.5, 0.5); and the line x
    // = 0.7571 is 0.05 from the turned box's edge at 0.7071.
    const std::vector<Case> cases = {
        {"along a face, just touching", {{-2, 0.6f, 0}, {2, 0.6f, 0}, 0.11f}, UnitBox(), true},
        {"along a face, just apart", {{-2, 0.6f, 0}, {2, 0.6f, 0}, 0.09f}, UnitBox(), false},
        {"sphere near a corner, reaching", Sphere({0.6f, 0.6f, 0}, 0.15f), UnitBox(), true},
        {"sphere near a corner, short", Sphere({0.6f, 0.6f, 0}, 0.13f), UnitBox(), false},
        // Nearest at the middle of the segment, not at an end: 0.3536 from the corner.
        {"diagonal past a corner, reaching", {{1.5f, 0, 0}, {0, 1.5f, 0}, 0.36f}, UnitBox(), true},
        {"diagonal past a corner, short", {{1.5f, 0, 0}, {0, 1.5f, 0}, 0.34f}, UnitBox(), false},
        {"segment through the box", {{-3, 0, 0}, {3, 0, 0}, 0.01f}, UnitBox(), true},
        {"past a turned box's corner, short",
         {{0.7571f, -2, 0}, {0.7571f, 2, 0}, 0.04f},
         UnitBox({}, aboutZ),
         false},
        {"past a turned box's corner, reaching",
         {{0.7571f, -2, 0}, {0.7571f, 2, 0}, 0.06f},
         UnitBox({}, aboutZ),
         true},
    };
    for (const auto& c : cases) EXPECT_EQ(Geometry::Overlap(c.capsule, c.box), c.overlap) << c.name;
}

TEST(GeometryOverlap, CapsuleCapsuleAndSpheres) {
    struct Case {
        std::string name;
        CapsuleShape a, b;
        bool overlap;
    };
    // The parallel pair is 0.5 apart, within the summed radii of 0.6, while the end-to-end pair
    // leaves a gap of 0.7. Both have parallel directions, where the closest points are not found
    // from the general formula alone.
    const std::vector<Case> cases = {
        {"crossing segments one apart, radii reach",
         {{-2, 0, 0}, {2, 0, 0}, 0.5f},
         {{0, 1, -2}, {0, 1, 2}, 0.51f},
         true},
        {"crossing segments one apart, radii short",
         {{-2, 0, 0}, {2, 0, 0}, 0.5f},
         {{0, 1, -2}, {0, 1, 2}, 0.49f},
         false},
        {"parallel", {{0, 0, 0}, {0, 2, 0}, 0.3f}, {{0.5f, -5, 0}, {0.5f, 5, 0}, 0.3f}, true},
        {"end to end on one line", {{0, 0, 0}, {0, 2, 0}, 0.3f}, {{0, 2.7f, 0}, {0, 5, 0}, 0.3f}, false},
        {"spheres apart", Sphere({0, 0, 0}, 1), Sphere({2.1f, 0, 0}, 1), false},
        {"spheres overlapping", Sphere({0, 0, 0}, 1), Sphere({1.9f, 0, 0}, 1), true},
    };
    for (const auto& c : cases) EXPECT_EQ(Geometry::Overlap(c.a, c.b), c.overlap) << c.name;
}

}  // namespace
}  // namespace engine
