#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Engine {

class FieldList;
class Mesh;

enum class MeshShape { Group, Box, Sphere, Capsule, Cylinder, Cone, Torus, Lathe, Extrusion, Quad };

/// The finish of a part. What it leaves open comes from the part around it.
struct Paint {
    std::optional<Color> Base;
    std::optional<Color> Top; ///< The colour at the part's highest point; `Base` is then that at its lowest.
    std::optional<float> Emissive;
    std::optional<float> Gloss;
    std::optional<bool> Tinted;

    Paint Over(const Paint& outer) const;
};

/// One shape of a mesh, with the parts inside it. docs/assets.md says which measures each shape reads.
struct MeshPart {
    static constexpr float kFullTurn = 360;
    /// Far above what any model needs: more would take minutes and gigabytes to bake.
    static constexpr int kMostCopies = 1000;
    static constexpr int kMostSides = 360;
    static constexpr std::size_t kMostPoints = 1000;
    /// Of a part with all its copies and all that it holds. The largest shipped mesh has some 35,000 triangles; this
    /// many take about a second and 250 MB to bake.
    static constexpr double kMostShapes = 5000;
    static constexpr double kMostTriangles = 1'000'000;

    MeshShape Form = MeshShape::Group;
    Vector3 Size{1};
    float Radius = 0.5f;
    std::optional<float> TopRadius;
    float Height = 1;
    float Thickness = 0.2f;
    std::vector<Vector2> Points;
    float Round = 0;
    float Bevel = 0;
    float Arc = kFullTurn;
    int Sides = 0; ///< 0: as many as it takes to look round.
    bool Faceted = false;
    Paint Finish;

    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1};
    std::optional<Vector3> To; ///< Lays the shape's y axis from `Position` to here.

    int Repeat = 1;
    Vector3 Step;
    Quaternion Turn;
    bool MirrorX = false;

    std::vector<MeshPart> Parts;
    Ref<Mesh> Inner;

    void Fields(FieldList& fields);
    /// Refuses measures that make no shape, and counts that no model needs.
    void OnAfterDeserialize() const;

    /// How many shapes it bakes into, counting every copy of itself and of what it holds.
    double CountShapes() const;
    /// The most triangles that it may bake into, with its copies and what it holds, found before any is made.
    double CountTriangles() const;

    /// Along the shape's y axis.
    float Length() const { return To ? glm::distance(Position, *To) : Height; }
    /// Where each copy stands within the part around it.
    std::vector<Matrix4> Placements() const;
};

} // namespace Engine
