/*
 * Turns lists of corners into outlines with normals and miters, and fills polygons with triangles
 * by cutting off ears. Both traces drop repeated points and hand each corner to `AppendCorner`,
 * which draws an arc where the rounding would show and a sharp or smoothed corner elsewhere.
 * `Fineness` decides both whether it shows and how many pieces an arc gets. Closed outlines are
 * first made counter-clockwise, because normals are taken to the right of the line.
 */
#include "engine/render/mesh/contour.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kFewestSegments = 4;
constexpr float kMostSegments = 48;
constexpr float kSmoothTurn = glm::radians(32.0f); ///< Gentler corners are shaded as part of a curve.
constexpr float kEpsilon = 1e-5f;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
Vector2 RightOf(Vector2 direction) {
    return {direction.y, -direction.x};
}
bool Coincide(Vector2 a, Vector2 b) {
    return glm::distance(a, b) < kEpsilon;
}

// Only neighbours are compared: a line may come back to an earlier point. Without this, an edge of
// no length would be normalized into NaN.
std::vector<Vector2> WithoutRepeats(std::span<const Vector2> points) {
    std::vector<Vector2> result(points.begin(), points.end());
    result.erase(std::unique(result.begin(), result.end(), Coincide), result.end());
    return result;
}

void AppendCorner(Contour& contour, Vector2 before, Vector2 corner, Vector2 after, float radius, Fineness fineness) {
    const Vector2 in = glm::normalize(corner - before);
    const Vector2 out = glm::normalize(after - corner);
    const float turn = std::atan2(Cross(in, out), glm::dot(in, out));
    // An arc of radius r leaves each edge r * slope before the corner, and may use at most half
    // the shorter edge, so that arcs of neighbouring corners cannot overlap. At a right angle
    // slope is 1: with edges of 1 and 2, room is 0.5 and a radius of 0.8 shrinks to 0.5. A
    // straight corner gets 0, which avoids dividing by nothing.
    const float slope = std::tan(std::abs(turn) / 2);
    const float room = std::min(glm::distance(before, corner), glm::distance(corner, after)) / 2;
    const float fitted = slope > kEpsilon ? std::min(radius, room / slope) : 0;

    if (fineness.Shows(fitted)) {
        const Vector2 normal = RightOf(in);
        const float signedRadius = std::copysign(fitted, turn);
        const float from = std::atan2(normal.y, normal.x);
        // The centre lies back along the incoming edge and then to the side the line turns to.
        // Going right to (1, 0) and then up, radius 0.5 puts it at (0.5, 0.5), with the arc from
        // (0.5, 0) to (1, 0.5). In a right turn the radius is negative, which moves the centre
        // across while the normals still point right.
        AppendArc(contour, corner - in * fitted * slope - normal * signedRadius, signedRadius, from, from + turn,
                  fineness);
        return;
    }
    // Moving the corner by this moves both edges outward by one unit: (1, -1) for the right angle
    // from rightward to upward. The lower limit on the divisor keeps a near reversal from growing
    // a long spike.
    const Vector2 miter = (RightOf(in) + RightOf(out)) / std::max(1 + glm::dot(in, out), 0.1f);
    if (std::abs(turn) < kSmoothTurn) {
        contour.push_back({corner, glm::normalize(miter), miter});
    } else {
        // Each edge keeps its own normal for a hard crease; the shared miter keeps the two points
        // together when the contour grows.
        contour.push_back({corner, RightOf(in), miter});
        contour.push_back({corner, RightOf(out), miter});
    }
}

// The corner must turn left, and no other remaining point may lie in its triangle or on the
// triangle's edge. Three points in a line are no ear.
bool IsEar(std::span<const Vector2> polygon, std::span<const int> remaining, std::array<int, 3> corners) {
    const Vector2 a = polygon[corners[0]], b = polygon[corners[1]], c = polygon[corners[2]];
    const auto blocks = [&](int index) {
        const Vector2& p = polygon[index];
        return std::ranges::count(corners, index) == 0 && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    };
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(remaining, blocks);
}

int SegmentsOf(float perCircle, float angle) {
    // Rounds up, but forgives a surplus of a quarter piece: 4.2 pieces become 4, while 4.5 become
    // 5.
    return std::max(1, static_cast<int>(std::ceil(perCircle * std::abs(angle) / (2 * kPi) - 0.25f)));
}

} // namespace

