/*
 * Describes one node in a tree of shapes: its stored fields, their limits, the paint it inherits
 * and where its copies stand. After loading, the measures are checked first and then the totals of
 * the whole tree, so that too large a model is refused before any geometry is made. While baking,
 * each part's paint is laid over that of the part around it, and each of its placements is
 * multiplied onto the outer matrix.
 */
#include "engine/render/mesh/mesh_part.h"

#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh/shapes.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {
namespace {

/// Sums what `own` gives for each shape over every copy of the part and of what it holds.
double Total(const MeshPart& part, double (*own)(const MeshPart&)) {
    double held = own(part);
    for (const MeshPart& inner : part.Parts)
        held += Total(inner, own);
    if (part.Inner)
        held += Total(part.Inner->Root(), own);
    // Copies multiply through the levels: a box repeated 3 times and mirrored counts 6, and 60 in
    // a group repeated 10 times. The sum is a double because nested repeats could overflow an
    // integer. A repeat of 0 also cancels all that the part holds.
    return held * part.Repeat * (part.MirrorX ? 2 : 1);
}

} // namespace

Paint Paint::Over(const Paint& outer) const {
    // Tests whether a value is set, not what it is: an explicit 0 or false overrides the outer
    // one.
    const auto either = [](const auto& own, const auto& inherited) { return own ? own : inherited; };
    // A part with its own base colour does not inherit the top colour, or a plain red part inside
    // a shaded one would fade into the outer part's top.
    return {either(Base, outer.Base), Base ? Top : either(Top, outer.Top), either(Emissive, outer.Emissive),
            either(Gloss, outer.Gloss), either(Tinted, outer.Tinted)};
}

void MeshPart::Fields(FieldList& fields) {
    fields.Add("shape", Form);
    fields.Add("size", Size);
    fields.Add("radius", Radius);
    fields.Add("topRadius", TopRadius);
    fields.Add("height", Height);
    fields.Add("thickness", Thickness);
    fields.Add("points", Points);
    fields.Add("round", Round);
    fields.Add("bevel", Bevel);
    fields.Add("arc", Arc);
    fields.Add("sides", Sides);
    fields.Add("faceted", Faceted);
    // The paint's fields lie beside the part's own, with no object around them. `Mesh::Fields`
    // adds "detail" to the same list, so that name is taken.
    fields.Add("color", Finish.Base);
    fields.Add("topColor", Finish.Top);
    fields.Add("emissive", Finish.Emissive);
    fields.Add("gloss", Finish.Gloss);
    fields.Add("tinted", Finish.Tinted);
    fields.Add("position", Position);
    fields.Add("rotation", Rotation);
    fields.Add("scale", Scale);
    fields.Add("to", To);
    fields.Add("repeat", Repeat);
    fields.Add("step", Step);
    fields.Add("turn", Turn);
    fields.Add("mirrorX", MirrorX);
    fields.Add("parts", Parts);
    fields.Add("mesh", Inner);
}

void MeshPart::OnAfterDeserialize() const {
    // Zero passes here, and so does a missing top radius.
    if (std::min({Size.x, Size.y, Size.z, Radius, TopRadius.value_or(0), Height, Thickness, Round, Bevel}) < 0)
        throw std::invalid_argument("a part's measures cannot be negative");
    // One zero axis is enough to make the product 0. Negative scales pass.
    if (Scale.x * Scale.y * Scale.z == 0)
        throw std::invalid_argument("a part's scale cannot be 0");
    if (Arc <= 0 || Arc > kFullTurn)
        throw std::invalid_argument("an arc is more than 0 and at most 360 degrees");
    if (Form == MeshShape::Lathe && Points.size() < 2)
        throw std::invalid_argument("a lathe needs at least two points");
    if (Form == MeshShape::Extrusion && Points.size() < 3)
        throw std::invalid_argument("an extrusion needs at least three points");
    if (Repeat < 0 || Repeat > kMostCopies)
        throw std::invalid_argument(fmt::format("a part's repeat is from 0 to {}", kMostCopies));
    if (Sides < 0 || Sides > kMostSides)
        throw std::invalid_argument(fmt::format("a part has from 0 to {} sides", kMostSides));
    if (Points.size() > kMostPoints)
        throw std::invalid_argument(fmt::format("a part has at most {} points", kMostPoints));
    // Limits on single parts do not bound their product: a group repeated 100 times around a box
    // repeated 51 times keeps to `kMostCopies`, but makes 5100 shapes and is refused.
    if (const double shapes = CountShapes(); shapes > kMostShapes)
        throw std::invalid_argument(fmt::format(
            "with its copies and all that it holds, a part makes at most {} shapes, not {}", kMostShapes, shapes));
    if (const double triangles = CountTriangles(); triangles > kMostTriangles)
        throw std::invalid_argument(
            fmt::format("with its copies and all that it holds, a part may make up to {} triangles, more than the {} "
                        "triangles that a mesh may have",
                        triangles, kMostTriangles));
}

double MeshPart::CountShapes() const {
    // A group has no shape of its own; `Total` still counts what it holds.
    return Total(*this, [](const MeshPart& part) { return part.Form == MeshShape::Group ? 0.0 : 1.0; });
}

double MeshPart::CountTriangles() const {
    return Total(*this, MostTriangles);
}

std::vector<Matrix4> MeshPart::Placements() const {
    Matrix4 own = ComposeMatrix(Position, Rotation, Scale);
    // The shape is centred halfway to `To` and its y axis turned towards it; `Rotation` applies
    // before that, in the shape's own frame. When both ends coincide there is no direction to
    // normalize, and the part stands at `Position` as if `To` were not set.
    if (To && Length() > 0)
        own = ComposeMatrix((Position + *To) / 2.0f, Quaternion(kUp, Normalized(*To - Position)) * Rotation, Scale);

    const Quaternion unturned;
    const Matrix4 mirror = ComposeMatrix(Vector3(0), unturned, {-1, 1, 1});
    std::vector<Matrix4> placements;
    Quaternion turned = unturned;
    for (int copy = 0; copy < Repeat; ++copy, turned = Turn * turned) {
        // Copy n is turned n times about the origin of the part around it, then moved by n steps;
        // copy 0 stands where `own` puts it. A part at (1, 0, 0) with a quarter turn about y and a
        // repeat of 4 makes a ring.
        placements.push_back(ComposeMatrix(Step * static_cast<float>(copy), turned, Vector3(1)) * own);
        if (MirrorX)
            placements.push_back(mirror * placements.back());
    }
    return placements;
}

} // namespace Engine
