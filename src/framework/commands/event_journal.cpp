#include "framework/commands/event_journal.h"

#include "engine/core/globals.h"
#include "framework/core/messaging/messages.h"

#include <memory>

using namespace Engine;
using namespace Orvalis::Framework::Core;

namespace Orvalis::Framework::Commands {

EventJournal::EventJournal() {
    Messages::Subscribe(CHANNEL_JOURNAL_REQUEST_CONNECT, {this, &EventJournal::Connect});
    Connect();
}

void EventJournal::Connect() {
    Messages::Publish(CHANNEL_JOURNAL_CONNECT, this);
}

Ref<EventJournal> SlotEventJournal::Journal() {
    auto& journal = Global<std::shared_ptr<EventJournal>>();
    if (!journal)
        journal = std::make_shared<EventJournal>();
    return journal;
}

} // namespace Orvalis::Framework::Commands
