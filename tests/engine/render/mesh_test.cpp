/*
 * Bakes meshes from JSON and checks the triangles that come out. Load turns the fields into an
 * asset of its own, and Geometry bakes it for a number of pixels per unit, where more pixels give
 * finer curves. The first tests look at shape, placement and detail; the later ones at limits,
 * which are enforced while loading from a count made in advance. The last goes round loading to
 * see what a bake that fails leaves behind.
 */
#include "engine/assets/assets.h"
#include "engine/render/mesh/mesh.h"
#include "support/drawing_test.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

using namespace Engine;
using testing::HasSubstr;

namespace {

constexpr float kFinest = 1024;

class MeshTest : public Testing::EngineTest {
protected:
    // Takes the fields without braces. Each call uses a new path, so no mesh is mistaken for an
    // earlier one, and errors can be matched against "Meshes/Test" and a number.
    Ref<Mesh> Load(const std::string& fields) {
        const std::string path = fmt::format("Meshes/Test{}", ++m_Count);
        AddAsset(path, fmt::format(R"({{"type": "Mesh", {}}})", fields));
        return Assets::Load<Mesh>(path);
    }

private:
    int m_Count = 0;
};

/// Right only if the surface is closed and every triangle faces outwards.
float Volume(const MeshGeometry& geometry) {
    // Each triangle forms a tetrahedron with the apex, and their signed volumes add up to the
    // solid's, wherever the apex is, if the surface is closed. It is kept off the origin because a
    // face missing from a plane through the origin would add nothing there and go unnoticed.
    const Vector3 apex(0.3f, -2, 0.7f);
    const auto corner = [&](std::size_t i) { return geometry.Vertices[geometry.Indices[i]].Position - apex; };
    float volume = 0;
    for (std::size_t i = 0; i < geometry.Indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST_F(MeshTest, EveryShapeIsClosedFacesOutwardsAndHasItsVolume) {
    const float ball = 4 * kPi / 3;
    // The rounded box is a cube of 1, six slabs of 1, twelve quarter cylinders making 3 pi, and
    // eight corners making a ball. A capsule's height includes its caps: 5 - 2 leaves 3 pi for the
    // middle, while "to" gives the distance between the centres. The four-sided cone has a base of
    // area 2, so 2 * 3 / 3 = 2. A torus's thickness is the diameter of its tube. The mirrored
    // sphere must still come out positive, so its triangles have to be turned back.
    const std::pair<std::string, float> cases[] = {
        {R"("shape": "Box", "size": [1, 2, 3])", 6},
        {R"("shape": "Box", "size": 3, "round": 1)", 1 + 6 + 3 * kPi + ball},
        {R"("shape": "Sphere", "radius": 1, "scale": [-1, 2, 1])", 2 * ball},
        {R"("shape": "Capsule", "radius": 1, "height": 5)", ball + 3 * kPi},
        {R"("shape": "Capsule", "radius": 1, "position": [0, 3, 0], "to": [0, 0, 0])", ball + 3 * kPi},
        {R"("shape": "Cylinder", "radius": 1, "to": [0, 3, 4])", 5 * kPi},
        {R"("shape": "Cone", "radius": 1, "height": 3)", kPi},
        {R"("shape": "Cone", "radius": 1, "height": 3, "sides": 4, "faceted": true)", 2},
        {R"("shape": "Torus", "radius": 2, "thickness": 2)", 4 * kPi * kPi},
        {R"("shape": "Lathe", "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]])", 5 * kPi},
        {R"("shape": "Extrusion", "thickness": 2, "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]])", 6},
        {R"("shape": "Box", "position": [2, 0, 0], "mirrorX": true, "repeat": 3, "step": [0, 2, 0])", 6},
    };
    // Flat triangles cut a little off every curve, hence the 1.5 percent.
    for (const auto& [fields, volume] : cases)
        EXPECT_NEAR(Volume(Load(fields)->Geometry(kFinest)), volume, volume * 0.015f) << fields;
}

TEST_F(MeshTest, InnerPartsFollowTheOuterPlacementAndInheritItsPaint) {
    AddAsset("Meshes/Inner", R"({"type": "Mesh", "shape": "Box", "position": [0, 0, 1]})");
    const Ref<Mesh> mesh = Load(R"("color": "#FF0000", "tinted": false,
        "parts": [{"mesh": "@Meshes/Inner", "position": [0, 5, 0], "rotation": [0, 90, 0], "scale": 2}])");

    // Scale, then rotation, then position: the inner centre (0, 0, 1) becomes (0, 0, 2), the turn
    // about y takes it to (2, 0, 0), and the move to (2, 5, 0). Any other order would end
    // elsewhere. The unit box at scale 2 has extents of 1.
    EXPECT_LT(glm::distance(mesh->LocalBounds().Center, Vector3(2, 5, 0)), 1e-4f);
    EXPECT_LT(glm::distance(mesh->LocalBounds().Extents, Vector3(1)), 1e-4f);
    EXPECT_THAT(mesh->Geometry(kFinest).Vertices.front().Albedo, Testing::IsColor("#FF0000"));
    EXPECT_EQ(mesh->Geometry(kFinest).Vertices.front().Finish.R, 0);
}

