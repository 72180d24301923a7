#pragma once

#include "framework/tutorials/overlay/focused_rect_view.h"
#include "framework/tutorials/overlay/overlay_parts.h"
#include "framework/tutorials/overlay/tutorial_helper.h"

#include <optional>
#include <vector>

namespace Engine {
class Canvas;
}

namespace Orvalis::Framework::Tutorials::GraphicOverlay {

/// Leads from an interface to the scene object of the component behind it.
class IMonoObject {
public:
    virtual ~IMonoObject() = default;

    virtual const Engine::Ref<Engine::GameObject>& GetGameObject() const = 0;
    virtual const Engine::Ref<Engine::Transform>& GetTransform() const = 0;
};

class ITutorialGraphicOverlay : public IMonoObject {};

/// Dims the interface around one element or rectangle and records where the player clicks.
///
///     overlay->Reset();
///     overlay->SetTarget(button);
///     overlay->WithHint()->WithText("Tap here");
///     overlay->WithClickGuide()->WithFollowing();
///     co_await overlay->WaitForTargetClick();
class TutorialGraphicOverlay : public Engine::Component,
                               public ITutorialGraphicOverlay,
                               public IFocusedRectViewHandler {
public:
    void Fields(Engine::FieldList& fields) override;

    const Engine::Ref<Engine::GameObject>& GetGameObject() const override { return Component::GetGameObject(); }
    const Engine::Ref<Engine::Transform>& GetTransform() const override { return Component::GetTransform(); }
    void OnTargetAreaClick() override { m_ClickedInsideArea = true; }
    void OnOutsideAreaClick() override { m_Clicked = true; }

    /// Begins a step: no focus, masks, parts or recorded clicks, and the overlay on top of its siblings.
    virtual void Reset();

    /// The dimmed area. `Reset` takes it from the parent canvas or, without one, from the screen.
    virtual Engine::Vector2 ScreenSize() const { return {m_FocusView->ScreenWidth, m_FocusView->ScreenHeight}; }
    void SetParentCanvas(const Engine::Ref<Engine::Canvas>& canvas) { m_Parent = canvas; }
    /// `Reset` goes back to the opacity before the last call.
    virtual void SetAlpha(float alpha);

    /// The focus follows the element. A zero `overridenScale` stands for the element's own scale.
    virtual void SetTarget(const Engine::Ref<Engine::RectTransform>& target,
                           Engine::Vector3 overridenScale = Engine::Vector3(0));
    virtual void SetTarget(const FocusRect& rect, bool clearMask);

    /// Both shape the clear part of the focus, and so come after `SetTarget`.
    virtual void SetMask(const Engine::Ref<Engine::Sprite>& maskSprite,
                         const Engine::Delegate<Engine::Ref<Engine::Image>>& onSet = {});
    virtual void SetupMasking(const std::vector<ImageMask>& masks);
    const std::vector<Engine::Ref<Engine::Image>>& Masking() const { return m_Masking; }

    /// Each shows its part and returns it; false if the overlay has none.
    virtual Engine::Ref<TutorialHint> WithHint();
    /// The guide starts at the fixed focus's centre, taken as a world position; one that follows needs no placing.
    virtual Engine::Ref<TutorialClickGuide> WithClickGuide();
    virtual Engine::Ref<TutorialNavigation> WithNavigation();

    /// See FocusedRectView.
    virtual void RegisterClickCamera(const Engine::Ref<Engine::Camera>& camera) {
        m_FocusView->RegisterClickCamera(camera);
    }
    virtual void SetClickOffset(Engine::Vector2 offset) { m_FocusView->SetClickOffset(offset); }
    virtual void SetCheckRect(bool checkRect) { m_FocusView->CheckRect = checkRect; }
    virtual void SetClickPropagation(bool propagateClickOnTarget);

    /// Every click since `Reset` counts, even one before the wait. The result says whether one landed in the focus.
    virtual Engine::Task<bool> WaitForAnyClick();
    /// Calls `updateFunction` after each frame of the wait.
    virtual Engine::Task<> WaitForTargetClick(Engine::Action updateFunction = {});

    Engine::Ref<TutorialHint> HintHolder;
    /// Required in an overlay that shows a target.
    Engine::Ref<TutorialClickGuide> ClickGuideHolder;
    Engine::Ref<TutorialNavigation> NavigationHolder;

protected:
    /// Moves the focus to the target, and builds the panels and the click-able area on first use.
    virtual void Refresh();
    /// Puts a following guide on the focus.
    virtual void UpdateClickHolderPosition(const FocusRect& rect);

private:
    void Update() override;

    void HideParts();
    void ClearMasking();
    FocusRect CurrentTargetRect() const;
    void UpdateRect(const FocusRect& rect);

    Engine::Ref<FocusedRectView> m_FocusView;
    bool m_ClickedInsideArea = false;
    /// Set by clicks outside the focus only.
    bool m_Clicked = false;
    /// The focus while there is no target.
    FocusRect m_TargetRect;
    Engine::Ref<Engine::RectTransform> m_Target;
    Engine::Vector3 m_OverridenScale{0};
    std::vector<Engine::Ref<Engine::Image>> m_Masking;
    /// Whether the click guide was visible at the last update.
    bool m_ClickVisible = false;
    std::optional<float> m_LastAlpha;
    Engine::Ref<Engine::Canvas> m_Parent;
};

} // namespace Orvalis::Framework::Tutorials::GraphicOverlay
