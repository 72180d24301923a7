/*
 * Subscribes a component to the director's state changes in Initialize and unsubscribes it in
 * DeInitialize, leaving the reaction to the subclass's override.
 */
#include "game/gameplay/run/gameplay_state_listener.h"

#include "game/gameplay/run/gameplay_director.h"

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {

void GameplayStateListener::Initialize(Ref<IContext> context) {
    m_GameplayDirector = context->Locator()->Get<GameplayDirector>();
    m_GameplayDirector->OnGameplayStateChanged.Add({this, &GameplayStateListener::OnGameplayStateChanged});
}

void GameplayStateListener::DeInitialize() {
    // Without a director there is no subscription to take back.
    if (m_GameplayDirector)
        m_GameplayDirector->OnGameplayStateChanged.Remove({this, &GameplayStateListener::OnGameplayStateChanged});
}

} // namespace Gameplay
