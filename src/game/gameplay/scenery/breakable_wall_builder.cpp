/*
 * Fills a rectangle of columns and rows with copies of two brick templates, parented to a holder
 * that OnEnable first shifts to centre the wall. The flag for a short first brick flips from row
 * to row, which staggers the joints. LayRow counts columns to choose the bricks and tracks metres
 * to place them.
 */
#include "game/gameplay/scenery/breakable_wall_builder.h"

#include "engine/scene/instantiate.h"
#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"

#include <algorithm>

using namespace Engine;

namespace Gameplay {

namespace {
constexpr float kColumnWidth = 1.5f;
constexpr float kRowHeight = 1.5f;
constexpr float kSizeUnit = 0.5f;
} // namespace

void BreakableWallBuilder::Brick::Fields(FieldList& fields) {
    fields.Add("m_Brick", m_Brick);
    fields.Add("m_Size", m_Size);
}

void BreakableWallBuilder::Fields(FieldList& fields) {
    fields.Add("m_LongBrick", m_LongBrick);
    fields.Add("m_ShortBrick", m_ShortBrick);
    fields.Add("m_WallHolder", m_WallHolder);
    fields.Add("m_Width", m_Width);
    fields.Add("m_Height", m_Height);
    fields.Add("m_StartWithShort", m_StartWithShort);
}

void BreakableWallBuilder::OnAfterDeserialize() {
    RequireWithin("m_Width", m_Width, 0, kMostColumns);
    RequireWithin("m_Height", m_Height, 0, kMostRows);
}

int BreakableWallBuilder::MostBricks() const {
    // A negative size counts as none, just as the loops then lay nothing.
    return std::max(m_Width, 0) * std::max(m_Height, 0);
}

void BreakableWallBuilder::GenerateWall() {
    bool startShort = m_StartWithShort;
    for (int row = 0; row < m_Height; ++row) {
        LayRow(row, startShort);
        startShort = !startShort;
    }
}

void BreakableWallBuilder::ClearWall() {
    for (const Ref<Transform>& brick : m_WallHolder->Children())
        DestroyImmediate(brick->GetGameObject());
}

void BreakableWallBuilder::OnEnable() {
    // Bricks run to the right from the holder's origin, so half the width is taken off: 6 columns
    // give x = -4.5.
    m_WallHolder->SetLocalPosition({m_Width * -kColumnWidth / 2, 0, 0});
    GenerateWall();
}

void BreakableWallBuilder::LayRow(int row, bool startShort) {
    Vector3 position(0, kRowHeight * row, 0);
    for (int column = 0; column < m_Width;) {
        // A long brick needs two free columns, so a short one also fills a single column left at
        // the end: a width of 6 with a short start is laid as 1, 2, 2, 1.
        const bool isShort = (column == 0 && startShort) || column + 2 > m_Width;
        const Brick& kind = isShort ? m_ShortBrick : m_LongBrick;
        const Ref<Transform> brick = Instantiate(kind.m_Brick, m_WallHolder);
        brick->SetLocalPosition(position);
        brick->GetGameObject()->SetActive(true);
        // The position follows the template's size but the count below takes a fixed 1 or 2, so
        // only sizes of 3 and 6 match columns of 1.5 m.
        position.x += kind.m_Size * kSizeUnit;
        column += isShort ? 1 : 2;
    }
}

} // namespace Gameplay
