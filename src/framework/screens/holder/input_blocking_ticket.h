#pragma once

#include "engine/core/ref.h"

#include <utility>

namespace Core::Interfaces {

class IInputBlockingTicket {
public:
    virtual ~IInputBlockingTicket() = default;
    /// Doing this twice is harmless.
    virtual void Dispose() = 0;
};

} // namespace Core::Interfaces

namespace Orvalis::Framework::Screens {

class ScreenHolder;

/// Keeps a holder's input blocked until it is disposed of.
class InputBlockingTicket final : public ::Core::Interfaces::IInputBlockingTicket {
public:
    explicit InputBlockingTicket(Engine::Ref<ScreenHolder> holder) : m_Holder(std::move(holder)) {}
    void Dispose() override;

private:
    Engine::Ref<ScreenHolder> m_Holder;
};

} // namespace Orvalis::Framework::Screens
