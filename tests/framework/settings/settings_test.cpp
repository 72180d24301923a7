/*
 * Checks how a tree of settings is loaded from JSON assets, how IDs find settings in it, and what
 * is reported when an asset or an ID is bad. The fixture registers a small zoo of types and writes
 * a default tree, and a test replaces single assets before it calls LoadSetting with a group
 * number. The loaded tree is shared static state, so a test that wants changed assets or another
 * group must call Unload first. Logged errors collect until TakeErrors, which is why the tests
 * take them right after the step that causes them.
 */
#include "engine/serialization/codecs.h"
#include "framework/settings/enum_settings_collection.h"
#include "framework/settings/settings_id.h"
#include "framework/settings/short_guid.h"
#include "support/engine_test.h"
#include "support/settings_assets.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Quenwick::Settings;
using namespace testing;
using namespace Testing;

namespace Zoo {

enum class Kind { Cat, Dog, Eel };

struct Animal : SettingObject {};
// The using declaration makes OnRemoveSetting public, so that a test can call it directly.
struct Animals : EnumSettingsCollection<Kind, Animal> {
    using EnumSettingsCollection::OnRemoveSetting;
};
struct Pen : SettingsCollection<Animal> {};
struct Park : SettingsCollection<Pen> {
    // The answer comes from the asset, so one type covers both ways to find a descendant: through
    // an index built at load time and by a search without one.
    bool RegisterSubChildren() const override { return Indexed; }
    void Fields(FieldList& fields) override {
        SettingsCollection::Fields(fields);
        fields.Add("Indexed", Indexed);
    }
    bool Indexed = false;
};
// Asks for Top by the base collection type, which lets the asset decide whether Top is a Pen, a
// Park or an Animals.
struct Root : BaseSettingsManager {
    void OnInitialize() override { ConstructSettings<BaseSettingsCollection>("Top"); }
};

// A root whose one child has no asset in these tests, so loading it has to fail.
struct Gate : BaseSettingsManager {
    void OnInitialize() override { ConstructSettings<Pen>("Gate"); }
};

// Resolves among the direct children of a Pen, while NestedAnimalID below also looks further down,
// inside the children of a Park.
struct AnimalID : SettingsIDOf<Animal, Pen> {
    using SettingsIDOf::SettingsIDOf;
};
struct NestedAnimalID : SettingsIDOf<Animal, Park, Lookup::Descendants> {
    using SettingsIDOf::SettingsIDOf;
};

} // namespace Zoo

namespace {

using namespace Zoo;

class SettingsTree : public Testing::EngineTest {
protected:
    SettingsTree() {
        RegisterTypes<Animal, Animals, Pen, Park>();
        BaseSettingsManager::RegisterImplementation<Root>();
        AddSettings("SettingsManager", "Root", "Root");
        // Cat lists the groups 0 and 2. Group 0 reads the file Cat and group 2 reads Cat-2, and
        // both files carry the same ID, so one AnimalID fits either. Dog lists no group and is
        // read from its plain file in both.
        AddSettings("Settings/Top", "Pen", "Top", R"(, "K": [{"N": "Cat", "G": [0, 2]}, "Dog"])");
        AddSettings("Settings/Top/Cat", "Animal", "Cat");
        AddSettings("Settings/Top/Cat-2", "Animal", "Cat");
        AddSettings("Settings/Top/Dog", "Animal", "Dog");
    }

