#pragma once

#include "framework/screens/core/i_screen_item.h"

#include <typeindex>

/// What a screen holder is given to work with.
namespace Orvalis::Framework::Screens::Core {

class IScreenLoader {
public:
    virtual ~IScreenLoader() = default;
    /// A new, inactive screen of that class under the parent.
    virtual Engine::Task<Engine::Ref<IScreenView>> LoadScreen(std::type_index screenType,
                                                              Engine::Ref<Engine::Transform> parent) = 0;
};

/// Covers the screens while a new one loads.
class IScreenLoadingOverlay {
public:
    virtual ~IScreenLoadingOverlay() = default;
    virtual void Init() = 0;
    virtual Engine::Task<> Show(std::type_index descriptor, Engine::Ref<IScreenItem> screenItem) = 0;
    virtual void Hide(bool hasOwnBackground) = 0;
};

class IInputBlocker {
public:
    virtual ~IInputBlocker() = default;
    virtual void SetBlocker(bool enabled) = 0;
    /// Places the blocker under a rectangle and makes it cover that.
    virtual void SetParent(const Engine::Ref<Engine::Transform>& parent) = 0;
};

} // namespace Orvalis::Framework::Screens::Core
