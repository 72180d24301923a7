#pragma once

#include "framework/tutorials/tutorial_service.h"

namespace Gameplay::Tutorials {

/// The game runs no tutorial, so it keeps no records.
class DummyTutorialDataRepository final : public Engine::Object,
                                          public Framework::Tutorials::Data::ITutorialDataRepository {
public:
    Framework::Tutorials::Data::TutorialsDataCollection Load() override { return {}; }
};

} // namespace Gameplay::Tutorials
