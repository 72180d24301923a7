/*
 * Checks publishing and subscribing on channels that are matched by name and not by object.
 * Listener records what it hears, so the tests can tell duplicate, refused and late deliveries
 * apart by the contents of its list.
 */
#include "framework/core/messaging/messages.h"
#include "support/engine_test.h"

#include <cstdint>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using testing::ElementsAre;

namespace {

struct Listener : Object {
    void OnNumber(int number) { Heard.push_back(number); }
    // Records -1, a number that no test publishes, so a delivery without a payload would show up.
    void OnNothing() { Heard.push_back(-1); }

    std::vector<int> Heard;
};

class MessagesTest : public Testing::EngineTest {
protected:
    const MessageChannel<int> m_Channel{"NUMBER"};
    Listener m_Listener;
};

TEST(StringHelper, HashesAreFixed) {
    EXPECT_EQ(static_cast<std::uint32_t>(StringHelper::GetDeterministicHashCode("")), 0x2D2816FEu);
    // The cast to unsigned lets a hash with its top bit set be compared with a plain hexadecimal
    // constant.
    EXPECT_EQ(static_cast<std::uint32_t>(StringHelper::GetDeterministicHashCode("abc")), 0xECE432AAu);
}

TEST_F(MessagesTest, ChannelsOfOneNameShareSubscribersWhoHearEachMessageOnce) {
    Listener other;
    Messages::Subscribe(m_Channel, {&m_Listener, &Listener::OnNumber});
    // Repeating a subscription adds nothing: 1 is heard once, and a single Unsubscribe ends it.
    Messages::Subscribe(m_Channel, {&m_Listener, &Listener::OnNumber});
    Messages::Subscribe(m_Channel, {&other, &Listener::OnNumber});
    Messages::Publish(MessageChannel<int>("NUMBER"), 1);

    Messages::Unsubscribe(m_Channel, {&m_Listener, &Listener::OnNumber});
    Messages::Publish(m_Channel, 2);

    EXPECT_THAT(m_Listener.Heard, ElementsAre(1));
    EXPECT_THAT(other.Heard, ElementsAre(1, 2));
}

TEST_F(MessagesTest, TheFirstSubscriptionFixesANamesPayloads) {
    const MessageChannel<> bare("NUMBER");
    // Publishing with no subscriber does not fix the payload type, so the int subscription below
    // is still accepted.
    Messages::Publish(bare);
    Messages::Subscribe(m_Channel, {&m_Listener, &Listener::OnNumber});
    // Refused without an exception, as the name now carries an int. The bare message that follows
    // reaches nobody either.
    Messages::Subscribe(bare, {&m_Listener, &Listener::OnNothing});

    Messages::Publish(bare);
    Messages::Publish(m_Channel, 7);
    EXPECT_THAT(m_Listener.Heard, ElementsAre(7));
}

TEST_F(MessagesTest, ChangesDuringADeliveryHoldFromTheNext) {
    Listener late;
    // Runs first in the delivery of 1, yet the listener it removes still hears 1 and the one it
    // adds does not. It runs again for 2, where subscribing "late" a second time has no effect.
    Messages::Subscribe(m_Channel, [&](int) {
        Messages::Unsubscribe(m_Channel, {&m_Listener, &Listener::OnNumber});
        Messages::Subscribe(m_Channel, {&late, &Listener::OnNumber});
    });
    Messages::Subscribe(m_Channel, {&m_Listener, &Listener::OnNumber});

    Messages::Publish(m_Channel, 1);
    Messages::Publish(m_Channel, 2);
    EXPECT_THAT(m_Listener.Heard, ElementsAre(1));
    EXPECT_THAT(late.Heard, ElementsAre(2));
}

} // namespace
