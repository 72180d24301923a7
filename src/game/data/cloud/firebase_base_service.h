#pragma once

#include "engine/core/object.h"

#include <string>

namespace Quenwick::User {

/// What the services that talk to the cloud have in common.
class FirebaseBaseService : public Engine::Object {
public:
    bool Initialized() const { return m_Initialized; }

protected:
    bool m_Initialized = false;
    std::string m_TypeName;
    bool m_DebugLogs = true;
};

} // namespace Quenwick::User