    // Replaces Top by a Park that holds the Pen Pond, which holds Eel. The first argument is the
    // JSON text true or false. The second names the ID written into the file of Eel, so a caller
    // can make it repeat the ID of Pond or break it.
    static void AddPark(const std::string& indexed, const char* secondId) {
        AddSettings("Settings/Top", "Park", "Top", R"(, "K": ["Pond"], "Indexed": )" + indexed);
        AddSettings("Settings/Top/Pond", "Pen", "Pond", R"(, "K": ["Eel"])");
        AddSettings("Settings/Top/Pond/Eel", "Animal", secondId);
    }
};

TEST(ShortGuids, UseTheAddressSafeAlphabet) {
    // The text starts with - and _, which stand where plain Base64 has + and /. Encoding must give
    // the same 22 characters back, without padding.
    const Guid guid = ShortGuid::Decode("-_8AAAAAAAAAAAAAAAAAAQ");
    EXPECT_EQ(guid.ToString(), "0000fffb-0000-0000-0000-000000000001");
    EXPECT_EQ(ShortGuid::Encode(guid), "-_8AAAAAAAAAAAAAAAAAAQ");
    // Refused are texts that are too short or too long and texts that contain = or an exclamation
    // mark.
    for (const char* text :
         {"", "AAAA", "AAAAAAAAAAAAAAAAAAAAA=", "AAAAAAAAAAAAAAAAAAAA!A", "AAAAAAAAAAAAAAAAAAAAAAAAAA"})
        EXPECT_THROW(ShortGuid::Decode(text), std::runtime_error) << text;
}

TEST_F(SettingsTree, AnotherGroupLoadsOnlyAfterAnUnloadAndIdsFollowIt) {
    const AnimalID cat(GuidNamed("Cat"));
    const auto root = BaseSettingsManager::LoadSetting(0);
    // While a tree is loaded, the group asked for is ignored and the existing root comes back.
    EXPECT_EQ(BaseSettingsManager::LoadSetting(2), root);
    EXPECT_EQ(cat.ToString(), "Cat");
    // A lookup by type finds neither the root itself nor the animals inside Top.
    EXPECT_FALSE(BaseSettingsManager::Has<Root>());
    EXPECT_FALSE(BaseSettingsManager::Has<Animal>());

    BaseSettingsManager::Unload();
    // The reference does not keep the tree alive: after Unload it tests as empty.
    EXPECT_FALSE(root);
    BaseSettingsManager::LoadSetting(2);
    EXPECT_EQ(cat.ToString(), "Cat-2");
    EXPECT_EQ(AnimalID(GuidNamed("Dog")).ToString(), "Dog");
}

TEST_F(SettingsTree, ListedChildrenThatAreMissingOrRepeatedAreLeftOut) {
    // For group 5 the second entry looks for Dog-5, which does not exist, and is left out with an
    // error. The third entry then supplies the plain Dog.
    AddSettings("Settings/Top", "Pen", "Top", R"(, "K": ["Cat", {"N": "Dog", "G": [5]}, "Dog", "Cat-2"])");
    BaseSettingsManager::LoadSetting(5);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Settings file Dog-5 Type Zoo.Animal is missing in collection Settings/Top !"));

    const auto pen = BaseSettingsManager::Get<Pen>();
    EXPECT_THAT(pen->GetChildKeys(), ElementsAre(GuidNamed("Cat"), GuidNamed("Dog")));
    // Cat-2 has the ID of Cat, so the later file takes over the earlier one's slot: two keys
    // remain, in their first order, and slot 0 holds Cat-2. No error is logged for this.
    EXPECT_EQ((*pen)[0]->GetName(), "Cat-2");
}

TEST_F(SettingsTree, AnIdThatFindsNothingLogsEveryTimeUnlessItIsEmpty) {
    BaseSettingsManager::LoadSetting(0);
    // An empty ID prints the name of its type and logs nothing, otherwise the first pass below
    // would find more than two errors.
    EXPECT_EQ(AnimalID().ToString(), "Animal");

    const AnimalID eel(GuidNamed("Eel"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(eel.IsValid());
        // One error comes from the collection and one from the ID. The second pass expects both
        // again, so a failed lookup may not be silenced after the first time.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre("Missing settings child: id:" + GuidNamed("Eel").ToString() + " in Pen",
                                "Missing SettingsID " + GuidNamed("Eel").ToString() + " in Collection Top"));
    }
}

TEST_F(SettingsTree, DescendantsAreFoundWithAndWithoutAnIndex) {
    for (const char* indexed : {"true", "false"}) {
        AddPark(indexed, "Eel");
        BaseSettingsManager::LoadSetting(0);
        EXPECT_EQ(NestedAnimalID(GuidNamed("Eel")).ToString(), "Eel");
        EXPECT_FALSE(NestedAnimalID(GuidNamed("Pond")).IsValid()) << "it is there, but no animal";
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Missing SettingsID")));
        EXPECT_EQ(BaseSettingsManager::Get<ISettingsCollection>().As<Object>()->Name(), "Pond")
            << "grandchildren come first";
        BaseSettingsManager::Unload();
    }
}

TEST_F(SettingsTree, AnIndexRefusesARepeatedId) {
    // Pond and its child Eel now share an ID. The index spans both levels and cannot hold it
    // twice, so the load throws and names the file of the second one.
    AddPark("true", "Pond");
    EXPECT_THAT([] { BaseSettingsManager::LoadSetting(0); },
                ThrowsMessage<AssetError>(HasSubstr("Settings/Top/Pond/Eel")));
}

