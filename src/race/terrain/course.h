#pragma once

#include "race/terrain/course_plan.h"

namespace game {

class Roadside;
class TerrainEditor2D;

/// Builds a map's ground from its features as it awakes, and stands on it what belongs there. It must come before the
/// race manager in the scene, which reads the flags' places as it awakes.
class Course final : public Component {
public:
    std::vector<CourseFeature> features;
    /// On a child of this object.
    Ref<TerrainEditor2D> terrain;
    std::array<Ref<Object>, 3> flags;
    Ref<Object> start_wall;
    Ref<Object> end_wall;
    /// Carries a `RopeBridge` and a `Stream`.
    Template bridge;
    Ref<Roadside> roadside;

    static void describe(Schema<Course>& schema);

private:
    void awake() override;
    void build_ground(const CoursePlan& plan);
    /// Fills the ground beneath its columns with blocks of soil that reach up to `tops`.
    void lay_soil(const std::vector<float>& tops);
    /// Bends the cap round the hills, so that it keeps its thickness and its pattern however steep they are.
    void drape_cap();
};

} // namespace game
