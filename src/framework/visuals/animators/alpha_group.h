#pragma once

#include "framework/core/components/update_in_editor_core.h"
#include "framework/visuals/renderers/renderer_wrapper_group.h"

namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator {

/// Gives all the renderers that its object tree had when it woke one alpha, whenever `Alpha` changes.
class AlphaGroup final : public Core::UpdateInEditorCore {
public:
    void Fields(Engine::FieldList& fields) override;

    void SetAlpha(float alpha) { Alpha = alpha; }

    float Alpha = 1;

protected:
    void Awake() override { m_RenrerWrapper.SetGameObject(GetGameObject()); }
    void OnUpdate() override;

private:
    MaterialCore::RendererWrapperGroup m_RenrerWrapper;
    float m_LastAlphaValue = -1;
};

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator
