/*
 * Measures at Awake how the limb lies relative to its connected body, so that PhysicsBody can
 * later centre the swing and twist limits on that pose.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

namespace Engine {

void CharacterJoint::Fields(FieldList& fields) {
    fields.Add("connectedBody", m_ConnectedBody);
    fields.Add("swingLimit", m_SwingLimit);
    fields.Add("twistLimit", m_TwistLimit);
}

void CharacterJoint::Awake() {
    // With the connected body turned 30 degrees about z and this object 50, the rest rotation is
    // 20 degrees about z.
    m_RestRotation = glm::inverse(m_ConnectedBody->GetTransform()->Rotation()) * GetTransform()->Rotation();
}

} // namespace Engine