TEST_F(MeshTest, FarAwayCurvesCoarsenAndSpecksVanish) {
    const Ref<Mesh> ball = Load(R"("shape": "Sphere")");
    // One sixteenth of the pixels must leave less than an eighth of the triangles.
    EXPECT_LT(ball->Geometry(16).Indices.size() * 8, ball->Geometry(256).Indices.size());
    // Detail multiplies the resolution: 64 * 0.25 = 16, so both bake into the same triangles.
    EXPECT_EQ(Load(R"("shape": "Sphere", "detail": 0.25)")->Geometry(64).Indices, ball->Geometry(16).Indices);

    const Ref<Mesh> studded = Load(R"("shape": "Box", "round": 0.02, "parts": [{"shape": "Sphere", "radius": 0.02}])");
    // At 8 pixels per unit, the rounding and the stud of 0.02 measure 0.16 pixels. Both are
    // dropped, which leaves the 12 triangles of a plain box.
    EXPECT_EQ(studded->Geometry(8).Indices.size(), 12U * 3);
}

TEST_F(MeshTest, ALevelLikeAnUploadedOneIsSharedWithIt) {
    const Ref<Mesh> box = Load(R"("shape": "Box")");
    MeshGeometry& uploaded = box->Geometry(8);
    // Frees the vertices and indices, as after an upload, but keeps the count that drawing needs.
    uploaded.Release();
    EXPECT_EQ(uploaded.Vertices.capacity() + uploaded.Indices.capacity(), 0U);
    EXPECT_EQ(uploaded.IndexCount(), 12U * 3);
    // A box has the same 12 triangles at both resolutions. The new level has to be recognised as
    // equal although the old one's data is gone, and the same object returned, so that it is not
    // uploaded twice.
    EXPECT_EQ(&box->Geometry(16), &uploaded);
}

TEST_F(MeshTest, TrianglesInsideASolidAreCutButNotThoseInARingsHole) {
    const auto triangles = [&](const std::string& outer, const std::string& parts) {
        return Load(fmt::format(R"({}, "parts": [{}])", outer, parts))->Geometry(32).Indices.size() / 3;
    };
    const std::string box = R"("shape": "Box", "size": 4)";
    const std::string ring = R"("shape": "Torus", "radius": 3, "thickness": 2)";
    // The inner box lies wholly within the outer one, which reaches 2 units each way, so none of
    // it is left.
    EXPECT_EQ(triangles(box, R"({"shape": "Box"})"), 12U);
    // Raised to the outer box's top face, the inner box has only its bottom wholly inside. Those 2
    // triangles go, and the sides that stick out stay whole.
    EXPECT_EQ(triangles(box, R"({"shape": "Box", "position": [0, 2, 0]})"), 12U + 10);
    // The tube has a radius of 1 around a circle of 3, which leaves a hole of radius 2. The box
    // stands within the ring's bounds but not in its solid, so all 12 triangles stay.
    EXPECT_EQ(triangles(ring, R"({"shape": "Box"})"), triangles(ring, "") + 12);
}

TEST_F(MeshTest, ImpossibleMeasuresAreRefusedWithTheirFile) {
    AddAsset("Meshes/Row", R"({"type": "Mesh", "shape": "Box", "repeat": 100, "step": [1, 0, 0]})");
    std::string manyPoints = R"({"shape": "Lathe", "points": [[1, 0])";
    for (int i = 1; i <= 1000; ++i)
        manyPoints += fmt::format(", [1, {}]", i);
    manyPoints += "]}";
    // And counts that no model needs, which would take gigabytes to bake.
    for (const char* part : {R"({"radius": -1})", R"({"scale": 0})", R"({"shape": "Lathe"})", R"({"arc": 0})",
                             R"({"shape": "Box", "repeat": 2000000000})", R"({"shape": "Box", "repeat": -1})",
                             R"({"shape": "Cylinder", "sides": 2000000000})", R"({"shape": "Sphere", "sides": -2})",
                             R"({"repeat": 100, "parts": [{"shape": "Box", "repeat": 51}]})",
                             R"({"repeat": 26, "mirrorX": true, "mesh": "@Meshes/Row"})", manyPoints.c_str()}) {
        // The message has to name the outer file, even where part of the count comes from another
        // mesh.
        EXPECT_THAT([&] { Load(fmt::format(R"("parts": [{}])", part)); },
                    ::testing::ThrowsMessage<JsonError>(HasSubstr("Meshes/Test")));
    }
}

