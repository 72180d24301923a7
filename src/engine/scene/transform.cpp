/*
 * Keeps a position, rotation and scale relative to the parent and derives the world pose from them
 * on demand. Setters mark the transform and its descendants stale; LocalToWorld() rebuilds the
 * matrix, with the parent's brought up to date on the way, when it is next asked for. World
 * setters convert to local values and go through the local setters. Changes of parent are carried
 * out by GameObject::MoveTo().
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// A zero scale cannot be undone, so that axis becomes 0 rather than infinite or NaN.
Vector3 DivideOrZero(const Vector3& vector, const Vector3& divisor) {
    Vector3 result;
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = divisor[axis] == 0 ? 0 : vector[axis] / divisor[axis];
    return result;
}

} // namespace

void Transform::Fields(FieldList& fields) {
    fields.Add("position", m_LocalPosition);
    fields.Add("rotation", m_LocalRotation);
    fields.Add("scale", m_LocalScale);
}

void Transform::SetLocalPosition(const Vector3& position) {
    m_LocalPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    m_LocalRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    m_LocalScale = scale;
    Invalidate();
}

Quaternion Transform::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

Vector3 Transform::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
}

void Transform::SetPosition(const Vector3& position) {
    // SetLocalPosition() is virtual, so a RectTransform moves its anchored position along here
    // too.
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // The conjugate is the inverse of a unit quaternion; normalising keeps rounding errors from
    // growing over repeated calls.
    SetLocalRotation(m_Parent ? glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation) : rotation);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    if (const Vector3 direction = Normalized(target - Position()); direction != Vector3(0))
        SetRotation(LookRotation(direction, up));
}

const Matrix4& Transform::LocalToWorld() const {
    if (m_Stale) {
        m_LocalToWorld = ComposeMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
        if (m_Parent)
            m_LocalToWorld = m_Parent->LocalToWorld() * m_LocalToWorld;
        // Cleared only after the parent's matrix is up to date, so that a transform that is not
        // stale has no stale ancestor.
        m_Stale = false;
        ++m_PoseVersion;
    }
    return m_LocalToWorld;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

std::uint32_t Transform::PoseVersion() const {
    // The version counts rebuilds, so a pending one must happen first; several changes before it
    // count as one.
    LocalToWorld();
    return m_PoseVersion;
}

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
    if (parent && parent->IsChildOf(*this))
        throw std::logic_error("\"" + Name() + "\" cannot become its own descendant");

    // Taken before MoveTo(), after which these would be measured under the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    GetGameObject()->MoveTo(parent, GetGameObject()->GetScene());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 3 under a parent of scale 2 becomes 1.5.
        SetLocalScale(m_Parent ? DivideOrZero(scale, m_Parent->WorldScale()) : scale);
    }
    GetGameObject()->RefreshActive();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

std::vector<Ref<Transform>> Transform::Children() const {
    std::vector<Ref<Transform>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children)
        children.push_back(child->GetTransform());
    return children;
}

const Ref<Transform>& Transform::Child(int index) const {
    // at() throws for an index out of range, a negative one included.
    return m_Children.at(index)->GetTransform();
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    Ref<Transform> next;
    if (name == ".")
        next = GetTransform();
    else if (name == "..")
        next = m_Parent;
    else if (const auto child = std::ranges::find(m_Children, name, &GameObject::Name); child != m_Children.end())
        next = (*child)->GetTransform();
    // The first child of that name is followed, with no return to a later one of the same name.
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

std::vector<Ref<Transform>> Transform::FindNearest(std::string_view name) const {
    std::vector<Ref<Transform>> found;
    for (std::vector<const Transform*> level{this}; found.empty() && !level.empty();) {
        // Goes through a whole level even after a match, so that TemplateReader can tell when a
        // name is ambiguous.
        for (const Transform* parent : std::exchange(level, {})) {
            for (const auto& child : parent->m_Children) {
                level.push_back(child->GetTransform().Get());
                if (child->Name() == name)
                    found.push_back(child->GetTransform());
            }
        }
    }
    return found;
}

int Transform::SiblingIndex() const {
    const auto* siblings = GetGameObject()->Siblings();
    if (!siblings)
        return 0;
    const auto self = std::ranges::find(*siblings, GetGameObject().Get(), &std::shared_ptr<GameObject>::get);
    return static_cast<int>(self - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = GetGameObject()->Siblings();
    if (!siblings)
        return;
    const auto from = siblings->begin() + SiblingIndex();
    const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    // Moving A to 2 in A B C D gives B C A D; moving D to 1 gives A D B C. The others keep their
    // order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// The base OnParentChanged() does nothing, so a child with a plain transform passes nothing on.
void Transform::NotifyChildren() {
    // By index, since a listener of a child's rectangle may change the hierarchy.
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->OnParentChanged();
}

void Transform::Invalidate() {
    // Descendants of a stale transform are stale already, so a second change costs no walk.
    if (m_Stale)
        return;
    m_Stale = true;
    for (const auto& child : m_Children)
        child->GetTransform()->Invalidate();
}

} // namespace Engine
