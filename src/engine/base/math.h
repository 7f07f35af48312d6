#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

constexpr float pi = 3.14159265358979f;
constexpr float to_radians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float to_degrees(float radians) {
    return radians * (180 / pi);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::sqrt(x * x + y * y); }
    /// Turned counter-clockwise.
    Vec2 rotated(float degrees) const {
        const float sine = std::sin(to_radians(degrees));
        const float cosine = std::cos(to_radians(degrees));
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_part, float y_part, float z_part = 0) : x(x_part), y(y_part), z(z_part) {}
    constexpr Vec3(Vec2 plane, float z_part = 0) : x(plane.x), y(plane.y), z(z_part) {}

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    bool operator==(const Rect&) const = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    /// The point that lies the given fractions of the way from `min` to `max`.
    constexpr Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    constexpr bool is_empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    constexpr Rect including(Vec2 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y)},
                {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
    constexpr Rect including(const Rect& other) const { return including(other.min).including(other.max); }
    constexpr Rect clipped(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
};

/// From `from` to `to`, with `fraction` held within 0 to 1.
template <class T>
constexpr T mix(T from, T to, float fraction) {
    return fraction >= 1 ? to : from + (to + from * -1.0f) * std::max(fraction, 0.0f);
}

/// The same direction as an angle from 0 up to 360.
inline float wrap_degrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped >= 360 ? 0 : wrapped;
}

/// A linear map and a translation: where a local space's axes and origin lie in the space around it.
struct Affine {
    Vec3 x_axis{1, 0, 0};
    Vec3 y_axis{0, 1, 0};
    Vec3 z_axis{0, 0, 1};
    Vec3 origin;

    /// Scales, then turns about z, x and y, in degrees.
    static Affine from_angles_and_scale(Vec3 angles, Vec3 scale);

    constexpr Vec3 direction(Vec3 local) const { return x_axis * local.x + y_axis * local.y + z_axis * local.z; }
    constexpr Vec3 point(Vec3 local) const { return origin + direction(local); }
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.x_axis), direction(inner.y_axis), direction(inner.z_axis), point(inner.origin)};
    }
    /// Undoes `point`. A space that is scaled to nothing has only its origin.
    Vec3 local_point(Vec3 outer) const;
    /// The smallest rectangle that holds the four corners of `local`.
    Rect bounds(const Rect& local) const;
};

} // namespace engine
