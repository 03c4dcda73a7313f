/*
 * Holds the float helpers and small value types for positions, colours and rectangles, all defined
 * in the header. The types are plain values that share no state: arithmetic returns a new value,
 * and the compound assignments are built on it. Interpolation and tolerant comparison go through
 * Mathf one component at a time, so a change to Mathf::Lerp or Mathf::Approximately reaches the
 * vectors and colours alike. The == operators compare exactly, so a computed value may miss its
 * expected one by a rounding step where Approximately would accept it.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

// Small value types of the engine. Canvas values are in pixels, physics values in units.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float DEG2RAD = PI / 180.0f;
    static constexpr float RAD2DEG = 180.0f / PI;
    static constexpr float EPSILON = 1e-5f;

    // The upper bound is applied last, so it wins if the bounds are crossed: Clamp(5, 10, 0) gives
    // 0. NaN passes through unchanged.
    static float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    // A t outside 0..1 extrapolates: 1.5 between 0 and 10 gives 15. At t = 1 rounding can miss b
    // when the ends differ hugely in size: from 1e8 to 1 the result is 0.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static bool Approximately(float a, float b, float eps = EPSILON) {
        // The tolerance is absolute up to magnitude 1 and grows with the larger operand beyond it.
        // With the default eps, 0 and 0.000005 match, and near 1000 a gap of up to about 0.01 is
        // accepted. NaN matches nothing, itself included.
        return std::fabs(a - b) <= eps * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
    }
    // `v` truncated toward zero and clamped to Int's range, NaN giving 0: the conversion of a
    // position or cell that outside input may have made huge, where a plain cast is undefined.
    template <std::signed_integral Int = int>
    static constexpr Int TruncToInt(double v) {
        // The lowest value is a power of two, exact as a double; its negation is one past the top.
        constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
        // This test must come first: NaN fails both range checks below and would reach the cast.
        if (v != v) return 0;
        if (v <= lo) return std::numeric_limits<Int>::min();
        // Compares with one past the top because the 64-bit maximum has no exact double. For a
        // 32-bit int the bound is 2147483648, so 2147483647.5 still goes to the cast and truncates
        // to 2147483647.
        if (v >= -lo) return std::numeric_limits<Int>::max();
        return static_cast<Int>(v);
    }
};

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked; with IEEE floats, zero gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector2&) const = default;
    // Axis 0 is x, any other axis y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths; the limit must then be squared too, so a
    // reach of 5 is tested against 25.
    float SqrMagnitude() const { return x * x + y * y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return {Mathf::Lerp(a.x, b.x, t), Mathf::Lerp(a.y, b.y, t)};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Equal within a small tolerance on each axis.
    static bool Approximately(Vector2 a, Vector2 b, float eps = Mathf::EPSILON) {
        return Mathf::Approximately(a.x, b.x, eps) && Mathf::Approximately(a.y, b.y, eps);
    }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Lets a Vector2 stand wherever a Vector3 is expected, with z = 0. It works one way only:
    // Vector3 + Vector2 compiles, Vector2 + Vector3 does not, and XY() is the explicit way back,
    // dropping z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like a 2D engine

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Counts z as well, so two points at the same x and y but different depths are apart; take
    // XY() of both for the distance in the plane.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {Mathf::Lerp(a.x, b.x, t), Mathf::Lerp(a.y, b.y, t), Mathf::Lerp(a.z, b.z, t)};
    }
    static bool Approximately(Vector3 a, Vector3 b, float eps = Mathf::EPSILON) {
        return Mathf::Approximately(a.x, b.x, eps) && Mathf::Approximately(a.y, b.y, eps) &&
               Mathf::Approximately(a.z, b.z, eps);
    }
};

struct Vector2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

// Colour with float channels in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, not transparent white: a Lerp from White() to Clear() darkens as it
    // fades, reaching 0.5 in all four channels halfway.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    // From 0..255 channels.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Channels are not clamped: 255 gives exactly 1, and 510 would give 2.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        return {Mathf::Lerp(x.r, y.r, t), Mathf::Lerp(x.g, y.g, t), Mathf::Lerp(x.b, y.b, t),
                Mathf::Lerp(x.a, y.a, t)};
    }
    // The default tolerance is far below one byte step (1/255, about 0.0039), so colours one step
    // apart still count as different.
    static bool Approximately(Color x, Color y, float eps = 1e-4f) {
        return Mathf::Approximately(x.r, y.r, eps) && Mathf::Approximately(x.g, y.g, eps) &&
               Mathf::Approximately(x.b, y.b, eps) && Mathf::Approximately(x.a, y.a, eps);
    }
};

// Axis-aligned rectangle: (x, y) is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    // Nothing forces the sizes to be positive. With a negative width XMax() lies left of x and
    // Contains is false for every point.
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The minimum edges belong to the rectangle and the maximum edges do not, so a point on the
    // border between two adjoining rectangles falls in just one: with x = 0 and width 10, x = 0 is
    // inside and x = 10 is outside.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Strict comparisons, so rectangles that only touch do not overlap: one spanning 0..10 and one
    // spanning 10..20 give false.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
