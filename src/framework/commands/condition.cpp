#include "framework/commands/condition.h"

#include <algorithm>

using namespace Engine;

namespace Orvalis::Framework::Conditions {

void ConditionOperation::SetContexts(const Ref<Core::ILocator>& locator) {
    for (auto operand = m_Operands.rbegin(); operand != m_Operands.rend(); ++operand)
        (*operand)->SetContexts(locator);
}

void ConditionOperation::Prepare() {
    for (const std::shared_ptr<Condition>& operand : m_Operands)
        operand->Prepare();
}

bool ANDCondition::IsTrue() const {
    return std::ranges::all_of(m_Operands, &Condition::IsTrue);
}

bool Compare(double measured, ConditionCompare compare, double number) {
    switch (compare) {
    case ConditionCompare::GREAT:
        return measured > number;
    case ConditionCompare::LESS:
        return measured < number;
    case ConditionCompare::EQUALS:
        return measured == number;
    case ConditionCompare::GREAT_EQUALS:
        return measured >= number;
    case ConditionCompare::LESS_EQUALS:
        return measured <= number;
    }
    return false;
}

} // namespace Orvalis::Framework::Conditions
