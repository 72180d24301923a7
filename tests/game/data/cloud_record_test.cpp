#include "engine/core/globals.h"
#include "framework/core/dependencies/dependency_locator.h"
#include "game/data/cloud/firebase_database_service.h"
#include "game/data/cloud/firebase_utils.h"
#include "game/data/cloud/json_builder.h"
#include "game/game_types.h"
#include "outside/cloud/local_cloud.h"
#include "support/engine_test.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

using namespace Engine;
using namespace Framework::Core;
using namespace Outside;
using namespace Quenwick::User;

namespace {

/// The game's clock, which may stand apart from the device's.
class OffsetClock final : public Object, public ITimeService {
public:
    DateTime Now() const override { return DateTime::Now() + Offset; }
    DateTime UtcNow() const override { return DateTime::UtcNow() + Offset; }
    // Leaves the offset out: a shifted calendar does not change how much time has passed.
    float Time() const override { return static_cast<float>(Engine::Time::Now()); }

    TimeSpan Offset;
};

class CloudRecord : public Testing::EngineTest {
protected:
    CloudRecord() {
        Orvalis::Game::RegisterGameTypes();
        Install<ICloudAuth>(m_Auth);
        Install<ICloudDatabase>(m_Database);
        m_Locator->Register(m_Clock);
        m_Service->Initialize(std::make_shared<LocatorContext>(m_Locator));
        EXPECT_TRUE(Await(m_Service->InitAsync("player", std::nullopt)));
    }

    // Hands back the task without waiting, so that a test can have two writes under way at once.
    Task<> Write(bool force, std::string data = "save") {
        return m_Service->WriteToServerAsync(force, std::move(data), SignInServiceType::None, "", false);
    }
    // The raw record text, or an empty one if there is no record.
    std::string Stored() { return Await(m_Database->Read(m_Service->DataId())).value_or(""); }
    // Read from the stored record, unlike DataCounter, which also counts saves that were not sent.
    std::int64_t ServerCounter() { return Await(m_Service->LoadDataCounterAsync(m_Service->DataId())); }

