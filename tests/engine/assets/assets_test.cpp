/*
 * Checks two ways of reading JSON into objects. Assets are read strictly: a mistake stops the load
 * with an error that names the place, and references, includes and parameters are resolved on the
 * way. Saved data goes through FromJson, where a caller with a handler is told of the unreadable
 * fields and keeps the rest, while a caller without one gets an exception. Both rest on the types'
 * Fields methods, and the order of the Add calls there is also the order in the written text and
 * in the message that lists the known fields.
 */
#include "engine/assets/asset_reference.h"
#include "engine/assets/assets.h"
#include "engine/math/curve.h"
#include "engine/serialization/codecs.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The order matters: saved data holds the number, so Glossy is written as 1, whereas assets use
// the names.
enum class Finish { Matte, Glossy };

struct Paint : Object {
    Color Tint;
    Finish Surface = Finish::Matte;
    int Coats = 1;
    Curve Fade;
    // A reference to the same type lets an asset refer to itself, which one of the cases below
    // needs.
    Ref<Paint> Primer;

    void Fields(FieldList& fields) override {
        fields.Add("tint", Tint);
        fields.Add("surface", Surface);
        fields.Add("coats", Coats);
        fields.Add("fade", Fade);
        fields.Add("primer", Primer);
    }
    // Runs after the fields are filled in. What it throws reaches the caller of Load as a
    // JsonError with the asset's file and line in front.
    void OnAfterDeserialize() override {
        if (Coats < 1)
            throw std::invalid_argument("needs a coat");
    }
};

struct Sign : Component {
    std::string Label;
    Ref<Paint> Coat;
    Ref<Transform> Post;

    void Fields(FieldList& fields) override {
        fields.Add("label", Label);
        fields.Add("paint", Coat);
        fields.Add("post", Post);
    }
};

struct AssetsTest : Testing::EngineTest {
    AssetsTest() { RegisterTypes<Paint, Sign>(); }
};

