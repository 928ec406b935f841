#include "game/screens/SlotLook.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::SlotLook {

namespace {
engine::Text* Label(engine::Button& button) {
  engine::Transform* t = button.gameObject().transform.Find("Text");
  return t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
}
}  // namespace

void SetText(engine::Button& button, const std::string& text) {
  if (engine::Text* label = Label(button)) label->text = text;
}

std::string GetText(engine::Button& button) {
  engine::Text* label = Label(button);
  return label ? label->text : std::string();
}

void SetSprite(engine::Button& button, const std::shared_ptr<engine::Sprite>& sprite) {
  if (!sprite) return;
  if (auto* img = button.GetComponent<engine::Image>()) img->sprite = sprite;
}

std::shared_ptr<engine::Sprite> Load(const std::string& path) {
  return engine::Resources::Load<engine::Sprite>(path);
}

}  // namespace game::SlotLook
