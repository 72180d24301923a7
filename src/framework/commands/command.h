#pragma once

#include "engine/core/delegate.h"
#include "framework/commands/condition.h"
#include "framework/commands/hash_string.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvalis::Framework::Commands {

/// What an initialisable run condition receives.
class CommandsContext final : public Core::LocatorContext {
public:
    using LocatorContext::LocatorContext;
};

/// A deferred unit of work that a CommandProcessor runs when one of its categories is processed.
class Command : public Engine::Object {
public:
    Command(int priority, std::vector<HashString> categories, bool repeatable, bool blocking, bool important);

    /// The higher runs first.
    int Priority() const { return m_Priority; }
    const std::vector<HashString>& Categories() const { return m_Categories; }
    /// Whether it stays registered after it has run.
    bool Repeatable() const { return m_Repeatable; }
    void SetRepeatable(bool repeatable) { m_Repeatable = repeatable; }
    /// Whether its end drops the commands queued behind it.
    bool Blocking() const { return m_Blocking; }
    void SetBlocking(bool blocking) { m_Blocking = blocking; }
    bool Important() const { return m_Important; }

    /// Without a run condition the command can always run.
    const std::shared_ptr<Conditions::ICondition>& GetCondition() const { return m_Condition; }
    void SetCondition(std::shared_ptr<Conditions::ICondition> condition) { m_Condition = std::move(condition); }
    /// While a dispose condition holds, processing a category drops the command instead of queueing it.
    const std::shared_ptr<Conditions::Condition>& GetDisposeCondition() const { return m_DisposeCondition; }
    void SetDisposeCondition(std::shared_ptr<Conditions::Condition> condition) {
        m_DisposeCondition = std::move(condition);
    }

    /// Hands the locator to the command and then to its conditions.
    void SetContexts(const Engine::Ref<Core::ILocator>& locator);
    void PrepareCondition();
    bool CanExecute() const { return !m_Condition || m_Condition->IsTrue(); }
    bool ShouldBeDisposed() const { return m_DisposeCondition && m_DisposeCondition->IsTrue(); }

    /// `action` receives the category when the command finishes.
    void Execute(const HashString& category, Engine::Delegate<HashString> action);
    /// Reports the end of the run, once. Until then the processor starts nothing else.
    void Finish();

    /// "Name_P5_CA,B_RFalse_BTrue"
    virtual std::string ToString() const;

protected:
    /// Begins the work, which may take many frames and ends with `Finish`.
    virtual void OnExecute() = 0;
    virtual void OnSetContexts(const Engine::Ref<Core::ILocator>& /*locator*/) {}

    /// Finishes when the routine ends, also if it fails; the failure goes to the report of unobserved exceptions.
    void FinishAfter(const Engine::Task<>& routine) { AwaitAndFinish(routine).Forget(); }

private:
    Engine::Task<> AwaitAndFinish(Engine::Task<> routine);

    int m_Priority;
    std::vector<HashString> m_Categories;
    bool m_Repeatable;
    bool m_Blocking;
    bool m_Important;
    std::shared_ptr<Conditions::ICondition> m_Condition;
    std::shared_ptr<CommandsContext> m_ConditionContext;
    std::shared_ptr<Conditions::Condition> m_DisposeCondition;
    Engine::Delegate<HashString> m_OnFinishAction;
    HashString m_StartedFromCategory;
};

} // namespace Orvalis::Framework::Commands
