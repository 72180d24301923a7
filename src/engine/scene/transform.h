#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// What a change of parent leaves as it is.
enum class Keep { WorldPose, LocalPose };

/// A scene object's place in the hierarchy and in the world. Every scene object has exactly one.
class Transform : public Component {
public:
    void Fields(FieldList& fields) override;

    // Relative to the parent.
    const Vector3& LocalPosition() const { return m_LocalPosition; }
    const Quaternion& LocalRotation() const { return m_LocalRotation; }
    const Vector3& LocalScale() const { return m_LocalScale; }
    Vector3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    virtual void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    // In the world.
    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here; exact unless a parent shears.
    Vector3 WorldScale() const;
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }
    /// Points +z at a place in the world; does nothing if that is its own.
    void LookAt(const Vector3& target, const Vector3& up = kUp);

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(const Vector3& local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis that is scaled to nothing comes back as 0.
    Vector3 InverseTransformPoint(const Vector3& world) const;

    /// Differs from its earlier values if the pose in the world may have changed since.
    std::uint32_t PoseVersion() const;

    // The hierarchy.
    const Ref<Transform>& Parent() const { return m_Parent; }
    /// Becomes the parent's last child; with no parent, a root of its scene.
    void SetParent(const Ref<Transform>& parent, Keep keep = Keep::WorldPose);
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// The child objects, which this transform owns. Walk Children() instead if the walk may change the hierarchy.
    const std::vector<std::shared_ptr<GameObject>>& ChildObjects() const { return m_Children; }
    std::vector<Ref<Transform>> Children() const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    const Ref<Transform>& Child(int index) const;
    /// The descendant at a path such as "Arm/Hand", where ".." is the parent; false if there is none.
    Ref<Transform> Find(std::string_view path) const;
    /// The descendants of that name that are the fewest levels down.
    std::vector<Ref<Transform>> FindNearest(std::string_view name) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    /// The parent is another one, or the parent's rectangle has changed.
    virtual void OnParentChanged() {}
    void NotifyChildren();

private:
    friend class GameObject;

    void Invalidate();

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale{1};
    Ref<Transform> m_Parent;
    std::vector<std::shared_ptr<GameObject>> m_Children;

    // While a transform is stale, so are all its descendants.
    mutable Matrix4 m_LocalToWorld;
    mutable std::uint32_t m_PoseVersion = 0;
    mutable bool m_Stale = true;
};

} // namespace Engine
