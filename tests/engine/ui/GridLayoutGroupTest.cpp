/*
 * Lays out five visible children in a grid and compares each child's centre and size with the cell
 * it should occupy. Each case sets a start corner, fill axis, constraint and alignment, and lists
 * the expected cells in layout order. Cells are 100 wide with gaps of 10, so neighbouring cells
 * are 110 apart. One hidden child and one moved to the end check that the grid skips inactive
 * children and follows sibling order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::GameObject;
using engine::GridLayoutGroup;
using engine::Vector2;
using engine::Vector2Int;
using twofold::test::UiTestScene;

TEST(GridLayoutGroup, PlacesActiveChildrenByCornerAxisAndConstraint) {
    using G = GridLayoutGroup;
    struct Case {
        const char* name;
        G::Corner corner;
        G::Axis axis;
        G::Constraint constraint;
        int count;
        G::Alignment alignment;
        Vector2 start;                  // top-left of the cell block inside the 400 x 300 rect
        std::vector<Vector2Int> cells;  // (column, row) of the five children, row 0 on top
    };
    // Flexible cases fit as many cells as the 400 x 300 panel holds: three across take 320, two
    // down take 210. The count of 2 plays no part there. With a fixed count the block may outgrow
    // the panel: five columns take 540.
    const Case cases[] = {
        {"rows from the top left",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         2,
         G::Alignment::UpperLeft,
         {0, 0},
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
        {"rows from the top right",
         G::Corner::UpperRight,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         2,
         G::Alignment::UpperLeft,
         {0, 0},
         {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
        {"columns from the bottom left",
         G::Corner::LowerLeft,
         G::Axis::Vertical,
         G::Constraint::Flexible,
         2,
         G::Alignment::UpperLeft,
         {0, 0},
         {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}}},
        {"two fixed columns",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedColumnCount,
         2,
         G::Alignment::UpperLeft,
         {0, 0},
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"one fixed row",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::FixedRowCount,
         1,
         G::Alignment::UpperLeft,
         {0, 0},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        // The 320 x 210 block is centred: (400 - 320) / 2 and (300 - 210) / 2.
        {"centred block",
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         G::Constraint::Flexible,
         2,
         G::Alignment::MiddleCenter,
         {40, 45},
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        UiTestScene s;
        GameObject* panel = s.Box("Panel", nullptr, {0, 0}, {400, 300});
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetSpacing({10, 10});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetChildAlignment(c.alignment);
        std::vector<GameObject*> children;
        for (int i = 0; i < 6; ++i)
            children.push_back(s.Box("Cell", panel, {0, 0}, {10, 10}));
        children[2]->GetTransform()->SetSiblingIndex(5);  // laid out last
        children[5]->SetActive(false);
        // Brings the list into layout order: the hidden child 5 is dropped and child 2 goes to the
        // end, leaving 0, 1, 3, 4, 2.
        children.erase(children.begin() + 5);
        children.push_back(children[2]);
        children.erase(children.begin() + 2);
        s.t.RunFrames(1);
        for (size_t i = 0; i < children.size(); ++i) {
            // Centres relative to the panel's centre.
            const Vector2 centre{-200 + c.start.x + 110.0f * c.cells[i].x + 50,
                                 150 - c.start.y - 110.0f * c.cells[i].y - 50};
            const Vector2 got = children[i]->GetTransform()->GetLocalPosition().XY();
            EXPECT_TRUE(Vector2::Approximately(got, centre, 1e-3f))
                << c.name << " child " << i << ": " << got.x << ", " << got.y;
            // The children start at 10 x 10, so this size can only come from the grid.
            EXPECT_EQ(children[i]->GetRectTransform()->GetSize(), Vector2(100, 100));
        }
    }
}
