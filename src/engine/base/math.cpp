#include "engine/base/math.h"

namespace engine {
namespace {

float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec2 unit_at(float degrees) {
    return Vec2{1, 0}.rotated(degrees);
}

} // namespace

Affine Affine::from_angles_and_scale(Vec3 angles, Vec3 scale) {
    const Vec2 z = unit_at(angles.z);
    const Affine flat{Vec3(z.x, z.y) * scale.x, Vec3(-z.y, z.x) * scale.y, {0, 0, scale.z}, {}};
    if (angles.x == 0 && angles.y == 0) return flat;

    const Vec2 x = unit_at(angles.x);
    const Vec2 y = unit_at(angles.y);
    const Affine about_x{{1, 0, 0}, {0, x.x, x.y}, {0, -x.y, x.x}, {}};
    const Affine about_y{{y.x, 0, -y.y}, {0, 1, 0}, {y.y, 0, y.x}, {}};
    return about_y * about_x * flat;
}

Vec3 Affine::local_point(Vec3 outer) const {
    const float volume = dot(x_axis, cross(y_axis, z_axis));
    if (volume == 0) return {};
    const Vec3 offset = outer - origin;
    return {dot(offset, cross(y_axis, z_axis)) / volume, dot(offset, cross(z_axis, x_axis)) / volume,
            dot(offset, cross(x_axis, y_axis)) / volume};
}

Rect Affine::bounds(const Rect& local) const {
    const Vec2 half = local.size() / 2;
    const Vec2 reach{std::abs(x_axis.x * half.x) + std::abs(y_axis.x * half.y),
                     std::abs(x_axis.y * half.x) + std::abs(y_axis.y * half.y)};
    return Rect::around(point(local.center()).xy(), reach * 2);
}

} // namespace engine
