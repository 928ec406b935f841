#include "engine/app/MenuKeys.h"

#include "engine/app/Input.h"
#include "engine/ui/FocusNavigator.h"

namespace engine::MenuKeys {

void Feed() {
  using D = FocusNavigator::Direction;
  const struct {
    KeyCode key;
    D direction;
  } moves[] = {{KeyCode::UpArrow, D::Up},
               {KeyCode::DownArrow, D::Down},
               {KeyCode::LeftArrow, D::Left},
               {KeyCode::RightArrow, D::Right}};
  for (const auto& m : moves)
    if (Input::GetKeyDown(m.key)) FocusNavigator::Move(m.direction);
  if (Input::GetKeyDown(KeyCode::Return)) FocusNavigator::Submit();
  FocusNavigator::Refresh();
}

}  // namespace engine::MenuKeys
