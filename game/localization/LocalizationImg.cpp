// SPDX-License-Identifier: MIT
#include "game/localization/LocalizationImg.h"

#include "game/localization/LocalizationManager.h"

namespace game {

// Swaps in the picture for the stored language, on a SpriteRenderer if the object has one, else on
// an Image. ChangeInPlace calls it again, so it must stay repeatable.
void LocalizationImg::Start() {
  LocalizationManager* m = LocalizationManager::Registered();
  language = m ? m->LanguageState() : std::string();
  int index = language == "chinese" ? 0 : language == "english" ? 1 : -1;
  // An unknown language or a short list leaves the present picture.
  if (index < 0 || index >= static_cast<int>(spriteList.size())) return;
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
    spr = renderer;
    spr->sprite = spriteList[index];
  } else {
    if (!Img) Img = GetComponent<engine::Image>();
    if (Img) Img->sprite = spriteList[index];
  }
}

}  // namespace game
