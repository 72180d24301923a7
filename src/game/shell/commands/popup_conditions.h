#pragma once

#include "framework/commands/condition.h"

#include <typeindex>

namespace Quenwick::User {
class User;
class UserData;
} // namespace Quenwick::User

namespace Orvalis::Game::Service {
class ServerTimeService;
}

namespace Orvalis::Game::Conditions {

/// Holds while the internet's state is the expected one.
class ConditionIsInternetReady final : public Framework::Conditions::Condition {
public:
    explicit ConditionIsInternetReady(bool isReady) : m_IsReady(isReady) {}

    void SetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override;
    bool IsTrue() const override;

private:
    bool m_IsReady;
    Engine::Ref<Service::ServerTimeService> m_ServerTimeService;
};

/// Compares one of the player's counters with a number.
class UserCounterCondition : public Framework::Conditions::Condition {
public:
    UserCounterCondition(Framework::Conditions::ConditionCompare compare, int number)
        : m_Compare(compare), m_Number(number) {}

    void SetContexts(const Engine::Ref<Framework::Core::ILocator>& locator) override;
    bool IsTrue() const override;

private:
    virtual int Counter(const Quenwick::User::UserData& data) const = 0;

    Framework::Conditions::ConditionCompare m_Compare;
    int m_Number;
    Engine::Ref<Quenwick::User::User> m_User;
};

/// The ratings given, whatever their stars.
class ConditionRateUsRated final : public UserCounterCondition {
public:
    using UserCounterCondition::UserCounterCondition;

private:
    int Counter(const Quenwick::User::UserData& data) const override;
};

/// The times that the rate-us dialog was dismissed without a rating.
class ConditionRateUsShowed final : public UserCounterCondition {
public:
    using UserCounterCondition::UserCounterCondition;

private:
    int Counter(const Quenwick::User::UserData& data) const override;
};

/// The launches of the game, this one included.
class ConditionSessionNumber final : public UserCounterCondition {
public:
    using UserCounterCondition::UserCounterCondition;

private:
    int Counter(const Quenwick::User::UserData& data) const override;
};

/// The shows of a screen since the launch.
class ConditionSessionShowCount final : public UserCounterCondition {
public:
    ConditionSessionShowCount(std::type_index screenType, Framework::Conditions::ConditionCompare compare, int number)
        : UserCounterCondition(compare, number), m_ScreenType(screenType) {}

private:
    int Counter(const Quenwick::User::UserData& data) const override;

    std::type_index m_ScreenType;
};

/// Compares the real time since the launch. `EQUALS` holds for the whole second around the number.
class ConditionSessionTime final : public Framework::Conditions::Condition {
public:
    ConditionSessionTime(Framework::Conditions::ConditionCompare compare, int timeSeconds)
        : m_Compare(compare), m_TimeSeconds(timeSeconds) {}

    bool IsTrue() const override;

private:
    Framework::Conditions::ConditionCompare m_Compare;
    int m_TimeSeconds;
};

} // namespace Orvalis::Game::Conditions
