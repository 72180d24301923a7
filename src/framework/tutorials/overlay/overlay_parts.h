#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "framework/core/namespaces.h"

#include <optional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

/// What stands around the focus. Each `With…` returns its own object, so that calls can be chained.
namespace Orvalis::Framework::Tutorials::GraphicOverlay {

/// A box of text.
class TutorialHint : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    virtual void Show();
    virtual void Hide();
    /// Moves back to where it stood at the last `Show`.
    void Reset();

    virtual TutorialHint& WithText(std::string text);
    /// The largest size; a long text shrinks to fit.
    virtual TutorialHint& WithFontSize(int textSize);
    virtual TutorialHint& WithPosition(const Engine::Vector3& localPosition);

    Engine::Ref<Engine::Text> HintText;

private:
    std::optional<Engine::Vector3> m_InitPosition;
};

/// A pointer that shows where to click.
class TutorialClickGuide : public Engine::Component {
public:
    bool Visible() const;
    /// Whether the overlay keeps it on the focus.
    bool IsFollowing() const { return m_IsFollowing; }

    virtual void Show();
    /// Also ends the following and clears the offset.
    virtual void Hide();

    virtual TutorialClickGuide& WithLocalPosition(const Engine::Vector3& position);
    virtual TutorialClickGuide& WithPosition(const Engine::Vector3& worldPosition);
    virtual TutorialClickGuide& WithFollowing();
    /// Moves by the offset now, and adds it to every later position.
    virtual TutorialClickGuide& WithOffset(const Engine::Vector3& offset);

private:
    bool m_IsFollowing = false;
    Engine::Vector3 m_Offset{0};
};

class ITutorialNavigationHandler {
public:
    virtual ~ITutorialNavigationHandler() = default;

    virtual void OnNextClick() = 0;
    virtual void OnPreviousClick() = 0;
};

/// The next and previous buttons, either of which may be missing.
class TutorialNavigation : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    /// Hides both buttons and forgets the handler.
    virtual void Hide();

    /// Also shows the next button.
    TutorialNavigation& WithNavigationHandler(const Engine::Ref<ITutorialNavigationHandler>& handler);
    TutorialNavigation& WithNext();
    TutorialNavigation& WithPrevious();

    Engine::Ref<Engine::Button> NextButton;
    Engine::Ref<Engine::Button> PreviousButton;

protected:
    virtual void ShowNext(bool show);
    virtual void ShowPrevious(bool show);

private:
    void Awake() override;
    void OnNextClick();
    void OnPreviousClick();

    Engine::Ref<ITutorialNavigationHandler> m_NavigationHandler;
};

} // namespace Orvalis::Framework::Tutorials::GraphicOverlay
