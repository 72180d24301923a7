#pragma once

#include "engine/core/ref.h"
#include "framework/core/messaging/channel.h"

namespace Orvalis::Framework::Commands {

/// Announces itself to whoever wants to inspect it: when it is made, and again on request. It records nothing.
class EventJournal final : public Engine::Object {
public:
    inline static const Core::MessageChannel<Engine::Ref<EventJournal>> CHANNEL_JOURNAL_CONNECT{
        "CHANNEL_JOURNAL_CONNECT"};
    inline static const Core::MessageChannel<> CHANNEL_JOURNAL_REQUEST_CONNECT{"CHANNEL_JOURNAL_REQUEST_CONNECT"};

    EventJournal();

private:
    void Connect();
};

namespace SlotEventJournal {

/// The application's journal, made on first use.
Engine::Ref<EventJournal> Journal();
inline int GetUniqueId() {
    return 0;
}

} // namespace SlotEventJournal
} // namespace Orvalis::Framework::Commands
