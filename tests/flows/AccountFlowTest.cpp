// SPDX-License-Identifier: MIT
// A whole game from a fresh install: consent, an adult's sign-in, home, English, and every home
// window in English.
#include <gtest/gtest.h>

#include "tests/flows/FlowTestSupport.h"

namespace {

// Han characters, CJK punctuation and full-width forms.
bool HasChinese(const std::string& s) {
  // Steps byte by byte; the bound is written i + 2 < size so that strings under three bytes skip
  // the loop instead of wrapping the unsigned size.
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // A high nibble of 14 marks the lead byte of a three-byte UTF-8 sequence; continuation bytes
    // have 8 to 11 there and are passed over.
    if ((c >> 4) != 14) continue;
    // For example 中 is E4 B8 AD: 0x4000 | 0xE00 | 0x2D gives 0x4E2D, inside the second range.
    unsigned cp = ((c & 0x0f) << 12) | ((s[i + 1] & 0x3f) << 6) | (s[i + 2] & 0x3f);
    if ((cp >= 0x3000 && cp <= 0x303f) || (cp >= 0x3400 && cp <= 0x9fff) || (cp >= 0xff00 && cp <= 0xffef))
      return true;
  }
  return false;
}

// A single run of the game writes one dump per window; the dumps are checked only after it has
// exited.
TEST(AccountFlow, FreshInstallSignsInAnAdultAndEveryHomeWindowOpensInEnglish) {
  flows::TempDir t;
  const char* windows[] = {"Shop", "Skill", "Equip", "Skin", "SevenDay", "Set"};
  std::string script = flows::SignIn() +
                       "expect-log code: 500\n"
                       "wait 3\n"
                       "tapxy 960 540\n"
                       "wait 2\n"
                       "tap Canvas/OpenDlg/Language/English\n"
                       "wait 2\n"
                       "expect-text Canvas/OpenDlg/Shop/Caption Shop\n";
  // Each dump comes before the tap at 12,12, so it records the state that the window's button led
  // to.
  for (const char* w : windows)
    script += std::string("tap Canvas/OpenDlg/") + w + "\nwait 0.6\ndump " + (t.path / w).string() +
              ".json\ntapxy 12 12\nwait 0.6\n";
  flows::WriteFile(t.path / "script.txt", script);
  auto r = flows::RunGame(t.path, "--headless --data-dir '" + (t.path / "data").string() + "' --script '" +
                                      (t.path / "script.txt").string() + "'");
  ASSERT_EQ(r.status, 0) << r.output;
  for (const char* w : windows) {
    SCOPED_TRACE(w);
    auto d = flows::ReadJson(t.path / (std::string(w) + ".json"));
    ASSERT_TRUE(d.is_object());
    // Scene 1 is home, so opening a window must not have changed the scene.
    EXPECT_EQ(d["scene"]["buildIndex"], 1);
    for (const auto& o : d["objects"]) {
      // Objects without text yield an empty string, which passes the check.
      std::string text = o.value("text", "");
      // Whole strings are compared, so a longer label containing either one still fails.
      if (text == "流星锤竞技场" || text == "中文") continue;  // the game's name; the way back to Chinese
      EXPECT_FALSE(HasChinese(text)) << o.value("path", "") << ": " << text;
    }
  }
  // The loop's checks would also hold on a plain English home screen; this ties the Set dump to
  // its open window.
  EXPECT_NE(flows::FindObject(flows::ReadJson(t.path / "Set.json"), "Canvas/Pop/SetPop(Clone)"), nullptr);
  // The sign-in is kept, without the identity number.
  std::string stored = flows::ReadFile(t.path / "data" / "Account" / "account.json");
  // Finding the nickname shows that the file has content, since the next check would pass on an
  // empty string.
  EXPECT_NE(stored.find("Flow Player"), std::string::npos);
  EXPECT_EQ(stored.find(flows::kAdultId), std::string::npos);
  EXPECT_EQ(flows::ReadFile(t.path / "data" / "log.txt").find(flows::kAdultId), std::string::npos);
}

}  // namespace
