#pragma once

#include "framework/core/messaging/channel.h"
#include "framework/core/messaging/signal.h"
#include "framework/core/namespaces.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Orvalis::Framework::Core {

/// The application's message hub: `Messages::Subscribe(ChannelId::LEVEL_CHANGED, {this, &Hud::OnLevelChanged})`.
///
/// The first subscription to a name fixes its payloads; a channel of that name with other payloads reaches nobody.
class Messages {
public:
    /// A callback that is subscribed already stays subscribed once.
    template <class... Payloads>
    static void Subscribe(const MessageChannel<Payloads...>& channel, typename Signal<Payloads...>::Callback callback) {
        std::unique_ptr<BaseSignal>& slot = Slot(channel);
        if (!slot)
            slot = std::make_unique<Signal<Payloads...>>();
        if (auto* signal = FindSignal(channel))
            signal->AddListener(std::move(callback));
    }

    template <class... Payloads>
    static void Unsubscribe(const MessageChannel<Payloads...>& channel,
                            const typename Signal<Payloads...>::Callback& callback) {
        if (auto* signal = FindSignal(channel))
            signal->RemoveListener(callback);
    }

    /// Every subscriber has run when this returns. An exception from one reaches the publisher and skips the rest.
    template <class... Payloads>
    static void Publish(const MessageChannel<Payloads...>& channel, std::type_identity_t<Payloads>... payloads) {
        if (const auto* signal = FindSignal(channel))
            signal->Dispatch(payloads...);
    }

private:
    /// Empty until the channel's first subscription.
    static std::unique_ptr<BaseSignal>& Slot(const Channel& channel);

    template <class... Payloads>
    static Signal<Payloads...>* FindSignal(const MessageChannel<Payloads...>& channel) {
        return dynamic_cast<Signal<Payloads...>*>(Slot(channel).get());
    }
};

} // namespace Orvalis::Framework::Core