// A mesh is refused by what it may bake into, so a shape that bakes into more than its count lets a freeze through.
TEST_F(MeshTest, NoShapeBakesIntoMoreTrianglesThanItIsCountedFor) {
    for (const char* fields : {
             R"("shape": "Box", "size": [1, 2, 3])",
             R"("shape": "Box", "size": 3, "round": 1)",
             R"("shape": "Box", "round": 0.2, "faceted": true, "sides": 40)",
             R"("shape": "Quad", "size": [2, 0, 1], "round": 0.3)",
             R"("shape": "Sphere", "radius": 5)",
             R"("shape": "Sphere", "sides": 360, "faceted": true)",
             R"("shape": "Capsule", "radius": 2, "topRadius": 1, "height": 9)",
             R"("shape": "Cylinder", "radius": 3, "round": 1, "arc": 90)",
             R"("shape": "Cone", "radius": 2, "sides": 7, "faceted": true)",
             R"("shape": "Torus", "radius": 4, "thickness": 3, "arc": 200, "sides": 30, "faceted": true)",
             R"("shape": "Lathe", "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "round": 0.4)",
             R"("shape": "Extrusion", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "round": 0.5,
                "bevel": 0.3, "thickness": 1)",
         }) {
        const Ref<Mesh> mesh = Load(fields);
        // The count does not depend on the resolution, so it has to hold at the finest level as
        // well as at a coarse one.
        for (const float pixelsPerUnit : {16.0f, kFinest})
            EXPECT_LE(mesh->Geometry(pixelsPerUnit).IndexCount() / 3, mesh->Root().CountTriangles()) << fields;
    }
}

TEST_F(MeshTest, AMeshThatMayBakeIntoMoreThanAMillionTrianglesIsRefusedWithItsFileAndLine) {
    // 4096 triangles a ball, 61 in a row.
    AddAsset("Meshes/Balls", R"({"type": "Mesh", "shape": "Sphere", "sides": 64, "faceted": true, "repeat": 61})");
    // 244 balls make 999,424 triangles and 245 make 1,003,520, so the bound falls between them.
    // Four rows of 61 are 244 again, and mirroring doubles them. In the fifth case the nested
    // repeats reach 244 too and leave room for 576, which the rounded box exceeds.
    const std::pair<const char*, bool> cases[] = {
        {R"({"shape": "Sphere", "sides": 64, "faceted": true, "repeat": 244})", true},
        {R"({"shape": "Sphere", "sides": 64, "faceted": true, "repeat": 245})", false},
        {R"({"repeat": 4, "mesh": "@Meshes/Balls"})", true},
        {R"({"repeat": 4, "mirrorX": true, "mesh": "@Meshes/Balls"})", false},
        {R"({"repeat": 2, "parts": [{"repeat": 2, "mesh": "@Meshes/Balls"}, {"shape": "Box", "round": 0.1}]})", false},
        {R"({"shape": "Sphere", "sides": 360, "faceted": true, "repeat": 1000})", false},
    };
    for (const auto& [part, allowed] : cases) {
        const auto load = [&] {
            // The line break puts the part on the second line of the asset, where the message has
            // to point.
            Load(fmt::format(R"("parts": [
            {}])",
                             part));
        };
        if (allowed)
            EXPECT_NO_THROW(load()) << part;
        else
            EXPECT_THAT(load, ::testing::ThrowsMessage<JsonError>(
                                  testing::AllOf(testing::MatchesRegex(R"(Meshes/Test[0-9]+\.json:2: .*)"),
                                                 HasSubstr("than the 1000000 triangles"))))
                << part;
    }
}

// Baking it again in each frame that draws it would cost as much and fail as well. Here the bake runs out of memory:
// the child process may take little more address space than it holds.
TEST_F(MeshTest, ALevelThatCannotBeBakedFailsOnceAndIsEmptyFromThenOn) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer cannot work within a bound on the address space";
#endif
    // Built directly from a part, because loading would refuse so many copies: 100 million boxes
    // make 1.2 billion triangles.
    const Mesh mesh(MeshPart{.Form = MeshShape::Box, .Repeat = 100'000'000});
    const auto bakeTwice = [&] {
        std::size_t pages = 0;
        // The first number in statm is the size of the address space in pages. It is read in the
        // child, just before the bound is set, so the room left does not depend on how much the
        // tests before have taken.
        std::ifstream("/proc/self/statm") >> pages;
        constexpr rlim_t kRoom = 256 << 20;
        const rlimit bound{pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + kRoom, RLIM_INFINITY};
        // EXPECT_EXIT runs all this in a child process, so neither the bound nor the exits reach
        // the other tests.
        setrlimit(RLIMIT_AS, &bound);
        try {
            mesh.Geometry(kFinest);
            // Each outcome has its own exit code: 2 if the bake succeeded, 3 if it failed with
            // another message, 4 if the second call gave triangles.
            std::exit(2);
        } catch (const std::runtime_error& error) {
            if (std::string_view(error.what()).find("cannot be baked") == std::string_view::npos)
                std::exit(3);
        }
        // The second call must return an empty level without throwing; an exception here would
        // escape the lambda and fail the test.
        std::exit(mesh.Geometry(kFinest).Indices.empty() ? 0 : 4);
    };
    EXPECT_EXIT(bakeTwice(), testing::ExitedWithCode(0), "");
}

} // namespace
