/*
 * Turns scene elements into overlay geometry: TargetRect measures an element in the overlay's
 * frame, and CreateImageMask clones an image into the focus area as a mask. ImageMask supplies the
 * clone's sprite and scale, but the image to copy is needed even when both are overridden.
 */
#include "framework/tutorials/overlay/tutorial_helper.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/textures/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/mono_extensions.h"

using namespace Engine;
using namespace Orvalis::Framework::Core::Extensions;

namespace Orvalis::Framework::Tutorials::GraphicOverlay {

Ref<Engine::Sprite> ImageMask::Sprite() const {
    return OverrideSprite ? OverrideSprite : ImageToCopy->GetSprite();
}

Vector3 ImageMask::Scale() const {
    return OverrideScale ? *OverrideScale : ImageToCopy->GetTransform()->LocalScale();
}

Ref<Material> TutorialHelper::MaskMaterial() {
    return Assets::Load<Material>("Materials/MaskMaterial");
}

Ref<Material> TutorialHelper::MaskedMaterial() {
    return Assets::Load<Material>("Materials/MaskedMaterial");
}

FocusRect TutorialHelper::TargetRect(const Transform& parent, const RectTransform& target, Vector3 overrideScale) {
    const Vector2 pivotPosition(parent.InverseTransformPoint(target.Position()));
    // Each axis falls back to SizeDelta by itself when its measured size is not positive.
    const Vector2 size(target.Size().x > 0 ? target.Size().x : target.SizeDelta().x,
                       target.Size().y > 0 ? target.Size().y : target.SizeDelta().y);
    const Vector2 scale(overrideScale == Vector3(0) ? target.LocalScale() : overrideScale);
    // Moves from the pivot to the centre. With the pivot at (100, 50) in the parent, Pivot (0, 0)
    // and size (200, 100), the centre is (100, 50) + 0.5 * (200, 100) = (200, 100). abs keeps the
    // size positive for a negative scale.
    return {pivotPosition + (0.5f - target.Pivot()) * size, glm::abs(scale) * size};
}

Ref<Image> TutorialHelper::CreateImageMask(const ImageMask& maskSetup, const Ref<Transform>& maskArea,
                                           const Ref<Material>& maskMaterial) {
    const Ref<Image>& original = maskSetup.ImageToCopy;
    const auto object = GameObject::CreateRect("mask" + original->Name(), maskArea);

    const auto rect = object->GetRectTransform();
    MonoExtensions::CopySize(rect, &original->GetRectTransform());
    // The image's place as the main camera sees it; without a camera, the world's.
    const Ref<Camera> camera = Camera::Main();
    const Vector3 position = original->GetTransform()->Position();
    const Vector3 seen = camera ? camera->GetTransform()->InverseTransformPoint(position) : position;
    // Offset is added after the conversion, so it counts in the area's local units.
    rect->SetLocalPosition(maskArea->InverseTransformPoint(seen) + maskSetup.Offset.value_or(Vector3(0)));
    rect->SetLocalScale(maskSetup.Scale());
    rect->SetAsFirstSibling();

    const auto image = object->AddComponent<Image>();
    // The copy comes first, so that the sprite and material set after it win.
    MonoExtensions::CopyFrom(image, original);
    image->SetSprite(maskSetup.Sprite());
    image->SetMaterial(maskMaterial ? maskMaterial : MaskMaterial());

    // SetupMasking sets the raycast flag after this callback, so its value replaces one set here.
    maskSetup.OnCreated(image);
    return image;
}

} // namespace Orvalis::Framework::Tutorials::GraphicOverlay
