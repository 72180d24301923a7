#pragma once

#include "engine/core/ref.h"

namespace Engine {
class GameObject;
}

namespace Bench {

/// A road with 100 animated figures, props on both sides and confetti, under an interface with a dialog that its
/// buttons open and close. Needs a running application that knows the game's types.
class CrowdScene {
public:
    CrowdScene();

    void SetDialogOpen(bool open) const;

private:
    Engine::Ref<Engine::GameObject> m_Dialog;
};

} // namespace Bench
