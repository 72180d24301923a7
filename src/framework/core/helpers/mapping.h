/*
 * Declares empty mapper types and a base with one rule list per direction; no mapping is carried
 * out here.
 */
#pragma once

#include <vector>

/// The shapes of mappings between two record types.
namespace Orvalis::Framework::Core::Mapping {

template <class TFrom, class TTo>
class IDataMapper {};

template <class TFrom, class TTo>
struct AutoMappingRule {};

template <class TFrom, class TTo>
class BaseAutoMapper : public IDataMapper<TFrom, TTo> {
protected:
    // These rules lead from `TTo` back to `TFrom`, the list below the other way.
    std::vector<AutoMappingRule<TTo, TFrom>> m_ToMapperRules;
    std::vector<AutoMappingRule<TFrom, TTo>> m_FromMapperRules;
};

// Counts as a mapper both of single records and of whole vectors.
template <class TFrom, class TTo>
class BaseCollectionAutoMapper : public BaseAutoMapper<TFrom, TTo>,
                                 public IDataMapper<std::vector<TFrom>, std::vector<TTo>> {};

struct CSVMapper {};

} // namespace Orvalis::Framework::Core::Mapping
