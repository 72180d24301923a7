/*
 * Puts a blurred picture of the game behind a screen. Init prepares the image with the blur's
 * shared material, RenderBackground makes sure that the screen's class has a texture and publishes
 * it, and CleanUp releases it. Since these backgrounds all read one published texture, the order
 * of publishing and releasing decides what they show.
 */
#include "framework/blur/kawase_background_blur.h"

#include "engine/render/materials/material.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"
#include "framework/blur/kawase_blur.h"
#include "framework/core/extensions/rect_transform_extensions.h"

using namespace Engine;
using namespace Orvalis::Framework::Core::Extensions;

namespace Orvalis::Core::Gui {

void KawaseBackgroundBlur::Fields(FieldList& fields) {
    fields.Add("Color", Color);
    fields.Add("m_ImageBg", m_ImageBg);
}

void KawaseBackgroundBlur::Init() {
    if (!m_ImageBg)
        CreateTemplate();
    m_ImageBg->SetMaterial(KawaseBlur::Instance()->GetUIMaterial());
    m_ImageBg->SetEnabled(true);
    m_ImageBg->SetColor(Color);
}

void KawaseBackgroundBlur::CleanUp(std::type_index descriptor) {
    KawaseBlur::Instance()->ReleaseTarget(descriptor);
}

// Never renders: for a class without a texture nothing is published, and the texture published
// before stays in place.
void KawaseBackgroundBlur::RenderBackgroundInstant(std::type_index descriptor) {
    const Ref<KawaseBlur> blur = KawaseBlur::Instance();
    blur->SetTarget(descriptor);
    blur->SetGlobalTexture(descriptor);
}

void KawaseBackgroundBlur::CreateTemplate() {
    const Ref<GameObject> background = GameObject::CreateRect("~DynamicBackground", GetTransform());
    m_ImageBg = background->AddComponent<Image>();
    m_ImageBg->SetColor(kWhite.WithAlpha(0));
    RectTransformExtensions::SetAndStretchToParentSize(background->GetRectTransform(), GetTransform());
    background->GetTransform()->SetAsFirstSibling();
}

Task<> KawaseBackgroundBlur::RenderImage(std::type_index descriptor) {
    const Ref<KawaseBlur> blur = KawaseBlur::Instance();
    // SetTarget selects the class and tells whether it has a texture, so a later screen of that
    // class shows the existing picture until CleanUp. The blur gets plain white because Init puts
    // the tint on the image.
    if (!blur->SetTarget(descriptor))
        co_await blur->RenderBlur(kWhite);
    blur->SetGlobalTexture(descriptor);
}

void RegisterBlurTypes() {
    RegisterTypes<KawaseBackgroundBlur, KawaseBlur>();
}

} // namespace Orvalis::Core::Gui
