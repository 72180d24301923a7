#pragma once

#include "engine/serialization/codecs.h"

namespace Gameplay {

enum class ShakeType {
    Punch,      ///< fades out, on game time
    Earthquake, ///< holds its strength, for whole seconds of real time
};

struct ShakeParameters {
    void Fields(Engine::FieldList& fields) {
        fields.Add("Power", Power);
        fields.Add("Duration", Duration);
    }

    float Power = 0;
    float Duration = 0;
};

} // namespace Gameplay
