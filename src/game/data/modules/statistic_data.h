#pragma once

#include "framework/userdata/data_module_loader.h"

namespace Quenwick::User::DataModules {

/// Whoever changes a counter calls `MarkAsDirty`.
struct StatisticData final : DataModule {
    int SessionCount = 0;
    /// In seconds.
    int SessionTotalTime = 0;

    void Fields(Engine::FieldList& fields) override;
};

class StatisticDataLoader final : public SingleVersionLoader<StatisticData> {};

} // namespace Quenwick::User::DataModules
