#include "engine/core/globals.h"
#include "game/data/sign_in/facebook_service.h"
#include "game/data/sign_in/social_sign_in_service.h"
#include "outside/sign_in/local_sign_in.h"
#include "support/engine_test.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Outside;
using namespace Quenwick::User;
using testing::ElementsAre;

namespace {

class SignIn : public Testing::EngineTest {
protected:
    SignIn() { Install<ISocialNetwork>(m_Network); }

    // The user ID is appended after a failure as well, so an exact "first failed" also proves that
    // no ID was handed out.
    ISignInService::LoginCallback Note(std::string attempt) {
        return [this, attempt](const Ref<ISignInService>&, bool success, const std::string& userId) {
            m_Answers.push_back(attempt + (success ? " is " : " failed") + userId);
        };
    }

    std::shared_ptr<LocalSocialNetwork> m_Network = std::make_shared<LocalSocialNetwork>();
    std::vector<std::string> m_Answers;
};

TEST_F(SignIn, TheSocialProviderFailsAtOnceUntilAPlatformIsActive) {
    const auto provider = std::make_shared<SocialSignInService>();
    provider->Login(Note("first"));
    // Checked without a step in between: with no active platform the answer comes within the call.
    EXPECT_THAT(m_Answers, ElementsAre("first failed"));

    // The pointer ends with this statement, so the active platform does not rest on the test
    // holding it.
    std::make_shared<LocalGameServices>()->Activate();
    // A login without a callback is allowed and leaves no note.
    provider->Login(nullptr);
    provider->Login(Note("second"));
    Step(3);
    EXPECT_THAT(m_Answers, ElementsAre("first failed", "second is local-player"));
}

TEST_F(SignIn, TheNetworkHearsOfTheLaunchOnlyOnceItIsReady) {
    const auto provider = std::make_shared<FacebookService>();
    // The count runs on through the rounds. The first fails and reports nothing. In the third the
    // network is still ready from the second, so the launch is reported although it is set to
    // fail.
    for (const auto& [failing, activations] : {std::pair(true, 0), {false, 1}, {true, 2}}) {
        m_Network->SetFailing(failing);
        provider->Initialize(nullptr);
        Step(3);
        EXPECT_EQ(m_Network->ActivationCount(), activations);
    }
}

TEST_F(SignIn, EachNetworkLoginReportsOnceAndMayBeRetriedFromItsCallback) {
    const auto provider = std::make_shared<FacebookService>();
    provider->Initialize(nullptr);
    Step(3);

    m_Network->SetFailing(true);
    provider->Login(Note("first"));
    Step(3);
    // Starts a login while the failed one is still reporting, so the provider must already be done
    // with the first by then.
    provider->Login([this](const Ref<ISignInService>& failed, bool, const std::string&) {
        m_Network->SetFailing(false);
        failed->Login(Note("retry"));
    });
    // Long enough for two logins, one after the other.
    Step(6);
    EXPECT_THAT(m_Answers, ElementsAre("first failed", "retry is local-member"));
    EXPECT_THAT(m_Network->Permissions(), ElementsAre("public_profile"));
}

} // namespace
