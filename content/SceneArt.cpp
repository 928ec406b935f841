// SPDX-License-Identifier: MIT
// The pictures the home and battle scenes take in their build and their first frame (and, for the
// battle, what a fight shows soon after), decoded ahead while the scene before them still plays and
// held while they are active (engine/app/SceneArt.h). A test loads each scene after its list was
// decoded and fails on any picture that had to be decoded then, naming it: a picture added to a
// scene's first frame belongs here.
#include "engine/app/SceneArt.h"

#include <string>
#include <utility>
#include <vector>

#include "content/GameScenes.h"
#include "game/progress/SkinDataContainer.h"
#include "game/progress/SkinDataSaveManager.h"

namespace content {

namespace {

std::vector<std::string> HomeArt() {
  std::vector<std::string> art;
  for (const char* name :
       {"bg", "deco_king", "icon_modes", "coin_bar", "icon_set", "icon_shop", "icon_skill", "icon_equip",
        "icon_skin", "icon_sevenday", "icon_hang", "icon_start", "lock", "lv1", "lv2", "lv3"})
    art.push_back(std::string("Art/UI/Opendlg/") + name);
  for (const char* name :
       {"btn_round_blue", "btn_round_blue_pressed", "btn_blue", "btn_blue_pressed", "red_point"})
    art.push_back(std::string("Art/UI/Kit/") + name);
  return art;
}

// The worn skin of a slot (1 the ball, 2 the character), or `fallback`.
std::string Worn(int type, const char* fallback) {
  std::string id = fallback;
  for (const auto& e : game::SkinDataContainer::Instance().DataSavesDic)
    if (e.second.Type == type && e.second.IsUse) id = e.first;
  return id;
}

std::vector<std::string> BattleArt() {
  std::vector<std::string> art = {"Art/Field/bg", "Art/Field/floor", "Art/Field/wall",
                                  "Art/Player/chain_link"};
  for (const char* name : {"joystick_bg", "joystick_handle", "btn_fire", "btn_pause", "heart_full",
                           "panel_title", "panel_dark", "progress_bg", "progress_fill", "toast_bg", "hand"})
    art.push_back(std::string("Art/UI/Kit/") + name);
  const std::string role = "Art/Player/Skin" + Worn(2, game::SkinDataSaveManager::kStartingRole) + "/";
  for (int i = 0; i < 4; ++i) art.push_back(role + "idle_" + std::to_string(i));
  for (int i = 0; i < 6; ++i) art.push_back(role + "walk_" + std::to_string(i));
  const std::string ball = Worn(1, game::SkinDataSaveManager::kStartingBall);
  art.push_back("Art/Player/" + ball);
  art.push_back("Art/BallEffect/" + ball);
  // Then what a fight shows soon after: the effects (a monster's arrival first) and the card window.
  const std::pair<const char*, int> effects[] = {
      {"Spawn", 6}, {"Hit", 5},       {"PlayerAttack", 5}, {"EnemyDead", 6}, {"Blood", 6},
      {"Dash", 4},  {"Explosion", 7}, {"Fire", 6},         {"Shield", 6},    {"Laser", 4}};
  for (const auto& [name, frames] : effects)
    for (int i = 0; i < frames; ++i)
      art.push_back("Art/Effect/" + std::string(name) + "/" + std::to_string(i));
  for (const char* name : {"panel", "btn_orange", "btn_orange_pressed", "ad_badge"})
    art.push_back(std::string("Art/UI/Kit/") + name);
  for (const char* card :
       {"BallBigger", "BallRebound", "BombBall", "BossWeak", "ChainAdd", "CoinDouble", "DamageAdd", "Defence",
        "FireBallDamageUp", "FireBullet", "FirePath", "HitBomb", "HpAdd", "Laser", "NewBall", "SmallPlayer"})
    art.push_back(std::string("Art/Card/") + card);
  return art;
}

}  // namespace

void DeclareSceneArt() {
  engine::SceneArt::Declare(1, HomeArt);
  engine::SceneArt::Declare(2, BattleArt);
}

}  // namespace content
