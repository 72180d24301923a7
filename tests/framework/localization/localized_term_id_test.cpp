#include "framework/localization/localized_term_id.h"
#include "support/engine_test.h"

using Orvalis::Framework::Localization::LocalizedTermId;

namespace {

using LocalizedTerms = Testing::EngineTest;

TEST_F(LocalizedTerms, FormatTheirTextAndSurviveABadOne) {
    AddAsset("Texts/Terms", R"({"type": "TermTable", "languages": [
        {"name": "English", "terms": {"Good": "Slap {0}", "Bad": "Slap {1}"}}]})");

    EXPECT_EQ(LocalizedTermId("Good").GetTranslationFormatted(5), "Slap 5");
    EXPECT_EQ(LocalizedTermId().GetTranslationFormatted(5), "");
    EXPECT_EQ(LocalizedTermId("Bad").GetTranslationFormatted(5), "Slap {1}");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Wrong Term format for term ID: Bad"));
}

} // namespace
