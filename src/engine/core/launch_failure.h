#pragma once

#include <optional>
#include <string>

namespace Engine {

/// Ends the launch for a failure that the game cannot go on from, such as content that it needs and cannot read:
/// `message` goes to the log as an error at once, whoever steps the application stops after this frame, and the
/// program closes its window and exits with a non-zero status. Nothing is retried. Each is logged; the first is kept.
void EndLaunch(std::string message);

/// The message of the failure that ended the launch, if one did.
const std::optional<std::string>& LaunchFailure();

} // namespace Engine
