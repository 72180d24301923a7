#pragma once

#include "engine/scene/game_object.h"
#include "engine/serialization/json.h"

#include <memory>

namespace Engine {

/// Builds, outside any scene, the tree of objects that a template's or a scene's JSON describes (docs/assets.md).
std::shared_ptr<GameObject> ReadTemplate(const Json& json);

} // namespace Engine
