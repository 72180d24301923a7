#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/core/holder_parts.h"
#include "framework/screens/core/i_screen_holder.h"
#include "framework/screens/holder/input_blocking_ticket.h"

#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace Orvalis::Framework::Screens {

class ScreenLocator;

/// A scene's stack of screens and its queue of operations on that stack. Each scene with an interface derives one.
///
/// One runner works through the queue, holding an input ticket meanwhile. An operation that fails is reported, its
/// screen is put away, and the runner goes on. A screen class is on the stack at most once; positions count from the
/// top, which is 0.
class ScreenHolder : public Engine::Component, public Core::IScreenHolder, public Framework::Core::IActivate {
public:
    void Fields(Engine::FieldList& fields) override;

    /// Comes before everything else.
    void Initialize(Engine::Ref<Framework::Core::IContext> sceneContext,
                    std::shared_ptr<Core::IScreenLoader> screenLoader, Engine::Ref<Core::IInputBlocker> inputBlocker);
    void SetLoadingOverlay(Engine::Ref<Core::IScreenLoadingOverlay> overlay);
    /// Hides what is on the stack and de-initialises every screen.
    void DeInitialize();

    Engine::Task<> Activate(std::shared_ptr<Framework::Core::RuntimeDataDelivery>) final { return OnActivateScene(); }
    void DeActivate() final { OnDeActivateScene(); }

    Engine::Ref<Engine::RectTransform> GetScreenRoot() const final { return m_ScreenRootTransform; }
    Engine::Ref<Core::IScreenView> GetTopOnStack() const final;
    using IScreenHolder::Close;
    Engine::Ref<Core::ICloseScreenOperation> Close(std::type_index screenType) final;
    using IScreenHolder::CloseUntil;
    Engine::Ref<Core::ICloseScreenOperation> CloseUntil(std::type_index type, bool fast) final;
    void SetBackAction(bool enabled) final { m_BackActionEnabled = enabled; }
    void RegisterTransparency(const Engine::Ref<Core::IScreenTransparency>& receiver) final;
    void UnregisterTransparency(const Engine::Ref<Core::IScreenTransparency>& receiver) final;

    /// Loads and prepares a screen without showing it.
    template <class TScreen>
    Engine::Task<> PreInitScreen() {
        return GetItem(typeid(TScreen))->Initialize();
    }
    /// Closes the top screen. While the runner works this is ignored, not queued.
    void CloseLast();

    /// Input is blocked while any ticket has not been disposed of.
    virtual std::shared_ptr<::Core::Interfaces::IInputBlockingTicket> GetInputBlockingTicket();
    void RemoveBlockingTicket(const InputBlockingTicket& ticket);
    bool IsInputBlocked() const { return !m_BlockingOperations.empty(); }
    /// Switches the blocker without regard to the tickets.
    void SetInputBlocker(bool active) { m_InputBlocker->SetBlocker(active); }

protected:
    /// Whether the last screen may close. If not, OnCloseLastScreen is called in its place.
    virtual bool CanBeEmpty() const { return false; }
    virtual Engine::Task<> OnActivateScene() { return {}; }
    virtual void OnDeActivateScene() {}
    virtual void OnBackAction() { CloseLast(); }

    /// These run inside the runner, which goes on to whatever they queue.
    virtual void OnCloseLastScreen() = 0;
    virtual void OnTopScreenChanged(Core::OptionalScreenType fromScreen, Core::OptionalScreenType newTopScreen) = 0;
    virtual void OnScreenClosed(std::type_index closedScreen, Core::OptionalScreenType topScreen) = 0;

private:
    using Item = Engine::Ref<IScreenItem>;

    void Update() override;

    Engine::Ref<Core::IScreenView> FindOnStack(std::type_index screenType, bool onlyTopPosition) const final;
    Item GetItem(std::type_index screenType) final;
    Item QueueShow(const Item& item, bool addOnTop) final;

    void Queue(std::shared_ptr<Engine::Object> operation);
    Engine::Task<> ProcessOperationQueue();
    Engine::Task<> Process(Engine::Ref<Engine::Object> operation);
    void Recover(const Item& shown, const std::exception_ptr& failure);

    Engine::Task<> ShowScreen(Item item);
    void PutOnStack(const Item& item, bool addOnTop);
    Engine::Task<> CloseScreen(std::type_index screenType);
    Engine::Task<> CloseScreensAbove(std::type_index screenType, bool fast);
    Engine::Task<> CloseLastScreen(std::type_index screenType);
    Engine::Task<> RemoveAt(int position);

    void UpdateVisibility();
    void UpdateTransparency();
    void HideLoading(bool hasOwnBackground);

    int Count() const { return static_cast<int>(m_ScreenStack.size()); }
    Item At(int position) const { return m_ScreenStack[Count() - 1 - position]; }
    Core::OptionalScreenType TypeAt(int position) const;
    std::optional<int> PositionOf(std::type_index screenType) const;

    Engine::Ref<Engine::RectTransform> m_ScreenRootTransform;
    Engine::Ref<Engine::RectTransform> m_InputBlockerRootTransform;

    Engine::Ref<Framework::Core::IContext> m_Context;
    std::shared_ptr<ScreenLocator> m_ScreenLocator;
    std::shared_ptr<Core::IScreenLoader> m_ScreenLoader;
    Engine::Ref<Core::IScreenLoadingOverlay> m_Loading;
    Engine::Ref<Core::IInputBlocker> m_InputBlocker;

    /// Bottom first.
    std::vector<Item> m_ScreenStack;
    /// Screen items and close operations.
    std::deque<std::shared_ptr<Engine::Object>> m_ScreenOperations;
    /// The item that the running operation is putting on the stack or taking off it.
    Item m_Moving;
    std::vector<Engine::Ref<Core::IScreenTransparency>> m_TransparencyReceivers;
    std::vector<std::shared_ptr<InputBlockingTicket>> m_BlockingOperations;

    bool m_ProcessIsRunning = false;
    bool m_TransparentStack = true;
    bool m_LoadingShown = false;
    bool m_BackActionEnabled = false;
};

} // namespace Orvalis::Framework::Screens
