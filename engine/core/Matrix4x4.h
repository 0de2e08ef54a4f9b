#pragma once
// A 4x4 matrix acting on column vectors (p' = M * p), stored column-major as OpenGL expects.
//
// Camera convention: view space is the camera's own left-handed frame, so the camera looks down +z,
// +x is screen right and +y screen up. The view matrix is simply the inverse of the camera's world
// matrix, with no axis flip: view = LookAt(eye, target, up).Inverse(). Perspective and Ortho map that
// view space to OpenGL clip space (NDC x, y, z in [-1, 1]; z = -1 at the near plane, +1 at the far
// plane; clip w = view z for perspective). Since no reflection happens anywhere on the way to the
// screen, a triangle wound clockwise as the camera sees it is clockwise on screen.
#include <stdexcept>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Matrix4x4 {
    // Element (row, col) is m[col * 4 + row].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero() { return {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}; }
    // Builds from columns, the layout of the storage.
    static constexpr Matrix4x4 FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
        return {
            {c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w}};
    }

    constexpr float& operator()(int row, int col) {
        if (row < 0 || row > 3 || col < 0 || col > 3) throw std::out_of_range("Matrix4x4 index out of range");
        return m[col * 4 + row];
    }
    constexpr float operator()(int row, int col) const {
        if (row < 0 || row > 3 || col < 0 || col > 3) throw std::out_of_range("Matrix4x4 index out of range");
        return m[col * 4 + row];
    }

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static constexpr Matrix4x4 Translate(Vector3 v) {
        return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, v.x, v.y, v.z, 1}};
    }
    static Matrix4x4 Rotate(Quaternion q);
    static constexpr Matrix4x4 Scale(Vector3 v) {
        return {{v.x, 0, 0, 0, 0, v.y, 0, 0, 0, 0, v.z, 0, 0, 0, 0, 1}};
    }

    // Projections from the view space described above (camera looking down +z) to OpenGL clip space.
    // Near and far are positive distances in front of the camera.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The camera's world matrix (rotation from Quaternion::LookRotation, unit scale), not the view
    // matrix: invert it for that.
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::Up());

    // A singular matrix (e.g. an object scaled to zero) has no inverse; Zero() is returned for it.
    Matrix4x4 Inverse() const;
    constexpr Matrix4x4 Transpose() const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = m[c * 4 + row];
        return r;
    }
    float Determinant() const;

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r = Zero();
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0.0f;
                for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
                r.m[c * 4 + row] = s;
            }
        return r;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
        const float* m = a.m;
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
                m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
                m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
                m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
    }
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int i = 0; i < 16; ++i)
            if (a.m[i] != b.m[i]) return false;
        return true;
    }
    friend constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    // Full projective transform with the divide by w (for projection matrices); w == 0 skips the divide.
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        const Vector4 r = *this * Vector4(p, 1.0f);
        return r.w == 0.0f ? Vector3{r.x, r.y, r.z} : Vector3{r.x / r.w, r.y / r.w, r.z / r.w};
    }
    // Affine transforms only (TRS and their products): ignores the bottom row.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Directions and offsets: no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    constexpr Vector4 GetColumn(int i) const {
        if (i < 0 || i > 3) throw std::out_of_range("Matrix4x4 column out of range");
        return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]};
    }
    constexpr void SetColumn(int i, Vector4 c) {
        if (i < 0 || i > 3) throw std::out_of_range("Matrix4x4 column out of range");
        m[i * 4] = c.x, m[i * 4 + 1] = c.y, m[i * 4 + 2] = c.z, m[i * 4 + 3] = c.w;
    }
    constexpr Vector4 GetRow(int i) const {
        if (i < 0 || i > 3) throw std::out_of_range("Matrix4x4 row out of range");
        return {m[i], m[4 + i], m[8 + i], m[12 + i]};
    }
    constexpr void SetRow(int i, Vector4 r) {
        if (i < 0 || i > 3) throw std::out_of_range("Matrix4x4 row out of range");
        m[i] = r.x, m[4 + i] = r.y, m[8 + i] = r.z, m[12 + i] = r.w;
    }

    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // For TRS-like matrices. A mirrored matrix (negative determinant) reports the mirror as a negative
    // x scale, so TRS(GetPosition(), Rotation(), LossyScale()) rebuilds it; skew from non-uniform
    // parent scale is dropped. An axis scaled to zero leaves the rotation undefined: identity then.
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
};

}  // namespace engine
