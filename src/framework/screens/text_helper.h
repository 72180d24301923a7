#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/core/messaging/signal.h"
#include "framework/core/namespaces.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Engine {
class Text;
class TextMesh;
} // namespace Engine

namespace Assets::External_Assets::Utils {

/// Writes texts and numbers to whichever kind of text component its object has, and counts numbers up or down.
/// At most one count runs at a time; it takes its duration in real time.
class TextHelper final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    /// Looks on its own object for each kind of text component that is not set.
    void TryToInitialize();
    bool IsInitialized() const { return Text || UiMeshText || WorldMeshText; }

    void SetText(const std::string& text);
    /// With at most `maxPrecision` decimals, and never more than three.
    void SetText(float number, int maxPrecision);
    /// With group separators.
    void SetNumber(std::int64_t number);

    /// They stand around the next number that is written.
    void SetPrefix(std::string prefix) { m_Prefix = std::move(prefix); }
    void SetSuffix(std::string suffix) { m_Suffix = std::move(suffix); }

    Engine::Color GetColor() const;
    void SetColor(const Engine::Color& color);

    /// Counts from the current number. `onTickCompleted` is called for every new value; `onFinished` is not called
    /// for a count that is stopped or replaced, though its task ends.
    Engine::Task<> SetNumberWithAnimation_Task(std::int64_t number, float animationTime, float delay = 0,
                                               Engine::Action onTickCompleted = {}, Engine::Action onFinished = {});
    void SetNumberWithAnimation(std::int64_t number, float animationTime, float delay = 0,
                                Engine::Action onTickCompleted = {}, Engine::Action onFinished = {});
    void SetNumberWithAnimationFloat(float fromNumber, float toNumber, int maxPrecision, float animationTime,
                                     float delay = 0, Engine::Action onTickCompleted = {},
                                     Engine::Action onFinished = {});
    /// Shows the value that the integer count has reached.
    void SetNumberWithAnimationUpdate(bool onCompleted);
    void StopTweeen();

    /// Dispatched when an integer count ends.
    Framework::Core::Signal<> SIGNAL_ANIMATION_TEXT_COMPLETED;
    /// The number last set, or reached by the integer count.
    std::int64_t _currentNumber = 0;
    /// Whether 0 is shown as an empty text.
    bool _clearZero = false;
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<Engine::Text> UiMeshText;
    Engine::Ref<Engine::TextMesh> WorldMeshText;
    /// Whether a running count also makes up for later changes of the time scale.
    bool _UnScaledTime = false;
    /// Whether an integer count is shown only every `_UpdateDuration` seconds.
    bool _OverrideDurationUpdate = false;
    float _UpdateDuration = 0;
    /// Called after a write that changed a text.
    Engine::Action OnSetText;

private:
    void Awake() override { TryToInitialize(); }
    void OnDestroy() override { StopTweeen(); }

    void BeginCount(const Engine::Tween& tween, float delay);
    void KeepCountInRealTime() const;
    bool IsDisplayDue(bool onCompleted);

    Engine::Tween m_LastTweener;
    std::string m_Prefix;
    std::string m_Suffix;
    float m_Timeout = 1;
};

} // namespace Assets::External_Assets::Utils

namespace Orvalis::Framework::Screens {
using ::Assets::External_Assets::Utils::TextHelper;
}