bool Fineness::Shows(float length) const {
    // A length of 0 never shows while the tolerance is not negative, so corners without a radius
    // stay sharp.
    return length * PixelsPerUnit > Tolerance;
}

int Fineness::Segments(float radius, float angle) const {
    // With n pieces per circle, a chord strays about r * pi² / (2 * n²) from its curve; this
    // solves that for n. Radius 1 at 64 pixels per unit and tolerance 0.5 gives about 25 per
    // circle, and 7 for a quarter.
    const float wanted = kPi * std::sqrt(std::abs(radius) * PixelsPerUnit / (2 * Tolerance));
    const float perCircle =
        FixedPerCircle > 0 ? static_cast<float>(FixedPerCircle) : std::clamp(wanted, kFewestSegments, kMostSegments);
    return SegmentsOf(perCircle, angle);
}

int Fineness::MostSegments(float angle) const {
    return SegmentsOf(FixedPerCircle > 0 ? static_cast<float>(FixedPerCircle) : kMostSegments, angle);
}

void AppendArc(Contour& contour, Vector2 center, float radius, float from, float to, Fineness fineness) {
    const int segments = fineness.Segments(radius, to - from);
    for (int i = 0; i <= segments; ++i) {
        const float angle = std::lerp(from, to, static_cast<float>(i) / static_cast<float>(segments));
        const Vector2 normal(std::cos(angle), std::sin(angle));
        contour.push_back({center + normal * radius, normal, normal});
    }
}

Contour TraceOpen(std::span<const Vector2> corners, float radius, Fineness fineness) {
    const std::vector<Vector2> points = WithoutRepeats(corners);
    if (points.size() < 2)
        return {};

    Contour contour;
    const auto appendEnd = [&](Vector2 position, Vector2 direction) {
        const Vector2 normal = RightOf(glm::normalize(direction));
        contour.push_back({position, normal, normal});
    };
    appendEnd(points.front(), points[1] - points[0]);
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        AppendCorner(contour, points[i - 1], points[i], points[i + 1], radius, fineness);
    appendEnd(points.back(), points.back() - points[points.size() - 2]);
    return contour;
}

Contour TraceClosed(std::span<const Vector2> corners, float radius, Fineness fineness) {
    std::vector<Vector2> points = WithoutRepeats(corners);
    // `WithoutRepeats` does not compare the last point with the first.
    if (points.size() > 1 && Coincide(points.front(), points.back()))
        points.pop_back();
    const std::size_t count = points.size();
    if (count < 3)
        return {};

    // Twice the signed area, negative for a clockwise polygon: (0, 0), (0, 1), (1, 1) gives -1 and
    // is reversed.
    float area = 0;
    for (std::size_t i = 0; i < count; ++i)
        area += Cross(points[i], points[(i + 1) % count]);
    if (area < 0)
        std::ranges::reverse(points);

    Contour contour;
    for (std::size_t i = 0; i < count; ++i)
        AppendCorner(contour, points[(i + count - 1) % count], points[i], points[(i + 1) % count], radius, fineness);
    // The first point carries the normal of the edge that enters the first corner, which is the
    // last edge, so its copy also ends that edge with the right shading.
    contour.push_back(contour.front());
    return contour;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vector2> polygon) {
    std::vector<int> remaining;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Of a run of equal points the last one stays. The triangles hold indices into the polygon
        // as given, not into the shortened list.
        if (!Coincide(polygon[i], polygon[(i + 1) % polygon.size()]))
            remaining.push_back(static_cast<int>(i));
    }

    std::vector<std::array<int, 3>> triangles;
    while (remaining.size() >= 3) {
        const std::size_t count = remaining.size();
        const auto cornersAt = [&](std::size_t i) {
            return std::array{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
        };
        // A polygon that crosses itself may have no ear; its last corner is cut all the same, so that this ends.
        std::size_t ear = 0;
        while (ear + 1 < count && !IsEar(polygon, remaining, cornersAt(ear)))
            ++ear;
        // Each cut removes the middle corner, so n remaining points make n - 2 triangles.
        triangles.push_back(cornersAt(ear));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

} // namespace Engine
