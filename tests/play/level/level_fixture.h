/*
 * Brings the game to its main menu, holds on to the objects that the level tests work with and
 * replaces the generated level with one described in JSON. Build writes the settings of the bonus
 * level and the main level in place and then runs the level setup to its end, so references to
 * placed objects should be fetched after it. SetUp has to come before the other helpers, because
 * they work through the members it fills.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "game/gameplay/enemies/enemy_controller.h"
#include "game/gameplay/level/level_director.h"
#include "game/gameplay/level/level_generator.h"
#include "game/gameplay/player/player_controller.h"
#include "game/gameplay/run/gameplay_director.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <string>

namespace Testing {

/// The whole game at its main menu, with levels of the test's own making.
class LevelTest : public PlayTest {
protected:
    void SetUp() override {
        Play("wait:MainMenuScreen");
        m_Director = Game().Service<Gameplay::GameplayDirector>();
        m_Level = Game().Service<Gameplay::LevelDirector>();
        m_Player = Game().Service<Gameplay::PlayerController>();
        m_Generator = Engine::Scenes::FindComponent<Gameplay::LevelGenerator>();
        // The first level must be complete before a test touches it or asks for another.
        WaitFor(Gameplay::GameplayState::Ready);
    }

    // The state is compared while the game runs, so one that is entered and left between two
    // checks is missed.
    void WaitFor(Gameplay::GameplayState state) {
        Game().RunUntil([&] { return m_Director->GetGameplayState() == state; }, Engine::EnumName(state), 60);
    }

    void WaitFor(const Engine::Ref<Gameplay::EnemyController>& enemy, Gameplay::EnemyState state) {
        Game().RunUntil([&] { return enemy->State() == state; }, Engine::EnumName(state), 10);
    }

    void Await(const Engine::Task<>& task) {
        Game().RunUntil([&] { return task.IsDone(); }, "a task");
        // Result rethrows what the task failed with, which lets tests expect exceptions from
        // Await.
        task.Result();
    }

    /// Builds the level anew, with an empty bonus stage, from default level settings and the given JSON members.
    void Build(const std::string& members) {
        // Both settings are written before the setup starts, since the setup builds from them.
        Rewrite(m_Director->BonusLevelSettingsID(), "");
        Rewrite(m_Director->LevelSettingsID(), members);
        Await(m_Director->SetupLevel());
    }

    /// Builds a level whose enemies and objects, of one kind, all stand far aside for the test to put in place.
    void BuildStock(const std::string& objectId = "Object-Roller--------A") {
        // The doubled braces are the escape of fmt and come out as single ones.
        Build(fmt::format(R"("Enemies": [{{"EnemyID": "Enemy-Bruiser--------A"}}], "EnemySectionChance": 0.5,
                             "GameplayObjects": [{{"m_Weight": 1, "GameObjectID": "{}"}}])",
                          objectId));
        for (const auto& object : m_Generator->GameplayObjects()) {
            // The final enemy is listed among the gameplay objects too, but it keeps its place.
            if (object != m_Generator->FinalGuy())
                object->GetTransform()->SetPosition({100, 0, 0});
        }
    }

    /// Places are measured from where the player stands.
    Engine::Ref<Gameplay::EnemyController> PlaceEnemy(int index, float x, float z) {
        // An index beyond the generated enemies throws instead of handing out a bad reference.
        const auto enemy = m_Generator->Enemies().at(index);
        enemy->SetPosition(m_Player->GetPosition() + Engine::Vector3(x, 0, z));
        return enemy;
    }

    void PlaceObject(float x, float z) {
        // The front entry is a plain object only if the level was built with some. Otherwise it
        // can be the final enemy.
        m_Generator->GameplayObjects().front()->GetTransform()->SetPosition(m_Player->GetPosition() +
                                                                            Engine::Vector3(x, 0, z));
    }

    Engine::Ref<Gameplay::GameplayDirector> m_Director;
    Engine::Ref<Gameplay::LevelDirector> m_Level;
    Engine::Ref<Gameplay::PlayerController> m_Player;
    Engine::Ref<Gameplay::LevelGenerator> m_Generator;

private:
    static void Rewrite(const Settings::LevelSettingsID& id, const std::string& members) {
        const auto fields = Engine::FieldList::Of(*id.GetSettings());
        // The first read resets these members, so nothing from an earlier Build carries over. The
        // second read then lays the given members on top: after "EnemySectionChance": 0.5 the
        // chance is 0.5 instead of 0.6, and an empty string leaves the defaults as they are.
        fields.Read(Engine::Json::Parse(R"({"EnemySectionChance": 0.6, "DoubleLineChance": 0.6,
            "NoEnemySpawnSafezone": [0, 0], "SpaceSegmentLengthFromTo": [2, 5], "EnemyLineCountFromTo": [1, 8],
            "EnemySpacingFromTo": [2, 3], "Enemies": [], "GameplayObjects": []})"),
                    Engine::Assets::Context());
        fields.Read(Engine::Json::Parse("{" + members + "}"), Engine::Assets::Context());
    }
};

} // namespace Testing
