#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Rigidbody;

/// A ragdoll's ball joint: while both are simulated, it pins its object's rigid body to another at the object's origin.
/// The limb may swing away from, and twist about, the object's y axis as it lay when the object awoke.
class CharacterJoint final : public Component {
public:
    void Fields(FieldList& fields) override;

    const Ref<Rigidbody>& ConnectedBody() const { return m_ConnectedBody; }
    float SwingLimit() const { return m_SwingLimit; }
    float TwistLimit() const { return m_TwistLimit; }
    /// The middle of the limits, relative to the connected body.
    const Quaternion& RestRotation() const { return m_RestRotation; }

protected:
    void Awake() override;

private:
    Ref<Rigidbody> m_ConnectedBody;
    float m_SwingLimit = 45;
    float m_TwistLimit = 20;
    Quaternion m_RestRotation;
};

} // namespace Engine
