#pragma once

#include "engine/scene/rect_transform.h"
#include "framework/jobs/job.h"

#include <utility>
#include <vector>

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Gui::Widgets {

/// The behaviour of a progress bar, apart from the kind of component that it is.
class ProgressBar : public Quenwick::Core::Jobs::IJobProgressInfo {
public:
    enum class Type {
        Filled, ///< Sets the target image's fill amount.
        Resize, ///< Sets the target transform's width.
        Sprites ///< Shows one of the sprites, from the least full to the full one, in the target image.
    };

    /// Whether a resized bar grows to its parent's width, or from the minimum width to the maximum.
    enum class FillSizing { Parent, Fixed };

    Type GetType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    const Engine::Ref<Engine::Image>& TargetImage() const { return m_TargetImage; }
    void SetTargetImage(const Engine::Ref<Engine::Image>& image) { m_TargetImage = image; }
    const std::vector<Engine::Ref<Engine::Sprite>>& Sprites() const { return m_Sprites; }
    void SetSprites(std::vector<Engine::Ref<Engine::Sprite>> sprites) { m_Sprites = std::move(sprites); }
    const Engine::Ref<Engine::RectTransform>& TargetTransform() const { return m_TargetTransform; }
    void SetTargetTransform(const Engine::Ref<Engine::RectTransform>& target) { m_TargetTransform = target; }

    float MinWidth() const { return m_MinWidth; }
    void SetMinWidth(float width);
    float MaxWidth() const { return m_MaxWidth; }
    void SetMaxWidth(float width);

    /// Kept within 0..1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    void OnProgressChange(float progress) override { SetFillAmount(progress); }

    /// The number of places, both ends included, that the shown fill snaps to; 0 or less for none. 1 throws.
    int Steps() const { return m_Steps; }
    void SetSteps(int steps);
    int CurrentStep() const;
    void SetCurrentStep(int step);

    /// By one step or, without steps, by a tenth.
    void AddFill() { Nudge(1); }
    void RemoveFill() { Nudge(-1); }

    void UpdateBarFill();

protected:
    virtual bool IsShown() const = 0;

    void BarFields(Engine::FieldList& fields);
    /// Frees a target that grows to its parent's width from anchors that would stretch it.
    void PinTarget();

private:
    float StepSize() const { return 1 / static_cast<float>(m_Steps - 1); }
    void Nudge(int direction);
    void ShowWidth(float fill);
    void ShowSprite(float fill);

    Type m_Type = Type::Filled;
    Engine::Ref<Engine::Image> m_TargetImage;
    std::vector<Engine::Ref<Engine::Sprite>> m_Sprites;
    Engine::Ref<Engine::RectTransform> m_TargetTransform;
    FillSizing m_FillSizing = FillSizing::Parent;
    float m_MinWidth = 0;
    float m_MaxWidth = 100;
    float m_FillAmount = 1;
    int m_Steps = 0;
};

/// Makes a progress bar of a component class.
template <class TComponent>
class ProgressBarComponent : public TComponent, public ProgressBar {
public:
    void Fields(Engine::FieldList& fields) override { BarFields(fields); }
    void OnAfterDeserialize() override { SetSteps(Steps()); }

protected:
    void Awake() override { Engine::RectTransformOf(*this).OnRectChanged.Add({this, &ProgressBar::UpdateBarFill}); }
    void OnEnable() override { UpdateBarFill(); }
    void Start() override {
        PinTarget();
        UpdateBarFill();
    }

    bool IsShown() const override { return this->IsActiveAndEnabled(); }
};

} // namespace Gui::Widgets
