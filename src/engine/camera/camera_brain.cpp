/*
 * Keeps a list of takes, oldest first, and shows them layered over each other. Advance drops takes
 * whose camera is gone, adds the chosen camera when it changes, ages the takes and erases the
 * hidden ones. BlendTakes then relies on one being left, and on those after it having a blend time
 * above zero.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_roster.h"
#include "engine/core/globals.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"
#include "engine/tween/ease.h"

#include <cmath>

namespace Engine {
namespace {

// The roster is in order of enabling, so `>=` lets the later of two equals win. Null when no
// camera is enabled.
Ref<VirtualCamera> ChooseCamera() {
    Ref<VirtualCamera> best;
    Global<CameraRoster>().Cameras.ForEach([&](VirtualCamera& each) {
        if (!best || each.Priority() >= best->Priority())
            best = &each;
    });
    return best;
}

/// Swings around the point of aim, so that the subject stays in the picture and the camera never passes through it.
Shot Blend(const Shot& from, const Shot& to, float t) {
    // Height is blended apart from the level swing: arms 5 and 1 high are 3 high halfway.
    const Vector3 fromArm = from.Position - from.Aim;
    const Vector3 toArm = to.Position - to.Aim;
    const Vector3 level{1, 0, 1};
    const Vector3 arm = Slerp(fromArm * level, toArm * level, t) + kUp * Lerp(fromArm.y, toArm.y, t);
    const Vector3 aim = Lerp(from.Aim, to.Aim, t);
    return {aim + arm, aim, Lerp(from.FieldOfView, to.FieldOfView, t), Lerp(from.Shake, to.Shake, t)};
}

/// The vertical field of view that shows as much to the sides as `fieldOfView` does on a screen of that aspect.
float Widened(float fieldOfView, float minAspect) {
    const float aspect = Display::Size().x / Display::Size().y;
    if (aspect >= minAspect)
        return fieldOfView;
    // Half the width is the tangent of half the angle times the aspect: 60 degrees meant for 16:9
    // become about 75 on 4:3.
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(fieldOfView) / 2) * minAspect / aspect));
}

} // namespace

void CameraBrain::BlendRule::Fields(FieldList& fields) {
    fields.Add("from", From);
    fields.Add("to", To);
    fields.Add("seconds", Seconds);
}

void CameraBrain::Fields(FieldList& fields) {
    fields.Add("defaultBlend", m_DefaultBlend);
    fields.Add("blends", m_Blends);
    fields.Add("minAspect", m_MinAspect);
}

Ref<VirtualCamera> CameraBrain::ActiveVirtualCamera() const {
    return m_Takes.empty() ? nullptr : m_Takes.back().Source;
}

void CameraBrain::Advance(float seconds) {
    std::erase_if(m_Takes, [](const Take& take) { return !take.Source; });
    const Ref<VirtualCamera> chosen = ChooseCamera();
    // With no camera enabled, the last take stays on the screen.
    if (chosen && chosen != ActiveVirtualCamera())
        m_Takes.push_back({chosen, BlendSeconds(ActiveVirtualCamera(), chosen)});
    if (m_Takes.empty())
        return;

    // A take that has faded in hides all those before it.
    auto firstSeen = m_Takes.begin();
    for (auto take = m_Takes.begin(); take != m_Takes.end(); ++take) {
        take->Age += seconds;
        // A cut has a blend time of 0, so it qualifies in the very frame in which it is added.
        if (take->Age >= take->BlendSeconds)
            firstSeen = take;
    }
    m_Takes.erase(m_Takes.begin(), firstSeen);
    Show(BlendTakes());
}

void CameraBrain::OnEnable() {
    Global<CameraRoster>().Brains.Add(this);
}

void CameraBrain::OnDisable() {
    // After enabling again, the first camera appears at once, with nothing to blend from.
    m_Takes.clear();
    Global<CameraRoster>().Brains.Remove(this);
}

float CameraBrain::BlendSeconds(const Ref<VirtualCamera>& from, const Ref<VirtualCamera>& to) const {
    // Order matters: a rule with both ends left out fits every change, so rules after it are not
    // reached.
    for (const BlendRule& rule : m_Blends) {
        if ((!rule.From || rule.From == from) && (!rule.To || rule.To == to))
            return rule.Seconds;
    }
    return m_DefaultBlend;
}

Shot CameraBrain::BlendTakes() const {
    Shot shot = m_Takes.front().Source->CurrentShot();
    for (const Take& take : std::span(m_Takes).subspan(1))
        shot = Blend(shot, take.Source->CurrentShot(), ApplyEase(Ease::InOutSine, take.Age / take.BlendSeconds));
    return shot;
}

void CameraBrain::Show(const Shot& shot) const {
    GetTransform()->SetPosition(shot.Position);
    // The shake is multiplied on the right, so that it turns about the camera's axes and not the
    // world's.
    GetTransform()->SetRotation(LookRotation(shot.Aim - shot.Position) * FromEuler(shot.Shake));
    GetComponent<Camera>()->SetFieldOfView(Widened(shot.FieldOfView, m_MinAspect));
}

} // namespace Engine
