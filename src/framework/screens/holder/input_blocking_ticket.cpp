/*
 * Hands itself back to its holder, which finds it by address and drops it.
 */
#include "framework/screens/holder/input_blocking_ticket.h"

#include "framework/screens/holder/screen_holder.h"

namespace Orvalis::Framework::Screens {

void InputBlockingTicket::Dispose() {
    if (m_Holder)
        m_Holder->RemoveBlockingTicket(*this);
}

} // namespace Orvalis::Framework::Screens