TEST_F(SettingsTree, WhatHasNoIdIsNoChildSoThatTwoBrokenIdsDoNotStopTheLoad) {
    // Neither ID can be decoded, so both settings end up with the empty Guid. Were they indexed
    // under it, they would collide as a repeated ID does and the load would throw.
    AddPark("true", "Eel!");
    AddSettings("Settings/Top/Pond", "Pen", "Pond!", R"(, "K": ["Eel"])");
    BaseSettingsManager::LoadSetting(0);
    // A broken ID gives two errors, the decoding problem and then the name of the asset. The
    // parent is reported before its child.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Base64"), "Pond has broken Guid!!!", HasSubstr("Base64"),
                                          "Eel has broken Guid!!!"));
    const auto park = BaseSettingsManager::Get<Park>();
    EXPECT_EQ(park->GetChildCount(), 0);
    ASSERT_EQ(park->GetChildrenWithoutGuid().size(), 1U);
    EXPECT_EQ(park->GetChildrenWithoutGuid()[0].As<Pen>()->GetChildrenWithoutGuid().size(), 1U) << "Eel is kept";
    EXPECT_FALSE(park->GetSubChild(Guid()));
    // The reason quoted is the broken ID of Pond, the collection on the way to Eel, and not the
    // one in Eel's own file.
    EXPECT_THAT([] { (void)NestedAnimalID(GuidNamed("Eel")).Require(); },
                ThrowsMessage<AssetError>(EndsWith("of Top, which is missing: Settings/Top/Pond.json:1: \"ID\": "
                                                   "The text is not valid Base64")));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Missing SettingsID")));
}

TEST_F(SettingsTree, AnIdThatDoesNotDecodeIsReportedWithItsPlaceAndItsAssetIsKeptWithoutAGuid) {
    const std::pair<const char*, const char*> cases[] = {
        {"short", R"(Settings/Top/Dog.json:1: "ID": The ID "short" has 5 characters instead of 22)"},
        {"Dog!-----------------A", R"(Settings/Top/Dog.json:1: "ID": The text is not valid Base64)"},
    };
    // Each pass overwrites the asset of Dog, and the Unload at its end makes the next LoadSetting
    // read the new text.
    for (const auto& [id, decodingError] : cases) {
        AddAsset("Settings/Top/Dog", fmt::format(R"({{"type": "Animal", "ID": "{}"}})", id));
        BaseSettingsManager::LoadSetting(0);
        EXPECT_THAT(TakeErrors(), ElementsAre(decodingError, "Dog has broken Guid!!!"));

        const auto pen = BaseSettingsManager::Get<Pen>();
        // Dog is absent from the keys but stays reachable through GetChildrenWithoutGuid, and its
        // sibling Cat still resolves.
        EXPECT_THAT(pen->GetChildKeys(), ElementsAre(GuidNamed("Cat")));
        ASSERT_EQ(pen->GetChildrenWithoutGuid().size(), 1U);
        EXPECT_EQ(pen->GetChildrenWithoutGuid()[0]->GetName(), "Dog");
        EXPECT_EQ(pen->GetChildrenWithoutGuid()[0]->GetGuid(), Guid());
        EXPECT_EQ(AnimalID(GuidNamed("Cat")).Require()->GetName(), "Cat");
        EXPECT_FALSE(AnimalID(GuidNamed("Dog")).IsValid());
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Missing settings child"), StartsWith("Missing SettingsID")));

        // What cannot do without it learns why it is missing.
        EXPECT_THAT([] { (void)AnimalID(GuidNamed("Dog")).Require(); },
                    ThrowsMessage<AssetError>(fmt::format("The game needs the Animal {} of Top, which is missing: {}",
                                                          IdText("Dog"), decodingError)));
        // Require logs the same two lookup errors before it throws. They are taken here so that
        // the next pass starts with an empty list.
        EXPECT_THAT(TakeErrors(), SizeIs(2));
        EXPECT_THAT([] { (void)AnimalID().Require(); },
                    ThrowsMessage<AssetError>("The game needs a setting of the kind Animal, and none is named"));
        BaseSettingsManager::Unload();
    }
}

TEST_F(SettingsTree, AListedFileThatCannotBeReadIsLeftOutAndWhatNeedsItLearnsWhy) {
    // The texts are cut off inside the ID, hold a number as the ID on the second line, and carry
    // an extra field. Unlike an ID that merely fails to decode, these leave the whole file out,
    // which adds the error about a missing file.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"type": "Animal", "ID": ")" + IdText("Dog"), "Settings/Top/Dog.json:1: "},
        {R"({"type": "Animal",)"
         "\n"
         R"("ID": 22})",
         "Settings/Top/Dog.json:2: \"ID\": "},
        {R"({"type": "Animal", "ID": ")" + IdText("Dog") + R"(", "Tail": 1})", "Settings/Top/Dog.json:1: "},
    };
    for (const auto& [text, place] : cases) {
        AddAsset("Settings/Top/Dog", text);
        BaseSettingsManager::LoadSetting(0);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(StartsWith(place), "Settings file Dog Type Zoo.Animal is missing in collection "
                                                   "Settings/Top !"))
            << text;
        EXPECT_THAT(BaseSettingsManager::Get<Pen>()->GetChildKeys(), ElementsAre(GuidNamed("Cat")));
        EXPECT_THAT([] { (void)AnimalID(GuidNamed("Dog")).Require(); },
                    ThrowsMessage<AssetError>(StartsWith(fmt::format(
                        "The game needs the Animal {} of Top, which is missing: {}", IdText("Dog"), place))));
        TakeErrors();
        BaseSettingsManager::Unload();
    }

    // Below an index, the file may hold a whole collection.
    AddPark("true", "Eel");
    // K is a string where a list belongs, so Pond fails as a whole and Eel below it is never
    // reached. Asking for Eel must then quote the problem in Pond.
    AddAsset("Settings/Top/Pond", R"({"type": "Pen", "ID": ")" + IdText("Pond") + R"(", "K": "Eel"})");
    BaseSettingsManager::LoadSetting(0);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Settings/Top/Pond.json:1: \"K\": "), EndsWith("Settings/Top !")));
    EXPECT_THAT([] { (void)NestedAnimalID(GuidNamed("Eel")).Require(); },
                ThrowsMessage<AssetError>(HasSubstr("of Top, which is missing: Settings/Top/Pond.json:1: \"K\": ")));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Missing SettingsID")));
}

