#include "framework/gameloop/loaded_scene_context.h"

using namespace Engine;

namespace Orvalis::GameLoop {

void LoadedSceneContext::InitRoot() {
    RootObjects.clear();
    for (const Ref<GameObject>& root : Scene->RootObjects())
        RootObjects.push_back({root, root->IsActiveSelf()});
}

} // namespace Orvalis::GameLoop
