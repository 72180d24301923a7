#pragma once

#include "framework/core/messaging/signal.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Orvalis::Game::Service {

/// What one button of the debug menu does.
class KeyAction {
public:
    explicit KeyAction(std::string actionName) : ActionName(std::move(actionName)) {}
    virtual ~KeyAction() = default;

    virtual void Dispatch() = 0;

    const std::string ActionName;
};

/// Runs a callback, with the value given at construction if it takes one.
template <class... Data>
class GenericKeyAction final : public KeyAction {
public:
    GenericKeyAction(std::string name, Engine::Delegate<Data...> callback, Data... data)
        : KeyAction(std::move(name)), m_Data1(std::move(data)...) {
        m_Signal.AddListener(std::move(callback));
    }

    void Dispatch() override {
        std::apply([this](const Data&... data) { m_Signal.Dispatch(data...); }, m_Data1);
    }

private:
    Framework::Core::Signal<Data...> m_Signal;
    std::tuple<Data...> m_Data1;
};

/// Shared with the menu's buttons, which may outlast the removal of their group.
using KeyActions = std::vector<std::shared_ptr<KeyAction>>;

struct KeyGroup {
    std::string Name;
    KeyActions Actions;
};

} // namespace Orvalis::Game::Service
