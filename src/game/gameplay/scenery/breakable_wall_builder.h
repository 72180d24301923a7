#pragma once

#include "engine/scene/component.h"

namespace Gameplay {

/// Lays a wall of loose bricks in a running bond, each time it becomes active.
class BreakableWallBuilder final : public Engine::Component {
public:
    struct Brick {
        void Fields(Engine::FieldList& fields);

        /// A template whose origin is the brick's lower left edge.
        Engine::Ref<Engine::Transform> m_Brick;
        /// Its width in half metres.
        int m_Size = 0;
    };

    /// The most columns and rows of one wall: some seven times the shipped wall of 6 by 6.
    static constexpr int kMostColumns = 40;
    static constexpr int kMostRows = 40;

    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;

    /// The most bricks that one wall lays: one for each column of each row.
    int MostBricks() const;
    void GenerateWall();
    void ClearWall();

private:
    void OnEnable() override;
    void LayRow(int row, bool startShort);

    /// A long brick fills two columns, a short one fills one.
    Brick m_LongBrick;
    Brick m_ShortBrick;
    Engine::Ref<Engine::Transform> m_WallHolder;
    /// In columns and rows.
    int m_Width = 0;
    int m_Height = 0;
    bool m_StartWithShort = false;
};

} // namespace Gameplay
