#pragma once

#include "engine/scene/rect_transform.h"
#include "framework/screens/core/i_screen_item.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Orvalis::Framework::Screens::Core {

/// A queued show of a `TScreen`. Both waits give the screen, and fail if the show or the hiding does.
template <class TScreen>
class ScreenOperation {
public:
    explicit ScreenOperation(Engine::Ref<IScreenItem> item) : m_Item(std::move(item)) {}

    /// Ends when the show has been processed, whether or not it changed anything.
    Engine::Task<Engine::Ref<TScreen>> WaitForShow() const { return ScreenAfter(m_Item->WaitForShow(), m_Item); }
    /// Ends when the screen has left the stack after that. Its results can then be read.
    Engine::Task<Engine::Ref<TScreen>> WaitForHide() const { return ScreenAfter(m_Item->WaitForHide(), m_Item); }

private:
    static Engine::Task<Engine::Ref<TScreen>> ScreenAfter(Engine::Task<> wait, Engine::Ref<IScreenItem> item) {
        co_await wait;
        co_return item->GetScreen().template As<TScreen>();
    }

    Engine::Ref<IScreenItem> m_Item;
};

/// Is told whether every screen on the stack is transparent.
class IScreenTransparency {
public:
    virtual ~IScreenTransparency() = default;
    virtual void SetTransparency(bool transparent) = 0;
};

/// A scene's stack of screens. Shows and closes are queued, and run one at a time while input is blocked.
class IScreenHolder {
public:
    virtual ~IScreenHolder() = default;

    /// The rectangle under which the screens are placed.
    virtual Engine::Ref<Engine::RectTransform> GetScreenRoot() const = 0;

    /// Both give a false reference if there is no such screen.
    template <class TScreen>
    Engine::Ref<TScreen> GetOnStack(bool onlyTopPosition) const {
        return FindOnStack(typeid(TScreen), onlyTopPosition).template As<TScreen>();
    }
    virtual Engine::Ref<IScreenView> GetTopOnStack() const = 0;

    /// Without `addOnTop` the screen goes directly below the top.
    template <class TScreen>
    ScreenOperation<TScreen> Show(ScreenId<TScreen>, bool addOnTop) {
        return ScreenOperation<TScreen>(QueueShow(GetItem(typeid(TScreen)), addOnTop));
    }

    template <class TScreen, class TData1>
    ScreenOperation<TScreen> Show(ScreenId<TScreen, TData1>, std::type_identity_t<TData1> data1, bool addOnTop) {
        const Engine::Ref<IScreenItem> item = GetItem(typeid(TScreen));
        if (!item->ScreenData())
            item->ScreenData() = std::make_shared<ScreenData<TData1>>();
        dynamic_cast<ScreenData<TData1>&>(*item->ScreenData()).SetData(std::move(data1));
        return ScreenOperation<TScreen>(QueueShow(item, addOnTop));
    }

    /// The screen may refuse.
    virtual Engine::Ref<ICloseScreenOperation> Close(std::type_index screenType) = 0;
    template <class TScreen, class TData1>
    Engine::Ref<ICloseScreenOperation> Close(ScreenId<TScreen, TData1> id) {
        return Close(id.ScreenType());
    }

    /// Closes every screen above that one, without asking them. With `fast`, only the top one fades out.
    virtual Engine::Ref<ICloseScreenOperation> CloseUntil(std::type_index type, bool fast) = 0;
    template <class TScreen, class TData1>
    Engine::Ref<ICloseScreenOperation> CloseUntil(ScreenId<TScreen, TData1> id, bool fast) {
        return CloseUntil(id.ScreenType(), fast);
    }

    /// Whether Escape triggers the back action.
    virtual void SetBackAction(bool enabled) = 0;

    /// The receiver is told the present state at once.
    virtual void RegisterTransparency(const Engine::Ref<IScreenTransparency>& receiver) = 0;
    virtual void UnregisterTransparency(const Engine::Ref<IScreenTransparency>& receiver) = 0;

protected:
    virtual Engine::Ref<IScreenView> FindOnStack(std::type_index screenType, bool onlyTopPosition) const = 0;
    /// The one item of a screen class, made on first use.
    virtual Engine::Ref<IScreenItem> GetItem(std::type_index screenType) = 0;
    virtual Engine::Ref<IScreenItem> QueueShow(const Engine::Ref<IScreenItem>& item, bool addOnTop) = 0;
};

} // namespace Orvalis::Framework::Screens::Core
