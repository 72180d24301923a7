/*
 * Works out what a camera sees and turns points between the world and the screen. Enabled cameras
 * stand in a shared live list, from which `Main` picks one. The camera's matrices are built anew
 * at each call, so a moved transform or a changed setting counts from the next call on.
 */
#include "engine/render/camera.h"

#include "engine/core/globals.h"
#include "engine/core/live_list.h"
#include "engine/platform/display.h"
#include "engine/render/world_picture.h"
#include "engine/scene/transform.h"
#include "engine/serialization/codecs.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

float ScreenAspect() {
    return Display::Size().x / Display::Size().y;
}

} // namespace

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    Global<LiveList<Camera>>().ForEach([&](Camera& camera) {
        // `>=` lets a later camera of equal depth win: of depths 0, 1, 1 the third is taken.
        if (!main || camera.m_Depth >= main->m_Depth)
            main = &camera;
    });
    return main;
}

void Camera::Fields(FieldList& fields) {
    fields.Add("fieldOfView", m_FieldOfView);
    fields.Add("orthographicSize", m_OrthographicSize);
    fields.Add("near", m_Near);
    fields.Add("far", m_Far);
    fields.Add("depth", m_Depth);
    fields.Add("cullingMask", m_CullingMask);
    fields.Add("background", m_Background);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Vector4 seen = glm::inverse(CameraToWorld()) * Vector4(point, 1);
    const Vector4 clip = Projection(ScreenAspect()) * seen;
    return {(Vector2(clip) / clip.w + 1.0f) / 2.0f * Display::Size(), seen.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    const Matrix4 projection = Projection(ScreenAspect());
    // The perspective divides by the distance, so that is multiplied back here; an orthographic w
    // is 1. With a field of view of 60 degrees, the top edge at z 10 gives 10 / 1.732, about 5.8
    // metres up.
    const Vector2 clip = (ScreenToViewportPoint(point) * 2.0f - 1.0f) * (m_OrthographicSize ? 1 : point.z);
    return CameraToWorld() * Vector4(clip.x / projection[0][0], clip.y / projection[1][1], point.z, 1);
}

Vector2 Camera::ScreenToViewportPoint(Vector2 point) const {
    return point / Display::Size();
}

CameraView Camera::View(int pixelWidth, int pixelHeight) const {
    return {CameraToWorld(), Projection(static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight)), pixelHeight};
}

void Camera::Render(RenderTexture& target) const {
    // The caller may draw into the target too: what it holds is never taken as what was drawn before.
    DrawWorld(*this, target, 0, /*keeps=*/false);
}

void Camera::OnEnable() {
    Global<LiveList<Camera>>().Add(this);
}

void Camera::OnDisable() {
    Global<LiveList<Camera>>().Remove(this);
}

Matrix4 Camera::CameraToWorld() const {
    // The object's own scale is left out, as `CameraView` requires.
    return ComposeMatrix(GetTransform()->Position(), GetTransform()->Rotation(), Vector3(1));
}

Matrix4 Camera::Projection(float aspect) const {
    // Asks whether a size is set, not whether it is zero.
    if (!m_OrthographicSize)
        return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), aspect, m_Near, m_Far);
    // A size of 5 at an aspect of 2 shows 20 by 10 metres.
    const Vector2 half = Vector2(aspect, 1) * *m_OrthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
}

} // namespace Engine
