// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/progress/GameBaseModel.h"
#include "game/progress/PrefKeys.h"
#include "tests/game/foundation/DataTestSupport.h"

using engine::PlayerPrefs;
using game::GameBaseModel;

// Checks the model through which the game reads and writes its coins, difficulty and times in
// PlayerPrefs. Adding the component to an object is what makes it the one instance, so tests begin
// with MakeModel. Values go in through the setters or straight into PlayerPrefs under the same
// keys. PlayerPrefs::Load drops whatever was not saved, and so shows which setters save at once.
class GameBaseModelTest : public datatest::DataTest {
 protected:
  GameBaseModel& MakeModel(const char* name = "GameBaseModel") {
    return engine::GameObject::Create(name).AddComponent<GameBaseModel>();
  }
};

TEST_F(GameBaseModelTest, RegistersItselfAndADuplicateDestroysItsOwnObject) {
  GameBaseModel& first = MakeModel();
  // A Ref turns false once its object is destroyed, so it can still be asked after the frame, when
  // a plain reference would dangle.
  engine::Ref<engine::GameObject> second = &MakeModel("Second").gameObject();
  EXPECT_EQ(&GameBaseModel::Instance(), &first);
  // The duplicate has to be gone once a frame has run, while the first model must be the instance
  // before that too.
  Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(&GameBaseModel::Instance(), &first);
  EXPECT_EQ(first.gameObject().scene(), &engine::World::Get().dontDestroyScene());
}

TEST_F(GameBaseModelTest, NoModelIsACheckedError) {
  // HasInstance is the question to ask beforehand, because Instance throws instead of returning
  // something empty.
  EXPECT_FALSE(GameBaseModel::HasInstance());
  EXPECT_THROW(GameBaseModel::Instance(), engine::NullRefError);
}

TEST_F(GameBaseModelTest, FreshInstallReadsZerosAndUnstoredValuesStartOn) {
  GameBaseModel& m = MakeModel();
  EXPECT_EQ(m.Cion(), 0);
  EXPECT_EQ(m.DiffMax(), 0);
  EXPECT_FALSE(m.IsRestartTime());
  EXPECT_EQ(PlayerPrefs::GetString(game::PrefKeys::Language), "");
  EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::BtnPos), 0);
  EXPECT_TRUE(m.voice);
  EXPECT_TRUE(m.sound);
  EXPECT_EQ(m.currentDiff, 0);
  EXPECT_TRUE(m.currentDiffDic.empty());
}

TEST_F(GameBaseModelTest, EveryCoinWriteIsSavedAndRaisesTheEventOnce) {
  GameBaseModel& m = MakeModel();
  int raised = 0;
  // A value the test never stores, so a listener that did not run cannot pass for one that read
  // the coins.
  int seen = -1;
  m.CoinEvent.AddListener([&] {
    ++raised;
    // Reading the coins inside the listener shows that the new amount is in place before the event
    // goes out.
    seen = m.Cion();
  });
  m.SetCion(120);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(seen, 120);
  m.SetCion(120);  // same value: still one event
  EXPECT_EQ(raised, 2);
  PlayerPrefs::Load();  // what reached storage
  EXPECT_EQ(m.Cion(), 120);
}

TEST_F(GameBaseModelTest, PropertiesReadTheStoreNotTheirCaches) {
  GameBaseModel& m = MakeModel();
  // Gives any copy the model keeps the value 100, so that the 150 written past the setter can be
  // told from it.
  m.SetHungCoin(100);
  PlayerPrefs::SetInt(game::PrefKeys::HangCoin, 150);  // another writer
  EXPECT_EQ(m.HungCoin(), 150);
  m.SetHungMaxTime(12);
  EXPECT_EQ(m.HungMaxTime(), 12);
}

TEST_F(GameBaseModelTest, IsRestartTimeIsTrueOnlyForOne) {
  GameBaseModel& m = MakeModel();
  // 2 and -1 would pass a plain test for non-zero. 1 comes last so that it is what stays stored
  // after the loop.
  for (int stored : {0, 2, -1, 1}) {
    PlayerPrefs::SetInt(game::PrefKeys::IsRestartTime, stored);
    EXPECT_EQ(m.IsRestartTime(), stored == 1) << stored;
  }
  // The loop left 1 stored, so the 0 read below comes from this setter.
  m.SetIsRestartTime(false);
  EXPECT_EQ(PlayerPrefs::GetInt(game::PrefKeys::IsRestartTime), 0);
}

// SetDiffMax writes the value but does not save it. A caller that needs it to last must save, or
// be followed by a setter that does, such as SetCion.
TEST_F(GameBaseModelTest, DiffMaxIsStoredButOnlySavedByALaterSave) {
  GameBaseModel& m = MakeModel();
  m.SetDiffMax(1);
  EXPECT_EQ(m.DiffMax(), 1);
  PlayerPrefs::Load();  // the unsaved write is lost, as on a crash
  EXPECT_EQ(m.DiffMax(), 0);
  m.SetDiffMax(2);
  m.SetCion(5);  // any later save takes it along
  PlayerPrefs::Load();
  EXPECT_EQ(m.DiffMax(), 2);
}

TEST_F(GameBaseModelTest, TimesRoundTripInEitherStoredForm) {
  GameBaseModel& m = MakeModel();
  const game::DateTime t{2024, 1, 5, 13, 4, 9};
  m.SetRestartTime(t);
  EXPECT_EQ(m.RestartTime(), t);
  PlayerPrefs::SetString(game::PrefKeys::RestartTime, "01/05/2024 13:04:09");  // the boot default's form
  EXPECT_EQ(m.RestartTime(), t);
  m.SetHungTime(t.AddDays(2));
  EXPECT_EQ(m.HungTime(), t.AddDays(2));
}

TEST_F(GameBaseModelTest, UnreadableTimeIsNothingWithAnError) {
  GameBaseModel& m = MakeModel();
  engine::Debug::Capture cap;
  // Two failures end the same way: a key without any text, and a text that is no date. Callers
  // have to check for a value before using the time.
  EXPECT_FALSE(m.HungTime().has_value());  // never written
  PlayerPrefs::SetString(game::PrefKeys::RestartTime, "garbage");
  EXPECT_FALSE(m.RestartTime().has_value());
  EXPECT_TRUE(cap.Contains("RestartTime"));
}