TEST_F(AssetsTest, MalformedAssetNamesItsFileAndPlace) {
    AddAsset("Base", "{\"parameters\": {\"n\": 1}, \"type\": \"Paint\",\n\n\"coats\": \"$n\"}");
    // 3000000000 is a whole number but lies past the largest int, 2147483647. The "." refers to
    // the object itself, which exists but is no Paint.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"type": "Paint",})", "Bad.json:2: parse error"},
        {R"({"type": "Pain"})", R"(Bad.json:2: "type": unknown type Pain)"},
        {R"({"type": "Paint", "coat": 2})", R"(Bad.json:2: "coat": unknown field; there are: tint, surface)"},
        {"{\"type\": \"Paint\",\n\"coats\": 2.5\n}", R"(Bad.json:3: "coats": expected a whole number)"},
        {R"({"type": "Paint", "coats": 3000000000})", "expected a number from"},
        {R"({"type": "Paint", "coats": 0})", "Bad.json:2: needs a coat"},
        {R"({"type": "Paint", "coats": 1, "coats": 2})", "repeated key"},
        {R"({"type": "Paint", "surface": "Shiny"})", "expected one of: Matte, Glossy"},
        {R"({"type": "Paint", "tint": "#12345"})", "expected a colour"},
        {R"({"type": "Paint", "fade": [[1, 0], [0, 1]]})", "in order of time"},
        {R"({"type": "Paint", "primer": "@../Base"})", R"("primer": there is no asset ../Base)"},
        {R"({"type": "Paint", "primer": "@Bad"})", "Bad refers to itself"},
        {R"({"include": "Bad"})", "Bad includes itself"},
        {R"({"include": "Base", "with": {"m": 2}})", R"(Bad.json:2: "m": Base has no such parameter)"},
        {R"({"include": "Base", "with": {"n": true}})", R"(Bad.json:2: "coats": expected a whole number)"},
        {R"({"components": {"Sing": {}}})", R"("Sing": unknown component type)"},
        {R"({"components": {"Sign": {"post": "Pole"}}})", "there is no object Pole"},
        {R"({"components": {"Sign": {"paint": "."}}})", ". is no Paint"},
        {R"({"components": {"Sign": {"post": "P"}}, "children": {"P": {}, "P#2": {}}})", "several objects"},
        {std::string(1000, '['), "nested too deeply"},
    };
    for (const auto& [json, message] : cases) {
        AddAsset("Bad", "// a comment\n" + json);
        EXPECT_THAT([] { Assets::Load("Bad"); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST_F(AssetsTest, IncludedTemplateTakesParametersAndOverridesAndKeepsItsOwnReferences) {
    // "Stop" is the parameter's default, which Left gets by passing nothing. Post is found by its
    // name alone, although it lies below Base.
    AddAsset("Signpost", R"({"parameters": {"label": "Stop"}, "layer": 5,
        "components": {"Sign": {"label": "$label", "post": "Post", "paint": {"coats": 2}}},
        "children": {"Base": {"children": {"Post": {"position": [0, 1, 0]}}}, "Lamp": {}}})");
    // A null removes a child that the template brings along, and "overrides" reaches an object
    // deeper in the template by its name.
    const auto street = Spawn(R"({"children": {
        "Left": {"include": "Signpost"},
        "Right": {"include": "Signpost", "with": {"label": "Go"}, "children": {"Lamp": null},
                  "overrides": {"Post": {"scale": 3}}}}})");

    const auto signs = street->GetComponentsInChildren<Sign>();
    EXPECT_EQ(signs[0]->Label, "Stop");
    EXPECT_EQ(signs[1]->Label, "Go");
    EXPECT_EQ(signs[1]->GetGameObject()->Layer(), 5);
    EXPECT_FALSE(signs[1]->GetTransform()->Find("Lamp"));
    // The reference was written inside the template, yet it has to lead to the post of the same
    // copy, not to Left's.
    EXPECT_EQ(signs[1]->Post, street->GetTransform()->Find("Right/Base/Post"));
    // The point is scaled by the overridden 3 and then raised by the post's own height of 1, which
    // makes 4.
    EXPECT_EQ(signs[1]->Post->TransformPoint(kUp), Vector3(0, 4, 0));
    // The paint written inside the template is one object for both copies, so a change made
    // through one sign shows on the other.
    EXPECT_EQ(signs[0]->Coat, signs[1]->Coat);
}

TEST_F(AssetsTest, ReleasedAssetStaysUntilNothingRefersToAnyPartOfIt) {
    AddAsset("Red", R"({"type": "Paint"})");
    AddAsset("Signpost", R"({"components": {"Sign": {"paint": "@Red", "post": "."}}})");
    AssetReference reference("Signpost");
    reference.LoadAsync();
    // The load is finished by the Step that follows, so the asset is fetched only after it.
    EXPECT_EQ(reference.Handle()->Status, LoadStatus::InProgress);
    Step();
    auto sign = reference.Asset().As<GameObject>()->GetComponent<Sign>();
    // A weak pointer watches the paint without owning it, so the test itself does not keep it
    // alive.
    const std::weak_ptr<Object> paint = sign->Coat->weak_from_this();

    reference.ReleaseAsset();
    // The reference has let go, but sign is a part of the asset, and holding one part keeps the
    // whole.
    Assets::UnloadUnused();
    EXPECT_TRUE(sign);
    sign = nullptr;
    Assets::UnloadUnused();
    // Red is an asset of its own that was in use only through Signpost, so this one call has to
    // free both.
    EXPECT_TRUE(paint.expired());
}

// This is no Object: a Fields method is enough for FromJson and ToJson.
struct Wallet {
    std::int64_t Coins = 0;
    float Bonus = 0.1f;
    Finish Skin = Finish::Glossy;
    std::vector<std::string> Items;

    void Fields(FieldList& fields) {
        fields.Add("coins", Coins);
        fields.Add("bonus", Bonus);
        fields.Add("skin", Skin);
        fields.Add("items", Items);
    }
};

TEST(SavedDataTest, IsReadLenientlyAndWrittenExactlyInFieldOrder) {
    Wallet wallet;
    // The unknown key is skipped, and the missing bonus and skin keep their values. The coins are
    // the largest 64-bit integer, which a double could not hold exactly; one more is refused
    // below.
    FromJson(R"({"items": ["a\"b"], "later": 1, "coins": 9223372036854775807})", wallet);
    EXPECT_EQ(ToJson(wallet), R"({"coins":9223372036854775807,"bonus":0.1,"skin":1,"items":["a\"b"]})");
    EXPECT_THROW(FromJson(R"({"coins": 9223372036854775808})", wallet), JsonError);
    EXPECT_THROW(FromJson("", wallet), JsonError);
}

struct Pocket {
    Wallet Left;
    std::vector<Wallet> Spares;
    int Buttons = 2;
    std::string Label;

    void Fields(FieldList& fields) {
        fields.Add("left", Left);
        fields.Add("spares", Spares);
        fields.Add("buttons", Buttons);
        fields.Add("label", Label);
    }
};

