/*
 * Plays a run by holding the pointer down and dragging it towards whichever lane of the road
 * scores best. SteerToTheEnd creates a Pilot, which presses at once, calls Steer with each check
 * for the end, and finally lets go. Steer measures how fast hazards move sideways, then BestLane
 * predicts the player's path to each lane and weighs the enemies on it against the hazards. The
 * plan is made afresh each time; only the chosen lane and the hazards' last positions carry over.
 */
#include "playtest/pilot.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/display.h"
#include "engine/scene/scene.h"
#include "game/gameplay/enemies/enemy_controller.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/objects/button_trap_animator.h"
#include "game/gameplay/objects/trap.h"
#include "game/gameplay/player/input_driver.h"
#include "game/gameplay/player/player_controller.h"
#include "playtest/driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Gameplay;

namespace Playtest {

namespace {

// What the pilot assumes about the player.
constexpr float kSteeringGain = 8;
constexpr float kSlapReach = 1.15f;
constexpr float kClearance = 0.8f;
constexpr float kLeapClearance = 1.6f;

// How it plans: it tries lanes across the road, each for this far ahead.
constexpr int kLanes = 25;
constexpr int kPathSteps = 36;
constexpr float kTimeStep = 0.03f;
// 36 steps of 0.03 give 1.08 seconds; enemies and hazards further off are ignored.
constexpr float kForesight = kPathSteps * kTimeStep;
// Even a grazed hazard counts 0.2 * 40 = 8 times its urgency, while a perfectly placed enemy
// counts about once, so no single enemy is worth a trap at the same distance.
constexpr float kHazardCost = 40;
constexpr float kLeapCost = 15;
// Per metre of change, so small that it only settles near ties and keeps the player from wavering
// between lanes of equal worth.
constexpr float kLaneChangeCost = 0.04f;

/// The player's x after each time step.
using Path = std::array<float, kPathSteps>;

/// A trigger that kills, or that sets off a blast.
struct Hazard {
    Ref<Collider> Zone;
    Vector3 Position;
    float SideSpeed = 0;
};

/// Each frame it picks the best lane, and drags the pointer so that the player heads there.
class Pilot {
public:
    // Members are initialised in the order of their declaration, so m_HalfWidth has to stay
    // declared before m_PixelsPerMetre. The player, the level and the input driver must exist
    // already, as none of them is checked.
    Pilot(const Driver& driver, Steering steering)
        : m_Player(driver.Service<PlayerController>()),
          m_Level(driver.Service<LevelDirector>()),
          m_FrameTime(static_cast<float>(driver.FrameTime())),
          m_Sign(steering == Steering::Well ? 1 : -1),
          m_HalfWidth(m_Level->GetLevelDimensions().RoadPlayerHalfWidth()),
          m_PixelsPerMetre(Display::Size().x / 2 / driver.Service<InputDriver>()->InputSensitivity() / m_HalfWidth),
          m_Lane(m_Player->GetPosition().x) {
        for (const Ref<Collider>& zone : Scenes::FindComponents<Collider>()) {
            if (zone->IsTrigger() && (zone->GetComponentInParent<Trap>() || zone->GetComponent<ButtonTrapAnimator>()))
                m_Hazards.push_back({zone, CentreOf(*zone)});
        }
        // m_Lane starts at the player's x, so the press itself asks for no change of lane.
        Input::Inject(PointerButtonEvent{Pointer(), true});
    }

    void Steer() {
        for (Hazard& hazard : m_Hazards) {
            // Stores the new centre and returns the old one. Dividing by the time of one frame
            // holds only if exactly one frame passes between calls.
            const Vector3 before = std::exchange(hazard.Position, CentreOf(*hazard.Zone));
            hazard.SideSpeed = (hazard.Position.x - before.x) / m_FrameTime;
        }
        m_Lane = BestLane();
        Input::Inject(PointerMoveEvent{Pointer()});
    }

    void LetGo() const { Input::Inject(PointerButtonEvent{Pointer(), false}); }

private:
    static Vector3 CentreOf(const Collider& zone) { return zone.GetTransform()->TransformPoint(zone.Center()); }

    // The middle of the screen stands for x = 0. At 180 pixels a metre on a screen 1080 wide, lane
    // 1 lies at 540 + 180 = 720.
    Vector2 Pointer() const { return Display::Size() / 2.0f + Vector2(m_Lane * m_PixelsPerMetre, 0); }

    float BestLane() const {
        float bestLane = m_Lane;
        float bestScore = Score(m_Lane);
        for (int i = 0; i < kLanes; ++i) {
            const float lane = Lerp(-m_HalfWidth, m_HalfWidth, static_cast<float>(i) / (kLanes - 1));
            // The cost of changing lies outside Score, so it holds back the bad pilot too instead
            // of being turned round by the sign. The strict comparison keeps the present lane on a
            // tie, as when nothing is ahead.
            if (const float score = Score(lane) - kLaneChangeCost * std::abs(lane - m_Lane); score > bestScore) {
                bestScore = score;
                bestLane = lane;
            }
        }
        return bestLane;
    }

