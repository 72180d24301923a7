/*
 * Checks how a data manager reads modules from text, migrates them to their newest version and
 * writes them back. A stored module is a line with an ID, #, a version, @ and its JSON. Registry
 * adds two loaders: Purse, with an old version in pounds and a new one in pence, and Visit, which
 * is not stored. The tests load a text, get modules by type and compare the next saved text or the
 * values after another load.
 */
#include "engine/serialization/codecs.h"
#include "framework/userdata/data_manager.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Quenwick::User::DataModules;
using namespace testing;

namespace Purse {

struct InPounds : DataModule {
    void Fields(FieldList& fields) override { fields.Add("Pounds", Pounds); }
    int Pounds = 1;
};

struct InPence : DataModule, IDataMigration {
    void Fields(FieldList& fields) override { fields.Add("Pence", Pence); }
    void MigrateData(const DataModule& oldData) override {
        // The cast to a reference throws if the old module is of another class, so this step
        // accepts version 1 and nothing else.
        Pence = 100 * dynamic_cast<const InPounds&>(oldData).Pounds;
    }
    int Pence = 0;
};

struct Loader : DataModuleLoader {
    std::shared_ptr<DataModule> GetDataModule(int version) const override {
        if (version == 1)
            return std::make_shared<InPounds>();
        // A null pointer marks a version that does not exist, which the manager turns into an
        // error when it loads such a text.
        return version == 2 ? std::make_shared<InPence>() : nullptr;
    }
};

} // namespace Purse

