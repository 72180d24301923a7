/*
 * Puts a fire material on a sprite renderer or image and feeds it values every frame. The material
 * is either the forced one or one that the component creates and owns. PutOnMaterial installs it
 * and marks the atlas rectangle as unwritten; CallUpdate then writes the values while ActiveChange
 * is set, and the rectangle once per installation.
 */
#include "framework/visuals/effects/fire_sprite_sheet.h"

#include "engine/core/time.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"
#include "framework/visuals/materials/shared_material.h"
#include "framework/visuals/renderers/any_renderer.h"
#include "framework/visuals/renderers/texture_helper.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Visuals {
namespace {

using MaterialCore::SharedMaterial;

constexpr float kFastForwardSpeed = 1.25f;

template <class Renderer>
void WriteAtlasRect(Material& material, const Ref<Renderer>& renderer) {
    // A picture that is not part of an atlas leaves the property as it is.
    if (renderer && TextureHelper::IsSubTexture(*renderer))
        material.SetVector("_TexcoordAtlas", TextureHelper::GetUvInAtlasVector4(*renderer));
}

} // namespace

void FireSpriteSheet::Fields(FieldList& fields) {
    fields.Add("ForceMaterial", ForceMaterial);
    fields.Add("ActiveChange", ActiveChange);
    fields.Add("shader", shader);
    fields.Add("_Alpha", _Alpha);
    fields.Add("_Value1", _Value1);
    fields.Add("_Value2", _Value2);
    fields.Add("_Value3", _Value3);
    fields.Add("_Value4", _Value4);
}

void FireSpriteSheet::CallUpdate() {
    FindImage();
    const int forced = ForceMaterial ? 1 : 0;
    // Installs a material again when ForceMaterial goes from empty to set or back, once per
    // switch.
    if (std::exchange(ShaderChange, forced) != forced)
        PutOnMaterial();

    const AnyRenderer target = Target();
    if (const Ref<Material> material = target.GetMaterial(); material && ActiveChange)
        WriteValues(target, *material);
}

void FireSpriteSheet::OnEnable() {
    FindImage();
    if (!defaultMaterial)
        defaultMaterial = SharedMaterial::MakeMaterial("Sprites/Default");
    // The component's own material starts without these values, so they have to be written.
    if (!ForceMaterial)
        ActiveChange = true;
    PutOnMaterial();
}

void FireSpriteSheet::Start() {
    // Makes the next update install a forced material once more.
    ShaderChange = 0;
    PutOnMaterial();
}

void FireSpriteSheet::OnDisable() {
    // The default material comes back when the component alone is switched off; an object that is
    // itself inactive keeps what it has.
    if (GetGameObject()->IsActiveInHierarchy())
        Target().SetMaterial(defaultMaterial);
}

void FireSpriteSheet::FindImage() {
    if (!CanvasImage)
        CanvasImage = GetComponent<Image>();
}

AnyRenderer FireSpriteSheet::Target() const {
    // The sprite renderer is looked up on every call, but the image comes from FindImage, which
    // therefore has to run first.
    const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
    return renderer ? AnyRenderer{.SpriteRenderer = renderer} : AnyRenderer{.Image = CanvasImage};
}

void FireSpriteSheet::PutOnMaterial() {
    // A new material each time; the member keeps it alive, and is emptied when a forced one is
    // used.
    tempMaterial = ForceMaterial ? nullptr : std::make_shared<Material>();
    const Ref<Material> material = ForceMaterial ? ForceMaterial : tempMaterial;
    __MainTex2 = TextureHelper::LoadRepeating("FireSheet");
    material->SetShader(Shader::Find(shader));
    material->SetTexture("_MainTex2", __MainTex2);
    Target().SetMaterial(material);
    _setAtlases = false;
}

void FireSpriteSheet::WriteValues(const AnyRenderer& target, Material& material) {
    // The shader gets the reverse: an _Alpha of 1 is written as 0, and 0.25 as 0.75.
    material.SetFloat("_Alpha", 1 - _Alpha);
    material.SetFloat("_Value1", _Value1);
    material.SetFloat("_Value2", _Value2);
    material.SetFloat("_Value3", _Value3);
    material.SetFloat("_Value4", _Value4);
    // Any time scale above 1 gives the same 1.25, so scales of 2 and 3 look alike here.
    material.SetFloat("_TimeS", Time::Scale() > 1 ? kFastForwardSpeed : 1);
    // The flag is set on the first pass, so later frames stop here until PutOnMaterial clears it.
    if (std::exchange(_setAtlases, true))
        return;
    WriteAtlasRect(material, target.SpriteRenderer);
    WriteAtlasRect(material, target.Image);
}

} // namespace Orvalis::Framework::Visuals
