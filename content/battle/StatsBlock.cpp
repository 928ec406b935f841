// SPDX-License-Identifier: MIT
#include "content/battle/StatsBlock.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/RunStatsView.h"

namespace content {

using namespace content::ui;
using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Text;

// Lays the stats grid out from one table: each row pairs a node name and a text key with the
// RunStatsView member that is to hold its value text. The view sits on the well itself, and the
// loop builds one cell per row and stores the new text through that member pointer. The table's
// order is the reading order on screen, and its length has to match the loop's fixed count.
GameObject& RunStatsBlock(engine::Transform& panel, Vector2 pos, Vector2 size) {
  engine::Image& well = SlicedPicture("Stats", panel, "Art/UI/Kit/panel_dark", kCenter, pos, size);
  well.color = Color::Hex(0xffffff, 0.22f);
  auto& view = well.gameObject().AddComponent<game::RunStatsView>();
  struct Cell {
    const char* name;
    const char* row;
    Ref<Text> game::RunStatsView::*field;
  };
  const Cell cells[] = {
      {"Kills", "Stats_Kills", &game::RunStatsView::kills},
      {"Time", "Stats_Time", &game::RunStatsView::time},
      {"Damage", "Stats_Damage", &game::RunStatsView::damage},
      {"Cards", "Stats_Cards", &game::RunStatsView::cards},
      {"HeartsLost", "Stats_HeartsLost", &game::RunStatsView::heartsLost},
      {"BestStreak", "Stats_BestStreak", &game::RunStatsView::bestStreak},
  };
  const float cellW = size.x / 3, cellH = size.y / 2;
  for (int i = 0; i < 6; ++i) {
    const Cell& c = cells[i];
    // The column is i % 3, and the first three cells take the upper row. At 840 x 180 a cell is
    // 280 x 90, so i = 4 lands at x 0, y -45.
    const float x = (i % 3 - 1) * cellW, y = (i < 3 ? 0.5f : -0.5f) * cellH;
    GameObject& cell = Node(c.name, well.transform(), kCenter, {x, y}, {cellW - 12, cellH - 8});
    Label("Name", cell.transform, Tr(c.row), kTop, {0, -6}, {cellW - 20, cellH * 0.38f},
          TextStyle::Fixed(26, Color::Hex(0x5a4632)));
    Text& value = Label("Value", cell.transform, "-", kBottom, {0, 4}, {cellW - 20, cellH * 0.48f},
                        TextStyle::Fixed(38));
    value.bold = true;
    view.*(c.field) = Ref<Text>(value);
  }
  return well.gameObject();
}

}  // namespace content
