/*
 * Works out what a part of the animator asks for at one controller value: a point on the chosen
 * shape, an angle or a scale. These functions only compute and return, and write nothing to the
 * target. The value may run past 0 and 1, as an elastic ease does, so the straight interpolations
 * here are unclamped.
 */
#include "framework/animation/transform_animator/part_settings.h"

#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"
#include "framework/core/math/math_helper.h"

using namespace Engine;
using namespace Orvalis::Framework::Core;

namespace Orvalis::Framework::Animation::TransformAnimator {
namespace {

constexpr float kFullTurn = 360;

float Across(Vector2 range, float value) {
    return LerpUnclamped(range.x, range.y, value);
}

} // namespace

// Not virtual: the derived parts hide it and call it first, while a call through a Settings
// reference adds only these two.
void Settings::Fields(FieldList& fields) {
    fields.Add("AdvancedTiming", AdvancedTiming);
    fields.Add("TimeSettings", TimeSettings);
}

void PositionSettings::RotationByDirectioan::Fields(FieldList& fields) {
    fields.Add("MinimalDistance", MinimalDistance);
    fields.Add("FlipScaleY", FlipScaleY);
    fields.Add("InverseFlip", InverseFlip);
}

void PositionSettings::PathEditor::Fields(FieldList& fields) {
    fields.Add("Path", Path);
    fields.Add("ContinueToStart", ContinueToStart);
    fields.Add("pathCount", pathCount);
}

void PositionSettings::PathEditor::Init(const Ref<TransformAnimatorUltimate>& owner) {
    m_Owner = owner;
    // Counted once here; PointAt reads Path itself, so points added later show in the motion but
    // not in this number.
    pathCount = static_cast<int>(Path.size());
}

void PositionSettings::Fields(FieldList& fields) {
    Settings::Fields(fields);
    fields.Add("MoveMode", MoveMode);
    fields.Add("_RotationByDirection", _RotationByDirection);
    fields.Add("RotationSetting", RotationSetting);
    fields.Add("_Shape", _Shape);
    fields.Add("StartPosition", StartPosition);
    fields.Add("Range", Range);
    fields.Add("_StartPosition", _StartPosition);
    fields.Add("_EndPosition", _EndPosition);
    fields.Add("StartTransform", StartTransform);
    fields.Add("EndTransform", EndTransform);
    fields.Add("_PathEditor", _PathEditor);
}

void PositionSettings::Init(const Ref<TransformAnimatorUltimate>& owner) {
    Settings::Init(owner);
    _PathEditor.Init(owner);
}

Vector2 PositionSettings::PointAt(float value) const {
    const Vector2 half = Range * 0.5f;
    // The rectangles are measured from this corner, with y up: StartPosition (10, 5) and a Range
    // of (4, 2) put it at (8, 6).
    const Vector2 topLeft = StartPosition + Vector2(-half.x, half.y);
    switch (_Shape) {
    case Shape::Circle:
        return StartPosition + MathHelper::GetCirclePosition(half.x, half.y, value);
    case Shape::Rectangle:
        return topLeft + MathHelper::GetRectPosition(Range.x, Range.y, value);
    case Shape::RectangleUniform:
        return topLeft + MathHelper::GetRectPositionUniform(Range.x, Range.y, value);
    case Shape::Range:
        // Not centred: with StartPosition at 0 and a Range of 2, the way goes from -2 to 1 and a
        // value of 0.5 lies at -0.5.
        return LerpUnclamped(StartPosition - Range, StartPosition + half, value);
    case Shape::Position:
        return LerpUnclamped(_StartPosition, _EndPosition, value);
    case Shape::PositionByTransform:
        if (StartTransform && EndTransform)
            return LerpUnclamped(StartTransform->LocalPosition(), EndTransform->LocalPosition(), value);
        break;
    case Shape::Path:
        return MathHelper::GetLinePosition(_PathEditor.Path, value, _PathEditor.ContinueToStart);
    }
    // Reached when PositionByTransform lacks one of its ends, or for a number that names no shape,
    // such as 0, since Circle is 1.
    return Vector2(0);
}

void RotationSettings::Fields(FieldList& fields) {
    Settings::Fields(fields);
    fields.Add("AngleSettings", AngleSettings);
    fields.Add("AngleRange", AngleRange);
    fields.Add("AngleShift", AngleShift);
    fields.Add("ReverseRotation", ReverseRotation);
    fields.Add("UseLocalSpace", UseLocalSpace);
}

float RotationSettings::AngleAt(float value) const {
    // The shift moves both ends: 90 to -90 with a shift of 10 swings from 100 to -80, and a value
    // of 0.25 gives 55.
    if (AngleSettings)
        return Across(AngleRange + AngleShift, value);
    return (ReverseRotation ? -kFullTurn : kFullTurn) * value;
}

void ScaleSettings::Fields(FieldList& fields) {
    Settings::Fields(fields);
    fields.Add("_ScaleMode", _ScaleMode);
    fields.Add("ScaleRange", ScaleRange);
    fields.Add("ScaleRangeX", ScaleRangeX);
    fields.Add("ScaleRangeY", ScaleRangeY);
}

Vector3 ScaleSettings::ScaleAt(float value, const Vector3& current) const {
    const float x = Across(ScaleRangeX, value);
    const float y = Across(ScaleRangeY, value);
    switch (_ScaleMode) {
    case ScaleMode::Together:
        return Vector3(Across(ScaleRange, value));
    case ScaleMode::x:
        // The axis that is not animated keeps its current value, so the caller has to pass the
        // target's present scale.
        return {x, current.y, x};
    case ScaleMode::y:
        return {current.x, y, y};
    case ScaleMode::Separately:
        return {x, y, y};
    }
    return current;
}

} // namespace Orvalis::Framework::Animation::TransformAnimator
