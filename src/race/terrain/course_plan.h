#pragma once

#include "core/game.h"

namespace game {

/// One stretch of a course, written as `{hills: 90, height: 2, count: 3}`: its shape and its length in metres, then
/// what else it needs. Each goes on from the height at which the one before it ended.
struct CourseFeature {
    enum class Shape {
        flat,
        /// Up or down by `height`, along a straight slope with rounded ends.
        climb,
        descent,
        /// Up by `height` to a lip, which throws the car.
        ramp,
        /// Down by `height` from a lip, steepest at the top.
        landing,
        /// Over a hump or through a hollow of that `height`.
        crest,
        dip,
        /// `count` humps of uneven size, none over `height`. Dunes rise slowly and fall away fast.
        hills,
        dunes,
        /// `count` terraces, each `height` above the last, or below it when that is negative.
        steps,
        /// A rope bridge over a gorge `height` deep.
        bridge,
        /// The next finish flag, in the middle of a level stretch.
        flag,
    };

    Shape shape = Shape::flat;
    float length = 0;
    float height = 0;
    int count = 1;
    /// Tilts the whole stretch, so that it ends this much higher.
    float rise = 0;
};

/// The line of the ground that a list of features makes, from well behind the start to well past the last of them.
class CoursePlan {
public:
    static constexpr int samples_per_metre = 2;

    struct Span {
        Vec2 from;
        Vec2 to;
        /// Of the gorge beneath it.
        float depth = 0;
    };

    /// Raises an `Error` for a course that cannot be raced.
    explicit CoursePlan(const std::vector<CourseFeature>& features);

    /// From left to right, a whole number of metres in all.
    const std::vector<Vec2>& ground() const { return ground_; }
    const std::vector<Span>& bridges() const { return bridges_; }
    const std::vector<float>& flags() const { return flags_; }
    /// Where the two end walls stand.
    float first_x() const;
    float last_x() const;

    float height_at(float x) const;
    Vec2 point_at(float x) const { return {x, height_at(x)}; }

private:
    void add(const CourseFeature& feature);
    void round_corners();

    std::vector<Vec2> ground_;
    std::vector<Span> bridges_;
    std::vector<float> flags_;
};

} // namespace game

template <>
struct engine::Codec<game::CourseFeature> {
    static void read(game::CourseFeature& feature, const Data& data, const Scope& scope);
};
