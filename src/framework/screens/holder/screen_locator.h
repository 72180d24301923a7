#pragma once

#include "framework/core/dependencies/dependency_locator.h"
#include "framework/screens/core/i_screen_item.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Orvalis::Framework::Screens {

class IScreenLocator {
public:
    virtual ~IScreenLocator() = default;
    virtual void Register(std::shared_ptr<IScreenItem> dependency) = 0;
    virtual void OnUpdate(float time) = 0;
    /// Ends the updates. The items can still be found.
    virtual void OnDestroy() = 0;
};

/// Owns a holder's screen items and hands each the frame time, in the order of their registration.
class ScreenLocator final : public Framework::Core::DependencyLocator, public IScreenLocator {
public:
    using DependencyLocator::DependencyLocator;

    void Register(std::shared_ptr<IScreenItem> dependency) override;
    void OnUpdate(float time) override;
    void OnDestroy() override { m_Updateable.clear(); }

    /// The item of a screen class, or a false reference.
    Engine::Ref<IScreenItem> FindItem(std::type_index screenType) const;

private:
    using DependencyLocator::Register;

    std::vector<Engine::Ref<IScreenItem>> m_Updateable;
};

} // namespace Orvalis::Framework::Screens
