#pragma once

#include <stdexcept>

namespace Engine {

/// Text or bytes that are not in the form that their reader expects.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
