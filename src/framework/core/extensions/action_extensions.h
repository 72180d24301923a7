#pragma once

namespace Orvalis::Framework::Core::Extensions::ActionExtensions {

/// Calls the action unless it is empty.
template <class TAction, class... Args>
void SafeInvoke(const TAction& action, const Args&... data) {
    if (action)
        action(data...);
}

} // namespace Orvalis::Framework::Core::Extensions::ActionExtensions