    std::shared_ptr<OffsetClock> m_Clock = std::make_shared<OffsetClock>();
    std::shared_ptr<LocalCloudAuth> m_Auth = std::make_shared<LocalCloudAuth>();
    std::shared_ptr<LocalCloudDatabase> m_Database = std::make_shared<LocalCloudDatabase>(Folder() / "database.json");
    std::shared_ptr<DependencyLocator> m_Locator = std::make_shared<DependencyLocator>();
    std::shared_ptr<FirebaseDatabaseService> m_Service = std::make_shared<FirebaseDatabaseService>();
};

TEST(CloudText, TheKeyAndTheBuilderGiveTheirKnownTexts) {
    EXPECT_EQ(FirebaseUtils::GetMd5("ab", "salt"), "6dc9237e5c5aabaf248d847aead81b28"); // of "tlasabbasalt"
    // Turned round by characters, not bytes; reversing the bytes of UTF-8 would tear these letters
    // apart.
    EXPECT_EQ(FirebaseUtils::Reverse("až€"), "€ža");
    EXPECT_EQ(JsonBuilder().AddString("id", "").GetString(), "{}");
    // A field without a value is left out together with its comma, even when it is the first.
    EXPECT_EQ(JsonBuilder().AddString("a", "").AddNumber("c", 5).AddString("id", "x").GetString(),
              R"({"c":5,"id":"x"})");
}

// Whole texts are compared, so a changed order or an added empty field fails. The save text is
// stored as Base64: "save" becomes c2F2ZQ==.
TEST_F(CloudRecord, HasItsKeysInOrderAndOnlyThoseWithAValue) {
    const std::string id = m_Service->DataId();
    EXPECT_EQ(id, "f7567ffb20643f7ebcd586a2fd135b19") << "under another salt, no existing record is found";

    Await(Write(true));
    EXPECT_EQ(Stored(), R"({"c":1,"id":")" + id + R"(","d":"c2F2ZQ==","t":1741618800,"p":0,"v":2})");
    Await(m_Service->WriteToServerAsync(true, "save", SignInServiceType::Social, "dev", true));
    EXPECT_EQ(Stored(), R"({"c":2,"id":")" + id + R"(","vid":"dev","d":"c2F2ZQ==","t":1741618800,"p":1,"sn":3,"v":2})");
    // Clearing does not delete the record but replaces it by a short one that says so.
    Await(m_Service->Clear());
    EXPECT_EQ(Stored(), R"({"id":")" + id + R"(","clr":"1"})");
}

TEST_F(CloudRecord, ReadsBackWhatWasWrittenWhateverTheTextsHold) {
    // The quotes, the backslash and the piece that looks like another field would end the string
    // early if it were written unescaped, and the reader would then find a field that was never
    // set.
    const std::string deviceId = R"(x","f":true,"a":"\)";
    Await(m_Service->WriteToServerAsync(true, "Žofie\n€", SignInServiceType::Social, deviceId, true));

    const FirebaseUserData record = Await(m_Service->LoadProfileAsync(m_Service->DataId())).value();
    EXPECT_EQ(record.Data(), "Žofie\n€");
    EXPECT_EQ(record.vid, deviceId);
    EXPECT_FALSE(record.f);
    EXPECT_TRUE(record.p);
    EXPECT_TRUE(record.sn);
}

TEST_F(CloudRecord, EverySaveCountsButOnlyOneInTwoMinutesIsSentUnlessForced) {
    // An empty save is not counted, even when forced.
    Await(Write(true, ""));
    EXPECT_EQ(m_Service->DataCounter(), 0);

    // Nothing was sent before, so this one goes at once. The next, 119 seconds later, is counted
    // but held back.
    Await(Write(false));
    RunFor(119);
    Await(Write(false));
    EXPECT_EQ(m_Service->DataCounter(), 2);
    EXPECT_EQ(ServerCounter(), 1);

    // 119 and 2 seconds make 121, just past the pause. The record now carries 3, since the save
    // held back was counted too.
    RunFor(2);
    Await(Write(false));
    EXPECT_EQ(ServerCounter(), 3);
    Await(Write(true));
    EXPECT_EQ(ServerCounter(), 4);
}

TEST_F(CloudRecord, ThePauseBetweenWritesHoldsWhereverTheGameClockStands) {
    for (const TimeSpan offset : {TimeSpan::FromDays(1), TimeSpan::FromDays(-1)}) {
        SCOPED_TRACE(offset.ToString());
        m_Clock->Offset = offset;
        // Lets the pause after the previous round's last write run out, so that each round starts
        // with a write that is sent.
        RunFor(121);
        const std::int64_t sent = ServerCounter();
        Await(Write(false));
        RunFor(30);
        Await(Write(false));
        EXPECT_EQ(ServerCounter(), sent + 1);

        // 30 and 91 seconds make 121 since the write that was sent. The one held back did not
        // restart the pause, and the counter jumps by two.
        RunFor(91);
        Await(Write(false));
        EXPECT_EQ(ServerCounter(), sent + 3);
    }
}

TEST_F(CloudRecord, ALateWriteDoesNotReplaceANewerOne) {
    m_Database->SetStalled(true);
    const Task<> older = Write(true);
    const Task<> newer = Write(true);
    // Lets the newer write through first; the older one arrives only after the stall is lifted and
    // must leave the record alone.
    m_Database->Release(1);
    Await(newer);
    m_Database->SetStalled(false);
    Await(older);
    EXPECT_EQ(ServerCounter(), 2);
}

TEST_F(CloudRecord, AFailedSignInIsReportedAndNothingIsWrittenAfterIt) {
    // The fixture has already signed in once, so the failed attempt also has to end the earlier
    // permission to write.
    m_Auth->SetFailing(true);
    EXPECT_FALSE(Await(m_Service->InitAsync("player", std::nullopt)));
    Await(Write(true));
    Await(m_Service->Clear());
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(m_Service->DataCounter(), 0);
}

} // namespace
