#pragma once

#include <optional>
#include <string>

namespace Engine {

class FieldList;

/// A named moment of a clip, with an optional value.
struct AnimationEvent {
    float Time = 0;
    std::string Name;
    std::optional<int> Int;
    std::optional<float> Float;
    std::optional<std::string> String;

    void Fields(FieldList& fields);
};

/// A component with this interface hears every event of the clips that play on its own object, and picks by name.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void ReceiveAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace Engine