    float Score(float lane) const {
        const Path path = Predict(lane);
        return m_Sign * (CrowdValue(path) - kHazardCost * Danger(path));
    }

    // Moves the player along as the speed eases towards one proportional to the distance left.
    // Each entry is the x after its step, so path[0] is already 0.03 seconds ahead.
    Path Predict(float lane) const {
        Path path;
        float x = m_Player->GetPosition().x;
        float speed = m_Player->MoveVector.x;
        for (float& step : path) {
            step = x += speed * kTimeStep;
            speed = Lerp(speed, (lane - x) * kSteeringGain, m_Player->Acceleration * kTimeStep);
        }
        return path;
    }

    /// What is near counts most, since there is still time to deal with the rest.
    static float Urgency(float time) { return 1 / (time + 0.25f); }

    float CrowdValue(const Path& path) const {
        float value = 0;
        for (const Ref<BaseCharacterController>& character : m_Level->AllCharacters()) {
            const Vector3 place = character->GetPosition();
            // Seconds until the player draws level, negative once the enemy is behind. The minimum
            // speed of 1 avoids dividing by zero when the player stands still.
            const float time = (place.z - m_Player->GetPosition().z) / std::max(1.0f, m_Player->ForwardSpeed);
            const auto enemy = std::abs(time) < kForesight ? character.As<EnemyController>() : nullptr;
            if (!enemy)
                continue;

            const EnemyState state = enemy->State();
            if (time > 0 && (state == EnemyState::Idle || state == EnemyState::Provoking)) {
                // An enemy 0.5 seconds ahead is compared with path[16]. The remainder keeps the
                // index inside the array should the division round up to 36.
                const float miss = std::abs(path[static_cast<int>(time / kTimeStep) % kPathSteps] - place.x);
                value += Urgency(time) * InverseLerp(kSlapReach + 0.4f, kSlapReach - 0.3f, miss);
            } else if (time < 0 && (state == EnemyState::JumpWarmup || state == EnemyState::JumpAttack)) {
                // An enemy behind that leaps is expected to come down up to 3 * 1.6 = 4.8 to the
                // side of its place. Ending the path on that line costs the full 15, falling to
                // nothing 2.4 away.
                const float line = place.x + Normalized(enemy->MoveIntention).x * 3 * kLeapClearance;
                value -= kLeapCost * InverseLerp(1.5f * kLeapClearance, 0, std::abs(path.back() - line));
            }
        }
        return value;
    }

    float Danger(const Path& path) const {
        float danger = 0;
        for (const Hazard& hazard : m_Hazards) {
            const ColliderShape shape = hazard.Zone->Shape();
            const Vector3 reach = shape.HalfExtents + shape.Radius + kClearance;
            const float ahead = hazard.Position.z - m_Player->GetPosition().z;
            if (ahead < -reach.z || ahead > m_Player->ForwardSpeed * kForesight + reach.z)
                continue;

            // A hazard counts once, by its worst moment, so a long one is not charged for every
            // step spent beside it. With a reach of 1.5, passing 1.2 aside after 0.75 seconds
            // gives 1 * (0.2 + 0.3) = 0.5.
            float worst = 0;
            for (int step = 0; step < kPathSteps; ++step) {
                const float time = static_cast<float>(step + 1) * kTimeStep;
                const float aside = std::abs(hazard.Position.x + hazard.SideSpeed * time - path[step]);
                if (std::abs(ahead - m_Player->ForwardSpeed * time) < reach.z && aside < reach.x)
                    worst = std::max(worst, Urgency(time) * (0.2f + std::min(1.0f, reach.x - aside)));
            }
            danger += worst;
        }
        return danger;
    }

    Ref<PlayerController> m_Player;
    Ref<LevelDirector> m_Level;
    std::vector<Hazard> m_Hazards;
    float m_FrameTime;
    float m_Sign;
    float m_HalfWidth;
    float m_PixelsPerMetre;
    float m_Lane;
};

} // namespace

void SteerToTheEnd(Driver& driver, Steering steering) {
    std::optional<Pilot> pilot;
    if (steering != Steering::Idle) {
        driver.RunUntil([&] { return driver.IsInputFree(); }, "free input");
        pilot.emplace(driver, steering);
        // Lets one frame pass between the hazard positions taken by the constructor and the first
        // Steer, which derives their speed from the difference.
        driver.Step();
    }

    const auto isOver = [&] {
        if (pilot)
            pilot->Steer();
        const std::string screen = driver.TopScreenName();
        return screen == "DeathScreen" || screen == "WinScreen";
    };
    driver.RunUntil(isOver, "the end of the run", kLongestRun);
    if (pilot)
        pilot->LetGo();
    // Gives the game a frame in which to see the release.
    driver.Step();
}

} // namespace Playtest
