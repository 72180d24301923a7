#include "engine/particles/particle_settings.h"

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

void ParticleSettings::Validate() const {
    if (Duration <= 0 || Lifetime.x <= 0 || Lifetime.y <= 0)
        throw std::invalid_argument("duration and lifetime must be above 0");
    if (MaxParticles < 0 || Burst < 0 || Rate < 0 || Delay < 0)
        throw std::invalid_argument("maxParticles, burst, rate and delay must not be negative");
    if (MaxParticles > kMostParticles)
        throw std::invalid_argument(fmt::format("maxParticles is at most {}", kMostParticles));
}

} // namespace Engine