TEST_F(SettingsTree, AMissingRootIsMadeFromTheOneImplementation) {
    // The asset exists but is no manager, so it counts as missing. Root, the one registered
    // implementation, is created in its place and still constructs Top, hence one child.
    AddSettings("SettingsManager", "Animal", "NoRoot");
    EXPECT_EQ(BaseSettingsManager::LoadSetting(0)->GetChildCount(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("SettingsManager asset doesn't exist! Creating new!"));
}

TEST_F(SettingsTree, AMissingNamedChildIsAnErrorThatNamesIt) {
    RegisterTypes<Gate>();
    AddSettings("SettingsManager", "Gate", "Gate");
    EXPECT_THAT([] { BaseSettingsManager::LoadSetting(0); }, ThrowsMessage<std::exception>(HasSubstr("Settings/Gate")));
}

TEST_F(SettingsTree, EnumCollectionsGoByTheChildrensNames) {
    // Dog is listed first although Cat is the first enumerator, which shows that names and not
    // positions decide the mapping. Group 0 is not listed for Cat, so the plain file is read.
    AddSettings("Settings/Top", "Animals", "Top", R"(, "K": ["Dog", {"N": "Cat", "G": [2]}])");
    BaseSettingsManager::LoadSetting(0);
    const auto animals = BaseSettingsManager::Get<Animals>();
    EXPECT_EQ(animals->GetEnum(GuidNamed("Cat")), Kind::Cat);
    EXPECT_FALSE((*animals)[Kind::Eel]);
    // Removing a setting must drop its enum entry too, so the lookup that follows throws.
    animals->OnRemoveSetting((*animals)[Kind::Dog]);
    EXPECT_THROW(animals->GetEnum(GuidNamed("Dog")), std::out_of_range);

    BaseSettingsManager::Unload();
    // Group 2 reads Cat-2, and that name matches no enumerator of Kind.
    EXPECT_THAT([] { BaseSettingsManager::LoadSetting(2); }, ThrowsMessage<AssetError>(HasSubstr("Cat-2")));
}

TEST_F(SettingsTree, AuthoringFindsOrCreatesAGroupsVariant) {
    std::vector<SettingKey> keys;
    const auto create = [&](std::uint32_t group) {
        return BaseSettingsCollection::CreateSettingObject("Cat", GuidNamed("New"), nullptr, TypeOfSetting<Animal>(),
                                                           group, "Settings/Top", keys);
    };
    // The first call adds the key Cat and returns the existing plain asset with its old ID. The
    // second finds the key present and creates Cat-3 with the ID New, and the third finds Cat-3
    // again. The key list must still hold one entry with group 3 once.
    EXPECT_EQ(create(3)->GetGuid(), GuidNamed("Cat")) << "a new key gets no suffix";
    EXPECT_EQ(create(3)->GetName(), "Cat-3");
    EXPECT_EQ(create(3)->GetGuid(), GuidNamed("New"));
    EXPECT_THAT(keys, ElementsAre(FieldsAre("Cat", ElementsAre(3))));
}

TEST(SettingsIds, KeepTheirStoredForm) {
    for (const std::string& text : {std::string(), std::string(22, 'A'), IdText("Cat")}) {
        const std::string json = R"({"I":")" + text + R"("})";
        // Starts from another ID, so a text that failed to overwrite it would show when it is
        // written back.
        AnimalID id(GuidNamed("Dog"));
        FromJson(json, id);
        EXPECT_EQ(ToJson(id), json);
    }
    AnimalID id;
    EXPECT_THROW(FromJson(R"({"I":"?"})", id), JsonError);
}

} // namespace
