#pragma once

#include "framework/core/dependencies/locator.h"
#include "framework/core/namespaces.h"

#include <utility>

namespace Orvalis::Framework::Core {

/// What a service receives when it is initialised: the way to the other services of its scope.
class IContext {
public:
    virtual ~IContext() = default;

    virtual Engine::Ref<ILocator> Locator() const = 0;
    virtual void SetLocator(Engine::Ref<ILocator> locator) = 0;
};

/// A context that holds its locator and nothing else.
class LocatorContext : public Engine::Object, public IContext {
public:
    explicit LocatorContext(Engine::Ref<ILocator> locator = nullptr) : m_Locator(std::move(locator)) {}

    Engine::Ref<ILocator> Locator() const override { return m_Locator; }
    void SetLocator(Engine::Ref<ILocator> locator) override { m_Locator = std::move(locator); }

private:
    Engine::Ref<ILocator> m_Locator;
};

} // namespace Orvalis::Framework::Core