namespace {

struct Visit : DataModule {};

struct VisitLoader : SingleVersionLoader<Visit> {
    // Keeps Visit out of the saved text, yet marking it dirty still makes Save write the other
    // modules.
    bool Serializable() const override { return false; }
};

struct Registry : DataManager {
    bool CompressedModules() const override { return Compressed; }
    void OnInitialize() override {
        AddLoader("Purse", std::make_unique<Purse::Loader>());
        AddLoader("Visit", std::make_unique<VisitLoader>());
    }
    bool Compressed = false;
};

class DataModules : public Testing::EngineTest {
protected:
    std::shared_ptr<Registry> m_Registry = std::make_shared<Registry>();
    std::string m_Text;
};

TEST_F(DataModules, NewModulesAreMigratedFromTheFirstVersionAndSavedOnlyWhenDirty) {
    // Blank text counts as no data. Purse then starts as version 1 with its default of 1 pound and
    // is migrated to 100 pence, which alone does not make it dirty.
    m_Registry->LoadData(" \n");
    EXPECT_FALSE(m_Registry->Save(m_Text, false));

    m_Registry->Get<Purse::InPence>()->MarkAsDirty();
    EXPECT_TRUE(m_Registry->Save(m_Text, false));
    EXPECT_EQ(m_Text, "Purse#2@{\"Pence\":100}\n");
    // The save before has cleared the dirty mark, so there is nothing left to write.
    EXPECT_FALSE(m_Registry->Save(m_Text, false));

    // After the migration the old version is no longer held, and asking for it gives an empty
    // result and an error.
    EXPECT_FALSE(m_Registry->Get<Purse::InPounds>());
    EXPECT_THAT(TakeErrors(), ElementsAre("Missing data of type: Purse.InPounds"));
}

TEST_F(DataModules, AnUntouchedModuleSurvivesAnotherModulesSave) {
    // The second text is {"Pounds":7} as `iconv -t UTF-16LE | gzip | base64` writes it.
    for (const auto& [compressed, stored] :
         {std::pair{false, R"({"Pounds":7})"}, {true, "H4sIAAAAAAAAA6tmUGIIYMhnKGXIY0hhKAbyrBjMGWoZAAVDetEYAAAA"}}) {
        m_Registry->Compressed = compressed;
        m_Registry->ClearModules();
        // Purse is not touched before the save, so its stored content has to pass through
        // unchanged: 7 pounds must still become 700 pence after the next load. The stray line ends
        // around the entry are tolerated.
        m_Registry->LoadData(fmt::format("\r\nPurse#1@{}\r", stored));
        m_Registry->Get<Visit>()->MarkAsDirty();
        ASSERT_TRUE(m_Registry->Save(m_Text, false));
        m_Registry->LoadData(m_Text);
        EXPECT_EQ(m_Registry->Get<Purse::InPence>()->Pence, 700);

        // By now Purse has been opened and migrated, and a round trip from this state must keep
        // the 700 as well.
        m_Registry->Save(m_Text, true);
        m_Registry->LoadData(m_Text);
        EXPECT_EQ(m_Registry->Get<Purse::InPence>()->Pence, 700);
    }
}

TEST_F(DataModules, UnreadableTextIsRefusedWithItsReason) {
    // The first # ends the ID, so a later one belongs to the data. The version must be digits
    // right up to the @ and fit its integer type, which is why 1x and 99999999999 fail with the
    // same message as a missing @.
    const std::pair<const char*, const char*> cases[] = {
        {"Hat#1@a#b", "Missing loader module ID: Hat with data 1@a#b"},
        {"Purse#3@{}", "Missing DataModule for version 3"},
        {"Purse", "'#'"},
        {"Purse#1", "'@'"},
        {"Purse#1x@{}", "'@'"},
        {"Purse#99999999999@{}", "'@'"},
        {"Purse#0@{\"Pounds\":7}", "version 0"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT([&] { m_Registry->LoadData(text); }, ThrowsMessage<std::exception>(HasSubstr(reason)));
}

TEST_F(DataModules, AFieldThatCannotBeReadKeepsItsDefaultAndIsNamedWithItsModule) {
    std::vector<std::string> unreadable;
    m_Registry->LoadData({{"Purse", R"(1@{"Pounds":"many"})"}}, [&](std::string_view field, std::string_view problem) {
        unreadable.push_back(fmt::format("{}: {}", field, problem));
    });
    EXPECT_THAT(unreadable, ElementsAre("Purse.Pounds: expected a whole number"));
    EXPECT_EQ(m_Registry->Get<Purse::InPence>()->Pence, 100);
    // Nobody marked the module, so the damaged field itself must have made it dirty.
    EXPECT_TRUE(m_Registry->Save(m_Text, false)) << "the module is written again without the damage";
    EXPECT_EQ(m_Text, "Purse#2@{\"Pence\":100}\n");

    // Without a callback to take the problem, the same text makes the load throw.
    EXPECT_THROW(m_Registry->LoadData({{"Purse", R"(1@{"Pounds":"many"})"}}), JsonError);
    m_Registry->LoadData("Purse#0@");
    EXPECT_EQ(m_Registry->Get<Purse::InPence>()->Pence, 100) << "version 0 without a text was never stored";
}

TEST_F(DataModules, LoadersMustDifferInIdClassAndModule) {
    // The two standard loaders must be in place first, or there would be nothing to collide with.
    m_Registry->Initialize();
    // All three cases pass a loader class that is already registered, yet the first two complain
    // about the ID, so the ID is checked before the class.
    const std::pair<const char*, const char*> cases[] = {
        {"a@b", "Do NOT use '#' or '@' in id name ID: a@b"},
        {"Visit", "Duplicated loader with ID: Visit"},
        {"Other", "Duplicated loader with Type: Purse.Loader"},
    };
    for (const auto& [id, reason] : cases)
        EXPECT_THAT([&] { m_Registry->AddLoader(id, std::make_unique<Purse::Loader>()); },
                    ThrowsMessage<std::exception>(StrEq(reason)));

    // The class differs from VisitLoader, so adding it succeeds. That both supply the module Visit
    // comes out at the load.
    m_Registry->AddLoader("Other", std::make_unique<SingleVersionLoader<Visit>>());
    EXPECT_THAT([&] { m_Registry->LoadData(""); },
                ThrowsMessage<std::exception>(StartsWith("Each DataModule can exist only once!!! ")));
}

} // namespace
