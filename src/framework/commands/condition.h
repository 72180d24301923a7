#pragma once

#include "framework/core/dependencies/lifecycle.h"

#include <memory>
#include <utility>
#include <vector>

namespace Conditions {

class IPrepearable {
public:
    virtual ~IPrepearable() = default;

    /// Called just before the condition is asked.
    virtual void Prepare() = 0;
};

} // namespace Conditions

namespace Orvalis::Framework::Conditions {

class ICondition {
public:
    virtual ~ICondition() = default;

    virtual bool IsTrue() const = 0;
};

/// A test that finds the services it reads through a locator.
class Condition : public ICondition, public ::Conditions::IPrepearable, public Core::IInitializable<Core::IContext> {
public:
    virtual void SetContexts(const Engine::Ref<Core::ILocator>& /*locator*/) {}

    void Initialize(Engine::Ref<Core::IContext> context) override { SetContexts(context->Locator()); }
    void DeInitialize() override {}
    void Prepare() override {}
};

/// A condition over operands, which it owns.
class ConditionOperation : public Condition {
public:
    using Operands = std::vector<std::shared_ptr<Condition>>;

    explicit ConditionOperation(Operands operands) : m_Operands(std::move(operands)) {}

    /// From the last operand to the first.
    void SetContexts(const Engine::Ref<Core::ILocator>& locator) override;
    void Prepare() override;

protected:
    Operands m_Operands;
};

/// Stops at the first false operand; true if there are none.
class ANDCondition final : public ConditionOperation {
public:
    using ConditionOperation::ConditionOperation;

    bool IsTrue() const override;
};

/// How a numeric condition compares what it measures with its number.
enum class ConditionCompare { GREAT, LESS, EQUALS, GREAT_EQUALS, LESS_EQUALS };

/// False for a value that is none of the five comparisons.
bool Compare(double measured, ConditionCompare compare, double number);

} // namespace Orvalis::Framework::Conditions
