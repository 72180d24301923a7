#pragma once

#include "engine/core/ref.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

/// A callback that can be compared, and that is skipped once its target is destroyed.
///
///     {this, &Door::Open}       equals every delegate of the same object and method
///     &FreeFunction             equals every delegate of the same function
///     {this, [this] { ... }}    ends with the object; equals only its own copies
///     [] { ... }                has no target, so it must capture nothing that can dangle
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires(!std::same_as<Function, Delegate> && std::invocable<Function&, Args...>)
    Delegate(Function function) : m_Callable(std::make_shared<Holder<Function>>(std::move(function))) {}

    template <class Target, class Function>
    Delegate(Target* target, Function function) : m_Target(Ref<Target>(target).template As<Object>()), m_Bound(true) {
        if constexpr (std::is_member_function_pointer_v<Function>)
            m_Callable = MakeMethod(target, function);
        else
            m_Callable = std::make_shared<Holder<Function>>(std::move(function));
    }

    /// False when a call would do nothing: the delegate is empty or its target is destroyed.
    explicit operator bool() const { return m_Callable && (!m_Bound || m_Target); }

    void operator()(Args... args) const {
        if (!*this)
            return;
        // The callback may overwrite this delegate, or make its target's owner let go.
        const auto callable = m_Callable;
        const auto target = m_Bound ? m_Target->weak_from_this().lock() : nullptr;
        callable->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (m_Callable == other.m_Callable)
            return true;
        return m_Callable && other.m_Callable && m_Target == other.m_Target && m_Callable->Equals(*other.m_Callable);
    }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Callable& other) const = 0;
    };

    template <class Class, class Member>
    struct Method {
        Class* Instance;
        Member Class::* Pointer;

        using IsComparable = void;
        bool operator==(const Method&) const = default;
        void operator()(Args... args) const { (Instance->*Pointer)(std::forward<Args>(args)...); }
    };

    template <class Function>
    struct Holder final : Callable {
        explicit Holder(Function function) : Value(std::move(function)) {}

        void Call(Args... args) override { Value(std::forward<Args>(args)...); }
        bool Equals([[maybe_unused]] const Callable& other) const override {
            if constexpr (std::is_pointer_v<Function> || requires { typename Function::IsComparable; }) {
                const auto* same = dynamic_cast<const Holder*>(&other);
                return same && same->Value == Value;
            }
            return false;
        }

        Function Value;
    };

    /// Keyed by the class that declares the method, so that it does not matter as which subclass the target was given.
    template <class Target, class Class, class Member>
    static std::shared_ptr<Callable> MakeMethod(Target* target, Member Class::* method) {
        return std::make_shared<Holder<Method<Class, Member>>>(Method<Class, Member>{target, method});
    }

    std::shared_ptr<Callable> m_Callable;
    Ref<Object> m_Target;
    bool m_Bound = false;
};

using Action = Delegate<>;

} // namespace Engine
