/*
 * Checks how references, delegates and events behave when the objects they point at go away. A
 * Listener is owned by a shared_ptr, and the references, callbacks and event entries built from
 * its raw pointer must notice its end. Two tests change or destroy the event from inside a running
 * Raise.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

struct IListener {
    virtual ~IListener() = default;
    virtual void Hear(int value) = 0;
};

struct Listener : Object, IListener {
    void Hear(int value) override { Sum += value; }
    void Ignore(int) {}
    int Sum = 0;
};

void FreeFunction(int) {}

TEST(RefTest, InterfaceReferenceTurnsFalseWithItsObject) {
    auto listener = std::make_shared<Listener>();
    // The reference takes no share in the object, so the single reset() below ends it, even though
    // IListener itself does not derive from Object.
    const Ref<IListener> asInterface = static_cast<IListener*>(listener.get());
    EXPECT_EQ(asInterface.As<Listener>(), listener.get());

    listener.reset();
    EXPECT_FALSE(asInterface);
    EXPECT_FALSE(asInterface.As<Listener>());
    EXPECT_THROW(asInterface->Hear(1), DeadReference);
}

TEST(DelegateTest, ComparesByTargetAndFunction) {
    using Callback = Delegate<int>;
    const auto one = std::make_shared<Listener>();
    const auto other = std::make_shared<Listener>();
    const auto lambda = [](int) {};
    const Callback fromLambda = lambda;

    EXPECT_EQ(Callback(one.get(), &Listener::Hear), Callback(one.get(), &Listener::Hear));
    EXPECT_NE(Callback(one.get(), &Listener::Hear), Callback(other.get(), &Listener::Hear));
    EXPECT_NE(Callback(one.get(), &Listener::Hear), Callback(one.get(), &Listener::Ignore));
    EXPECT_EQ(Callback(&FreeFunction), Callback(&FreeFunction));
    // A callback made from a lambda equals its own copies, but converting the same lambda again
    // gives a different one.
    EXPECT_EQ(fromLambda, Callback(fromLambda));
    EXPECT_NE(fromLambda, Callback(lambda));
}

TEST(EventTest, RaiseCallsTheListAsItWasLessTheDestroyed) {
    auto doomed = std::make_shared<Listener>();
    const auto removed = std::make_shared<Listener>();
    const auto added = std::make_shared<Listener>();

    Event<int> event;
    // Raise(1) runs this first: doomed's entry is then skipped, removed still hears the 1, and
    // added waits for the next Raise. Raise(10) lists added a second time but calls only the entry
    // it started with, hence 10 and not 20.
    event.Add([&](int) {
        doomed.reset();
        event.Remove({removed.get(), &Listener::Hear});
        event.Add({added.get(), &Listener::Hear});
    });
    event.Add({doomed.get(), [](int) { ADD_FAILURE() << "called for a destroyed target"; }});
    event.Add({removed.get(), &Listener::Hear});

    event.Raise(1);
    event.Raise(10);
    EXPECT_EQ(removed->Sum, 1);
    EXPECT_EQ(added->Sum, 10);
}

TEST(EventTest, ListenerMayDestroyItselfAndTheEvent) {
    auto event = std::make_unique<Event<>>();
    auto listener = std::make_shared<Listener>();
    int sum = 0;
    // self is a plain copy of the pointer, since listener is empty after its reset. Writing sum at
    // the end needs both the object and this closure to stay alive until the call returns.
    event->Add({listener.get(), [&, self = listener.get()] {
                    listener.reset();
                    event.reset();
                    sum = ++self->Sum;
                }});
    event->Raise();
    EXPECT_EQ(sum, 1);
}

} // namespace
