/*
 * Ties the emitter's settings to their names in assets and rejects values that the simulation
 * cannot work with. Fields only lists them; Validate runs after loading, when all the values are
 * in place, and throws at the first that fails.
 */
#include "engine/particles/particle_settings.h"

#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

void ParticleSettings::Fields(FieldList& fields) {
    fields.Add("playOnEnable", PlayOnEnable);
    fields.Add("unscaledTime", UnscaledTime);
    fields.Add("space", Space);
    fields.Add("maxParticles", MaxParticles);
    fields.Add("delay", Delay);
    fields.Add("duration", Duration);
    fields.Add("loop", Loop);
    fields.Add("burst", Burst);
    fields.Add("rate", Rate);
    fields.Add("shape", Shape);
    fields.Add("radius", Radius);
    fields.Add("angle", Angle);
    fields.Add("boxSize", BoxSize);
    fields.Add("lifetime", Lifetime);
    fields.Add("speed", Speed);
    fields.Add("velocity", Velocity);
    fields.Add("size", Size);
    fields.Add("rotation", Rotation);
    fields.Add("spin", Spin);
    fields.Add("colors", Colors);
    fields.Add("gravity", Gravity);
    fields.Add("drag", Drag);
    fields.Add("floor", Floor);
    fields.Add("bounce", Bounce);
    fields.Add("colorOverLife", ColorOverLife);
    fields.Add("sizeOverLife", SizeOverLife);
}

// Each message names only the field that fails, since an effect's fields may come from several files, and the
// message is placed at the one it names.
void ParticleSettings::Validate() const {
    // Each condition states what must hold, so a NaN fails its comparison and is rejected too.
    const auto require = [](bool holds, const char* problem) {
        if (!holds)
            throw std::invalid_argument(problem);
    };
    // The cycle time is wrapped by a remainder of this, which has no value for 0.
    require(Duration > 0, "duration must be above 0");
    // Both ends of the range count, since age is divided by the drawn lifetime.
    require(Lifetime.x > 0 && Lifetime.y > 0, "lifetime must be above 0");
    require(Burst >= 0, "burst must not be negative");
    require(Rate >= 0, "rate must not be negative");
    require(Delay >= 0, "delay must not be negative");
    // 0 is allowed and simply lets no particle out.
    RequireWithin("maxParticles", MaxParticles, 0, kMostParticles);
}

} // namespace Engine
