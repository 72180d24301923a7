#pragma once

#include <string>
#include <string_view>

namespace Playtest {

class Driver;

/// Carries out one step, written "name:argument". Throws if it is malformed or fails.
void RunStep(Driver& driver, std::string_view step);

/// One line about each kind of step.
std::string DescribeSteps();

} // namespace Playtest
