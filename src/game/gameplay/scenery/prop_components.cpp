/*
 * Varies or moves props through three independent components: one swaps materials, one sets random
 * local angles and one turns a target in every Update. The two random ones act in OnEnable, the
 * rotation only if its flag is set, though DoRotation can also be called directly. The spinner
 * reads its target's angles once in Start and from then on trusts its own copy.
 */
#include "game/gameplay/scenery/prop_components.h"

#include "engine/core/time.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"
#include "framework/core/extensions/list_extensions.h"
#include "framework/core/extensions/math_extensions.h"

using namespace Engine;
using namespace Framework::Core;
using namespace Utils::ExtensionsUtils;

namespace Gameplay {

namespace {
constexpr float kFullTurn = 360;
}

void RandomColorSelector::Fields(FieldList& fields) {
    fields.Add("m_Variations", m_Variations);
    fields.Add("m_Target", m_Target);
    fields.Add("m_UseOneColor", m_UseOneColor);
}

void RandomColorSelector::OnEnable() {
    // With nothing to pick from, the renderers keep the materials they have.
    if (m_Variations.empty())
        return;
    StreamRandom random(ObjectRandom());
    // Drawn in either mode, so without m_UseOneColor the first renderer gets the stream's second
    // draw.
    const Ref<Material> common = Extensions::ListExtensions::SelectRandom(m_Variations, &random);
    for (const Ref<Renderer>& renderer : m_Target)
        renderer->SetSharedMaterial(m_UseOneColor ? common
                                                  : Extensions::ListExtensions::SelectRandom(m_Variations, &random));
}

void RandomTransformUtility::Fields(FieldList& fields) {
    fields.Add("m_RotateOnEnable", m_RotateOnEnable);
    fields.Add("m_X", m_X);
    fields.Add("m_LimitX", m_LimitX);
    fields.Add("m_Y", m_Y);
    fields.Add("m_LimitY", m_LimitY);
    fields.Add("m_Z", m_Z);
    fields.Add("m_LimitZ", m_LimitZ);
}

void RandomTransformUtility::DoRotation() {
    // Starting from the present angles lets an axis that isn't chosen keep its own.
    Vector3 angles = GetTransform()->LocalEulerAngles();
    if (m_X)
        angles.x = RandomBetween(m_LimitX, ObjectRandom());
    if (m_Y)
        angles.y = RandomBetween(m_LimitY, ObjectRandom());
    if (m_Z)
        angles.z = RandomBetween(m_LimitZ, ObjectRandom());
    GetTransform()->SetLocalEulerAngles(angles);
}

void RandomTransformUtility::OnEnable() {
    if (m_RotateOnEnable)
        DoRotation();
}

void SimpleRotator::Fields(FieldList& fields) {
    fields.Add("m_Target", m_Target);
    fields.Add("m_X", m_X);
    fields.Add("m_Y", m_Y);
    fields.Add("m_Z", m_Z);
    fields.Add("m_Speed", m_Speed);
}

void SimpleRotator::Start() {
    m_Angles = m_Target->LocalEulerAngles();
}

void SimpleRotator::Update() {
    // The flags count as 0 or 1, so each chosen axis gains the same angle: a speed of 90 adds 45
    // degrees in half a second. glm::mod rounds down, so a negative speed wraps too: -10 becomes
    // 350.
    m_Angles = glm::mod(m_Angles + Vector3(m_X, m_Y, m_Z) * Time::Delta() * m_Speed, kFullTurn);
    m_Target->SetLocalEulerAngles(m_Angles);
}

} // namespace Gameplay
