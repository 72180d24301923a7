#pragma once

#include "engine/math/gradient.h"
#include "framework/animation/time_controler/time_animator_engine.h"
#include "framework/visuals/materials/dynamic_material.h"
#include "framework/visuals/renderers/renderer_wrapper.h"

#include <optional>

namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator {

/// Runs its renderer's alpha through `FromTo`, or its colour through the gradient. Switched off, the alpha is 0. Both
/// go to the renderer that holds the colour, an image before a sprite renderer.
class ColorBasicAnimator final : public Animation::TimeControler::TimeAnimatorEngine {
public:
    enum class Transition { Alpha = 1, Color };

    void Fields(Engine::FieldList& fields) override;

    void TryInit();

    Transition _Transition = Transition::Alpha;
    Engine::Vector2 FromTo{0, 1};
    Engine::Gradient Color;

protected:
    void Awake() override { TryInit(); }
    void OnEnable() override;
    void UpdateProgress(float progressValue, bool turnOff) override;

private:
    std::optional<RendererWrapper> m_RendererWrapper;
};

/// Animates one value of its object's dynamic material. Alpha and colour replace the material's own and stay as they
/// are when it is switched off; the others are added to its own, and vanish then.
class DynamicMaterialAnimator final : public Animation::TimeControler::TimeAnimatorEngine {
public:
    enum class Transition { BrightnessMultiply, BrightnessAdditive, Alpha, Color, Saturation, Contrast, Hue };

    void Fields(Engine::FieldList& fields) override;

    Transition _Transition = Transition::BrightnessMultiply;
    Engine::Vector2 FromTo{0, 0.75f};
    Engine::Gradient Color;

protected:
    void Awake() override { m_DynamicMaterial = GetComponent<DynamicMaterial>(); }
    void UpdateProgress(float progressValue, bool turnOff) override;

private:
    void ClearOffsets();

    Engine::Ref<DynamicMaterial> m_DynamicMaterial;
};

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Animator
