#include "race/terrain/course_plan.h"

#include "engine/base/error.h"

namespace game {
namespace {

using Shape = CourseFeature::Shape;

constexpr std::size_t flag_count = 3;
/// Pickups are dropped from 60 up, and must find the ground beneath them.
constexpr float highest_ground = 59;

constexpr float start_wall_x = -16;
/// The features begin here; up to it the road is level, for the car to be set down on.
constexpr float first_feature_x = 14;
/// From the last feature to the end wall. The last coins may lie 100 past the last flag.
constexpr float run_out = 110;
/// Scenery behind each wall, wider than any window shows.
constexpr float margin = 70;

/// The share of a slope that each of its rounded ends takes.
constexpr float slope_rounding = 0.3f;
/// The share of a ramp that curves; the rest is straight, so that the car leaves it without a spin.
constexpr float ramp_curve = 0.6f;
constexpr float dune_peak = 0.64f;
constexpr float step_riser = 0.55f;
/// In metres: the level ground under each end of a bridge, and the width of the gorge's walls.
constexpr float gorge_ledge = 0.5f;
constexpr float gorge_wall = 7;
constexpr int corner_rounding_passes = 3;

/// From 0 to 1, level at both ends.
float ease(float t) {
    return (1 - std::cos(pi * std::clamp(t, 0.0f, 1.0f))) / 2;
}

/// The height at `t` of a line that bends from level up to a slope of 1 over the length `bend`.
float bend_up(float t, float bend) {
    return t < bend ? t * t / (2 * bend) : t - bend / 2;
}

float slope(float t) {
    const float whole = 1 - slope_rounding;
    return t < 0.5f ? bend_up(t, slope_rounding) / whole : 1 - bend_up(1 - t, slope_rounding) / whole;
}

float ramp(float t) {
    return bend_up(t, ramp_curve) / bend_up(1, ramp_curve);
}

float hump(float t, float peak = 0.5f) {
    return ease(t < peak ? t / peak : (1 - t) / (1 - peak));
}

/// Humps side by side. The lower ones are shorter too, so that all are about as steep.
float humps(float t, int count, float peak) {
    constexpr std::array sizes{0.75f, 1.0f, 0.65f, 0.9f, 0.8f};
    const auto size = [&](int index) { return sizes[static_cast<std::size_t>(index) % sizes.size()]; };
    float total = 0;
    for (int index = 0; index < count; ++index) total += size(index);

    float along = t * total;
    int index = 0;
    while (index + 1 < count && along > size(index)) along -= size(index++);
    return size(index) * hump(along / size(index), peak);
}

float terraces(float t, int count) {
    const float along = t * static_cast<float>(count);
    return std::floor(along) + ease((along - std::floor(along)) / step_riser);
}

float gorge(float t, float length) {
    const float from_end = std::min(t, 1 - t) * length - gorge_ledge;
    return 0.8f * ease(from_end / gorge_wall) + 0.2f * ease(from_end / (length / 2));
}

/// In multiples of the feature's height, at the share `t` of its length.
float outline(const CourseFeature& feature, float t) {
    switch (feature.shape) {
    case Shape::climb: return slope(t);
    case Shape::descent: return -slope(t);
    case Shape::ramp: return ramp(t);
    case Shape::landing: return ramp(1 - t) - 1;
    case Shape::crest: return hump(t);
    case Shape::dip: return -hump(t);
    case Shape::hills: return humps(t, feature.count, 0.5f);
    case Shape::dunes: return humps(t, feature.count, dune_peak);
    case Shape::steps: return terraces(t, feature.count);
    case Shape::bridge: return -gorge(t, feature.length);
    case Shape::flat:
    case Shape::flag: break;
    }
    return 0;
}

} // namespace

CoursePlan::CoursePlan(const std::vector<CourseFeature>& features) : ground_{{start_wall_x - margin, 0}} {
    add({Shape::flat, first_feature_x - ground_.front().x});
    for (const CourseFeature& feature : features) add(feature);
    add({Shape::flat, run_out + margin});
    round_corners();

    if (flags_.size() != flag_count) throw Error(fmt::format("a course has {} flags", flag_count));
    for (const Vec2& point : ground_)
        if (point.y > highest_ground)
            throw Error(fmt::format("the course rises above {} m at {} m", highest_ground, point.x));
}

void CoursePlan::add(const CourseFeature& feature) {
    const Vec2 from = ground_.back();
    const int samples = static_cast<int>(std::lround(feature.length)) * samples_per_metre;
    for (int sample = 1; sample <= samples; ++sample) {
        const float t = static_cast<float>(sample) / static_cast<float>(samples);
        const float height = feature.height * outline(feature, t) + feature.rise * slope(t);
        ground_.push_back(from + Vec2{static_cast<float>(sample) / samples_per_metre, height});
    }
    if (feature.shape == Shape::bridge) bridges_.push_back({from, ground_.back(), feature.height});
    if (feature.shape == Shape::flag) flags_.push_back(from.x + feature.length / 2);
}

void CoursePlan::round_corners() {
    for (int pass = 0; pass < corner_rounding_passes; ++pass) {
        const std::vector<Vec2> sharp = ground_;
        for (std::size_t at = 1; at + 1 < sharp.size(); ++at)
            ground_[at].y = (sharp[at - 1].y + 2 * sharp[at].y + sharp[at + 1].y) / 4;
    }
}

float CoursePlan::first_x() const {
    return ground_.front().x + margin;
}

float CoursePlan::last_x() const {
    return ground_.back().x - margin;
}

float CoursePlan::height_at(float x) const {
    const float along = std::max(x - ground_.front().x, 0.0f) * samples_per_metre;
    const std::size_t left = std::min(static_cast<std::size_t>(along), ground_.size() - 2);
    return mix(ground_[left].y, ground_[left + 1].y, along - static_cast<float>(left));
}

} // namespace game

void engine::Codec<game::CourseFeature>::read(game::CourseFeature& feature, const Data& data, const Scope&) {
    static const std::vector<std::string_view> shapes{"flat", "climb", "descent", "ramp",  "landing", "crest",
                                                      "dip",  "hills", "dunes",   "steps", "bridge",  "flag"};
    for (const Data& entry : data.map()) {
        const auto shape = std::find(shapes.begin(), shapes.end(), entry.key);
        if (shape != shapes.end() && feature.length == 0) {
            feature.shape = static_cast<game::CourseFeature::Shape>(shape - shapes.begin());
            read_plain(feature.length, entry);
        } else if (entry.key == "height") {
            read_plain(feature.height, entry);
        } else if (entry.key == "count") {
            read_plain(feature.count, entry);
        } else if (entry.key == "rise") {
            read_plain(feature.rise, entry);
        } else {
            entry.fail(fmt::format("\"{}\" has no place in this feature of a course", entry.key));
        }
    }
    if (feature.length < 1 || feature.count < 1) data.fail("a feature needs a shape, and a length and count from 1 up");
}
