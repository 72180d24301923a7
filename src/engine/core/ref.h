#pragma once

#include "engine/core/object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>

namespace Engine {

/// Thrown on use of a reference that is empty or whose target is destroyed.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {
[[noreturn]] void ThrowDeadReference(const char* where, bool wasSet);
[[noreturn]] void ThrowNotAnObject();
} // namespace Detail

/// A reference to an Object, or to an interface of one, that does not own it and is false once it is destroyed.
/// `T` may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_Lifeline(target ? LifelineOf(*target) : nullptr), m_Target(target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_Lifeline(other.m_Lifeline), m_Target(other.Get()) {}

    explicit operator bool() const { return GetObject() != nullptr; }

    /// The target, or null. For use on the spot, never for storing.
    T* Get() const { return *this ? m_Target : nullptr; }
    Object* GetObject() const { return m_Lifeline ? *m_Lifeline : nullptr; }

    /// Both throw DeadReference when the reference is false.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) [[unlikely]]
            Detail::ThrowDeadReference(__PRETTY_FUNCTION__, m_Lifeline != nullptr);
        return m_Target;
    }

    /// The same target as another class or interface; false if it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.m_Target = dynamic_cast<U*>(GetObject());
        if (result.m_Target)
            result.m_Lifeline = m_Lifeline;
        return result;
    }

    /// References are equal when they were made from the same object, whether or not it still lives.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    bool operator==(const T* other) const { return Get() == other; }
    const void* Identity() const { return m_Lifeline.get(); }

private:
    template <class>
    friend class Ref;

    template <class U>
    static Lifeline LifelineOf(U& target) {
        if constexpr (std::derived_from<U, Object>) {
            return static_cast<const Object&>(target).GetLifeline();
        } else {
            const auto* object = dynamic_cast<const Object*>(&target);
            if (!object)
                Detail::ThrowNotAnObject();
            return object->GetLifeline();
        }
    }

    Lifeline m_Lifeline;
    T* m_Target = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(std::shared_ptr<T>) -> Ref<T>;

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>{}(ref.Identity()); }
};
