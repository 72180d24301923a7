/*
 * Declares three kinds of text reference and two types without members of their own.
 */
#pragma once

#include "engine/core/object.h"

namespace Orvalis::Framework::Core::Localization {

enum class TextReferenceType { String, LongString, ResourceKey };
struct TextReference {};
class TextResource final : public Engine::Object {};

} // namespace Orvalis::Framework::Core::Localization
