#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace Engine {

namespace Detail {
void AtShutdown(void (*destroy)());
[[noreturn]] void ThrowNotInstalled(const std::type_info& type);

template <class T>
struct Installation {
    std::shared_ptr<T> Instance;
};
} // namespace Detail

/// The application's one `T`: made on first use, destroyed with the application, in reverse order of making.
/// This is the home of all process-wide state, so that one process can launch the game many times.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        Detail::AtShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

/// Makes `instance` the application's back end for an interface, in place of any earlier one.
template <class Interface>
void Install(std::shared_ptr<Interface> instance) {
    Global<Detail::Installation<Interface>>().Instance = std::move(instance);
}

/// The back end installed for an interface, or null.
template <class Interface>
Interface* FindInstalled() {
    return Global<Detail::Installation<Interface>>().Instance.get();
}

/// The back end installed for an interface; throws if there is none.
template <class Interface>
Interface& Installed() {
    Interface* instance = FindInstalled<Interface>();
    if (!instance)
        Detail::ThrowNotInstalled(typeid(Interface));
    return *instance;
}

/// The last step of the application's shutdown.
void DestroyGlobals();

} // namespace Engine
