#pragma once

#include "framework/core/dependencies/lifecycle.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orvalis::Framework::Tutorials::Data {

/// What is recorded about one tutorial.
struct TutorialData {
    std::string TutorialID;

    void Fields(Engine::FieldList& fields);
};

struct TutorialsDataCollection {
    std::vector<TutorialData> Tutorials;

    void Fields(Engine::FieldList& fields);
};

class ITutorialDataRepository {
public:
    virtual ~ITutorialDataRepository() = default;

    virtual TutorialsDataCollection Load() = 0;
};

/// Loads the tutorial records, and indexes them by ID, whenever its scene is activated.
class TutorialService : public Engine::Object, public Core::IInitializable<>, public Core::IActivate {
public:
    void Initialize(Engine::Ref<Core::IContext> context) override;
    void DeInitialize() override {}

    /// Fails if the scope has no repository, or if two records have the same ID.
    Engine::Task<> Activate(std::shared_ptr<Core::RuntimeDataDelivery> runtimeDataDelivery) final;
    void DeActivate() final {}

private:
    Engine::Ref<ITutorialDataRepository> m_DataRepo;
    TutorialsDataCollection m_data;
    std::unordered_map<std::string, TutorialData> m_DataDictionary;
};

} // namespace Orvalis::Framework::Tutorials::Data
