#include "framework/tutorials/tutorial_service.h"

#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <stdexcept>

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
    m_DataDictionary.clear();
    for (const TutorialData& record : m_data.Tutorials) {
        if (!m_DataDictionary.emplace(record.TutorialID, record).second)
            throw std::invalid_argument(fmt::format("The tutorial '{}' has more than one record", record.TutorialID));
    }
    co_return;
}

} // namespace Orvalis::Framework::Tutorials::Data
