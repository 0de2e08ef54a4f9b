/*
 * Builds rotation, placement and projection matrices, inverts them, and splits a placement matrix
 * back into rotation and scale. The builders write elements straight into column-major storage:
 * TRS extends the result of Rotate, and LookAt is a TRS with unit scale. Inverse and Determinant
 * share one expansion by 2x2 minors, worked in double and narrowed to float at the end. Rotation
 * and LossyScale both read the first three columns as scaled axes and must agree on where a mirror
 * goes, so change them together.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine {
namespace {

// Triple product of the three axis columns; negative means the axes are mirrored.
float Determinant3x3(const Matrix4x4& a) {
    const Vector3 c0 = static_cast<Vector3>(a.GetColumn(0));
    const Vector3 c1 = static_cast<Vector3>(a.GetColumn(1));
    const Vector3 c2 = static_cast<Vector3>(a.GetColumn(2));
    return Vector3::Dot(Vector3::Cross(c0, c1), c2);
}

}  // namespace

// Expects a unit quaternion, since nothing here normalizes it. Each source line below is one
// column, the image of an axis: for 90 degrees about y (y = w = 0.7071) the first is (0, 0, -1),
// so +x turns to -z.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    return {{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0,  //
             2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0,  //
             2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0,  //
             0, 0, 0, 1}};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    // Scaling whole columns equals multiplying by S on the right, so scale acts along the object's
    // own axes before rotation.
    for (int row = 0; row < 3; ++row) {
        r.m[row] *= scale.x;
        r.m[4 + row] *= scale.y;
        r.m[8 + row] *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

// The field of view is vertical; aspect only narrows x. zNear and zFar must differ, and aspect
// must not be zero.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r = Zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // With near 1 and far 3 these two terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives
    // 3 / 3 = 1 after the divide by w.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    r(3, 2) = 1.0f;
    return r;
}

// Starts from identity, so w stays 1 and no perspective divide occurs. For left 0 and right 10 the
// x scale is 0.2 and the offset -1, taking 0 to -1 and 10 to 1. Opposite bounds must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 eye, Vector3 target, Vector3 up) {
    return TRS(eye, Quaternion::LookRotation(target - eye, up), Vector3::One());
}

// Cofactors via the 2x2 minors of the top two and bottom two rows, in double so that matrices with
// small scales still invert accurately.
Matrix4x4 Matrix4x4::Inverse() const {
    auto a = [this](int r, int c) { return static_cast<double>(m[c * 4 + r]); };
    // The s minors use rows 0 and 1, the c minors rows 2 and 3. Equal indices mean the same column
    // pair, so the determinant pairs each s with the c of the other two columns, such as s0
    // (columns 0, 1) with c5 (columns 2, 3).
    const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    const double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    const double c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const double c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const double c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const double c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const double c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero or a non-finite determinant is rejected; a nearly singular matrix still
    // gets an inverse, with very large entries.
    if (det == 0.0 || !std::isfinite(det)) return Zero();
    const double k = 1.0 / det;

    const double inv[4][4] = {
        {a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3, -a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3,
         a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3},
        {-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1, a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1,
         -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1},
        {a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0, -a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0,
         a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0},
        {-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0, a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0,
         -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0},
    };
    Matrix4x4 r;
    // inv is indexed row first, while m stores columns first.
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) r.m[c * 4 + row] = static_cast<float>(inv[row][c] * k);
    return r;
}

// The float result can underflow to 0 where Inverse still succeeds: a uniform scale of 1e-16 has
// determinant 1e-48.
float Matrix4x4::Determinant() const {
    auto a = [this](int r, int c) { return static_cast<double>(m[c * 4 + r]); };
    const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    const double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    const double c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const double c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const double c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const double c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const double c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

Quaternion Matrix4x4::Rotation() const {
    // LookRotation rebuilds x from forward and up, which is what folds a mirror into the x scale.
    const Vector3 r = static_cast<Vector3>(GetColumn(0)).Normalized();
    Vector3 u = static_cast<Vector3>(GetColumn(1)).Normalized();
    Vector3 f = static_cast<Vector3>(GetColumn(2)).Normalized();
    const Vector3 zero = Vector3::Zero();
    // One collapsed axis can be rebuilt from the other two (left-handed: Right x Up = Forward).
    if (f == zero) f = Vector3::Cross(r, u).Normalized();
    if (u == zero) u = Vector3::Cross(f, r).Normalized();
    // Reached with a zero axis when at least two have collapsed, because the cross products above
    // are then zero too. A collapsed x alone needs no repair, as r is not passed on.
    if (f == zero || u == zero) return Quaternion::Identity();
    return Quaternion::LookRotation(f, u);
}

Vector3 Matrix4x4::LossyScale() const {
    const float sx = static_cast<Vector3>(GetColumn(0)).Magnitude();
    const float sy = static_cast<Vector3>(GetColumn(1)).Magnitude();
    const float sz = static_cast<Vector3>(GetColumn(2)).Magnitude();
    // Lengths lose signs, so only the determinant reveals a mirror. A scale of (1, -2, 3) reads
    // back as (-1, 2, 3), with Rotation supplying the matching half turn; two negative axes read
    // back as all positive.
    return {Determinant3x3(*this) < 0.0f ? -sx : sx, sy, sz};
}

}  // namespace engine
