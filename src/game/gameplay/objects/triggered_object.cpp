/*
 * Ties one handler to each listed trigger on initialization and unties the same pairs on
 * de-initialization, so the list has to stay unchanged between the two.
 */
#include "game/gameplay/objects/triggered_object.h"

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {

void TriggeredObject::Initialize(Ref<IContext> context) {
    GameplayObject::Initialize(context);
    for (const Ref<TrapTrigger>& trigger : m_Triggers)
        trigger->OnTrigger.Add({this, &TriggeredObject::OnTrapTriggerEnter});
}

void TriggeredObject::DeInitialize() {
    for (const Ref<TrapTrigger>& trigger : m_Triggers)
        trigger->OnTrigger.Remove({this, &TriggeredObject::OnTrapTriggerEnter});
}

} // namespace Gameplay
