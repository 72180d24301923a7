/*
 * Names the launch scene's screen holder to the serializer; RegisterServices hands it out.
 */
#include "game/shell/scenes/init_scene.h"

#include "engine/serialization/codecs.h"

namespace Orvalis::Game {

void InitScene::Fields(Engine::FieldList& fields) {
    fields.Add("m_GameScreenHolder", m_GameScreenHolder);
}

} // namespace Orvalis::Game
