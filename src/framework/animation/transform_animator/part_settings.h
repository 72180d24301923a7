#pragma once

#include "engine/core/ref.h"
#include "framework/animation/time_controler/time_controler.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Orvalis::Framework::Animation::TransformAnimator {

class TransformAnimatorUltimate;

/// The base of the three parts of a transform animator.
class Settings {
public:
    virtual ~Settings() = default;

    void Fields(Engine::FieldList& fields);
    virtual void Init(const Engine::Ref<TransformAnimatorUltimate>& owner) { m_TransformAnimator = owner; }

    /// The part follows TimeSettings instead of the animator's shared controller, and rests during its delays.
    bool AdvancedTiming = false;
    TimeControler::TimeControler TimeSettings;

protected:
    Engine::Ref<TransformAnimatorUltimate> m_TransformAnimator;
};

/// Motion in the x-y plane of the target's parent.
class PositionSettings final : public Settings {
public:
    /// The axes that are written.
    enum class MoveModes { Both, X, Y, Off };

    enum class Shape {
        Circle = 1,          ///< Range across, around StartPosition; clockwise from the top.
        Rectangle,           ///< The same from the top left corner, at an even speed.
        RectangleUniform,    ///< The same with a quarter of the time for each side.
        Range,               ///< From a whole Range below StartPosition to half a Range above it.
        Position,            ///< From _StartPosition to _EndPosition.
        PositionByTransform, ///< From StartTransform's local position to EndTransform's.
        Path,
    };

    struct RotationByDirectioan {
        /// How far the target moves before it is turned again.
        float MinimalDistance = 0.35f;
        /// Mirrors the target in y while it heads upwards or, with InverseFlip, while it does not.
        bool FlipScaleY = false;
        bool InverseFlip = false;

        void Fields(Engine::FieldList& fields);
    };

    class PathEditor {
    public:
        void Fields(Engine::FieldList& fields);
        void Init(const Engine::Ref<TransformAnimatorUltimate>& owner);

        std::vector<Engine::Vector3> Path;
        /// Past its end the path starts over.
        bool ContinueToStart = true;
        int pathCount = -1;

    private:
        Engine::Ref<TransformAnimatorUltimate> m_Owner;
    };

    void Fields(Engine::FieldList& fields);
    void Init(const Engine::Ref<TransformAnimatorUltimate>& owner) override;

    /// The shape's point for a controller value, which may lie outside 0..1.
    Engine::Vector2 PointAt(float value) const;

    MoveModes MoveMode = MoveModes::Both;
    /// Points the target's +x along its motion.
    bool _RotationByDirection = false;
    RotationByDirectioan RotationSetting;
    Shape _Shape = Shape::Range;
    Engine::Vector2 StartPosition{0};
    Engine::Vector2 Range{0};
    Engine::Vector2 _StartPosition{0};
    Engine::Vector2 _EndPosition{0};
    Engine::Ref<Engine::Transform> StartTransform;
    Engine::Ref<Engine::Transform> EndTransform;
    PathEditor _PathEditor;
};

/// Turning about z.
class RotationSettings final : public Settings {
public:
    void Fields(Engine::FieldList& fields);

    float AngleAt(float value) const;

    /// Swings over AngleRange plus AngleShift, instead of making a full turn.
    bool AngleSettings = false;
    Engine::Vector2 AngleRange{90, -90};
    float AngleShift = 0;
    /// The full turn is clockwise.
    bool ReverseRotation = true;
    bool UseLocalSpace = false;
};

class ScaleSettings final : public Settings {
public:
    /// Together follows ScaleRange; the others follow the ranges of the axes that they change.
    enum class ScaleMode { Together, x, y, Separately };

    void Fields(Engine::FieldList& fields);

    /// z repeats the last axis that is changed.
    Engine::Vector3 ScaleAt(float value, const Engine::Vector3& current) const;

    ScaleMode _ScaleMode = ScaleMode::Together;
    /// Each is (from, to).
    Engine::Vector2 ScaleRange{1, 1.25f};
    Engine::Vector2 ScaleRangeX{1, 1.25f};
    Engine::Vector2 ScaleRangeY{1.25f, 1};
};

} // namespace Orvalis::Framework::Animation::TransformAnimator
