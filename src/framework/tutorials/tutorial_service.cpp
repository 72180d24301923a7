/*
 * Loads the tutorial records from a repository and indexes them by ID. Initialize finds the
 * repository through the context's locator and has to run before Activate, which loads from it.
 */
#include "framework/tutorials/tutorial_service.h"

#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Tutorials::Data {

void TutorialData::Fields(FieldList& fields) {
    fields.Add("TutorialID", TutorialID);
}

void TutorialsDataCollection::Fields(FieldList& fields) {
    fields.Add("Tutorials", Tutorials);
}

void TutorialService::Initialize(Ref<Core::IContext> context) {
    m_DataRepo = context->Locator()->Get<ITutorialDataRepository>();
}

Task<> TutorialService::Activate(std::shared_ptr<Core::RuntimeDataDelivery>) {
    m_data = m_DataRepo->Load();
    // Built aside, so that a failing load leaves the index of the last good one.
    std::unordered_map<std::string, TutorialData> index;
    for (const TutorialData& record : m_data.Tutorials) {
        // emplace leaves an existing entry alone and returns false, so a second record with the
        // same ID throws before the index is replaced.
        if (!index.emplace(record.TutorialID, record).second)
            throw std::invalid_argument(fmt::format("The tutorial '{}' has more than one record", record.TutorialID));
    }
    m_DataDictionary = std::move(index);
    co_return;
}

} // namespace Orvalis::Framework::Tutorials::Data