TEST(SavedDataTest, AFieldThatCannotBeReadKeepsItsValueAndIsNamedWithTheFieldsAroundIt) {
    // A repeated key leaves neither of its values: buttons stays 2, not 1 or 3. Several problems
    // in one text are joined with a bar, in the order they are found.
    const std::pair<const char*, const char*> cases[] = {
        {R"("buttons":"three")", "buttons: expected a whole number"},
        {R"("buttons":2147483648)", "buttons: expected a number from -2147483648 to 2147483647"},
        {R"("buttons":2.5)", "buttons: expected a whole number"},
        {R"("buttons":1,"buttons":3)", "buttons: its key is repeated"},
        {R"("left":{"coins":1,"coins":1})", "left.coins: its key is repeated"},
        {R"("left":{"coins":true,"skin":1.5})",
         "left.coins: expected a whole number|left.skin: expected a whole number"},
        {R"("left":{"items":"a"})", "left.items: expected a list"},
        {R"("left":[])", "left: expected an object"},
    };
    for (const auto& [damage, expected] : cases) {
        SCOPED_TRACE(damage);
        Pocket pocket;
        // A value other than the default shows that an unreadable list is left as it was and not
        // emptied.
        pocket.Left.Items = {"kept"};
        const std::string before = ToJson(pocket);
        std::string unreadable;
        // The text opens with a byte order mark, which must be skipped. The label comes after the
        // damage, so reading it proves that the reader went on.
        FromJson(fmt::format("\xEF\xBB\xBF{{{},\"label\":\"read\"}}", damage), pocket,
                 [&](std::string_view field, std::string_view problem) {
                     unreadable += fmt::format("{}{}: {}", unreadable.empty() ? "" : "|", field, problem);
                 });
        EXPECT_EQ(unreadable, expected);
        EXPECT_EQ(pocket.Label, "read");
        // The label was empty when the first text was made. With it cleared, a difference could
        // only come from the damaged fields.
        pocket.Label.clear();
        EXPECT_EQ(ToJson(pocket), before);
    }

    Pocket pocket;
    // The second wallet stays in the list although its coins are unreadable: they keep the default
    // 0, and its bonus is still read.
    FromJson(R"({"spares":[{"coins":1},{"coins":"x","bonus":0.5}]})", pocket, [](auto...) {});
    EXPECT_EQ(ToJson(pocket.Spares),
              R"([{"coins":1,"bonus":0.1,"skin":1,"items":[]},{"coins":0,"bonus":0.5,"skin":1,"items":[]}])");
    // A missing brace is no matter of a single field, so it throws even though there is a handler.
    EXPECT_THROW(FromJson(R"({"label":"read")", pocket, [](auto...) {}), JsonError);
}

struct Shelf {
    std::vector<std::vector<int>> Rows;
    std::vector<Wallet> Wallets;
    std::map<std::string, int> Counts;

    void Fields(FieldList& fields) {
        fields.Add("rows", Rows);
        fields.Add("wallets", Wallets);
        fields.Add("counts", Counts);
    }
};

TEST(SavedDataTest, AnElementThatCannotBeReadIsLeftOutAndNamedWithItsPlace) {
    // Places count the elements of the text, not of the result: the 3 is dropped, so the other
    // wallet ends up first but is still named wallets[1]. A wallet with a bad field stays, whereas
    // a bad number or list is left out. A repeated map key removes its entry, first value
    // included, and the repetition is reported once even when the key comes three times.
    const struct {
        const char* Text;
        const char* Kept;
        const char* Unreadable;
    } cases[] = {
        {R"({"rows":[[1,"x",3],4,[5]]})", R"({"rows":[[1,3],[5]],"wallets":[],"counts":{}})",
         "rows[0][1]: expected a whole number|rows[1]: expected a list"},
        {R"({"wallets":[3,{"coins":"x","bonus":0.5}]})",
         R"({"rows":[],"wallets":[{"coins":0,"bonus":0.5,"skin":1,"items":[]}],"counts":{}})",
         "wallets[0]: expected an object|wallets[1].coins: expected a whole number"},
        {R"({"counts":{"a":1,"b":"x","c":3}})", R"({"rows":[],"wallets":[],"counts":{"a":1,"c":3}})",
         R"(counts["b"]: expected a whole number)"},
        {R"({"counts":{"a":1,"b":2,"a":3,"a":4}})", R"({"rows":[],"wallets":[],"counts":{"b":2}})",
         R"(counts["a"]: its key is repeated)"},
        {R"({"counts":{"a":"x","b":2,"a":3}})", R"({"rows":[],"wallets":[],"counts":{"b":2}})",
         R"(counts["a"]: expected a whole number|counts["a"]: its key is repeated)"},
    };
    for (const auto& [text, kept, expected] : cases) {
        SCOPED_TRACE(text);
        Shelf shelf;
        std::string unreadable;
        FromJson(text, shelf, [&](std::string_view field, std::string_view problem) {
            unreadable += fmt::format("{}{}: {}", unreadable.empty() ? "" : "|", field, problem);
        });
        EXPECT_EQ(unreadable, expected);
        EXPECT_EQ(ToJson(shelf), kept);
    }

    Shelf shelf;
    EXPECT_THROW(FromJson(R"({"rows":[[1,"x"]]})", shelf), JsonError) << "only saved data is read to the element";
}

} // namespace
