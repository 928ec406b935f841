// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LineBreak.h"

using engine::BreakLines;

namespace {

// A stand-in font: an ASCII character is one unit wide, any other character two.
float Width(std::string_view s) {
  float w = 0;
  // Reads UTF-8 bytes: a lead byte counts for its whole character and continuation bytes
  // (10xxxxxx) add nothing, so 3000金币 is 4 + 2 + 2 = 8. The bytes must be unsigned, or those from
  // 0x80 up would be negative and pass for ASCII.
  for (unsigned char c : s)
    if (c < 0x80)
      w += 1;
    else if ((c & 0xc0) != 0x80)
      w += 2;
  return w;
}

std::vector<std::string> Break(const std::string& s, float max) {
  // With Width as the measure, every width below is in its units, and a full-width character takes
  // two.
  return BreakLines(s, max, Width);
}

using Lines = std::vector<std::string>;

struct LineCase {
  const char* what;
  std::string text;
  float width;
  // The expected lines, without the spaces dropped at the breaks.
  Lines lines;
};

TEST(LineBreak, LinesBreakWhereTheLanguageAllowsAndNeverInsideANumber) {
  // In "a fire patch every 2 s" at 20, the text up to the 2 fits exactly, but that would part the
  // number from its unit, so the line ends at 18. In the opening punctuation case, 领取奖励（ also
  // fills its 10 units exactly, and the bracket still moves down.
  const LineCase cases[] = {
      {"fits: one line", "Ball damage +0.3", 40, {"Ball damage +0.3"}},
      {"English breaks at spaces, dropping them", "Get 1 repair tool now", 12, {"Get 1 repair", "tool now"}},
      {"a number keeps its unit after a space",
       "The ball leaves a fire patch every 2 s that burns",
       30,
       {"The ball leaves a fire patch", "every 2 s that burns"}},
      {"...which goes to the next line with it", "a fire patch every 2 s", 20, {"a fire patch every", "2 s"}},
      {"a number keeps its coins",
       "Collect 3000 coins once a day",
       14,
       {"Collect", "3000 coins", "once a day"}},
      {"Chinese breaks between characters",
       "战斗中倒下时可以原地复活一次",
       12,
       {"战斗中倒下时", "可以原地复活", "一次"}},
      {"a number is never split and keeps its two-character unit",
       "每天可以领取一次3000金币",
       20,
       {"每天可以领取一次", "3000金币"}},
      {"grouped digits stay whole", "每天可以领取一次3,000金币", 20, {"每天可以领取一次", "3,000金币"}},
      {"a decimal stays with its unit", "每2.5秒向附近的敌人发射", 12, {"每2.5秒向附", "近的敌人发射"}},
      {"no line starts with closing punctuation",
       "角色体型缩小为0.8倍，更难被击中",
       16,
       {"角色体型缩小为", "0.8倍，更难被", "击中"}},
      {"no line ends with opening punctuation", "领取奖励（每天一次）", 10, {"领取奖励", "（每天", "一次）"}},
      {"mixed Chinese and English", "获得1000金币 Get coins", 14, {"获得1000金币", "Get coins"}},
      {"the text's own line breaks are kept", "Line one\n\nLine two", 40, {"Line one", "", "Line two"}},
      {"a word longer than the line is cut", "Abcdefghij kl", 4, {"Abcd", "efgh", "ij", "kl"}},
  };
  for (const LineCase& c : cases) EXPECT_EQ(Break(c.text, c.width), c.lines) << c.what;
}

TEST(LineBreak, AParagraphsShortLastLineTakesWholeWordsFromTheLineBefore) {
  // 恢复体力，即将开放 at 16 would first leave 放 alone; moving three characters down reaches the comma, so
  // the break goes there. In the 0.8倍 case the comma is four characters back, over the limit, so
  // only 击 joins 中. In the case with r, taking the 14-letter word down would make a line of 16, so
  // r stays alone.
  const LineCase cases[] = {
      {"the stray takes the character before it", "恢复体力即将开放", 14, {"恢复体力即将", "开放"}},
      {"a short last line goes down from the clause end",
       "恢复体力，即将开放",
       16,
       {"恢复体力，", "即将开放"}},
      {"...with a last line of two characters too", "流星锤皮肤：冰晶锤", 14, {"流星锤皮肤：", "冰晶锤"}},
      {"...but no more than three characters go down",
       "角色体型缩小为0.8倍，更难被击中",
       16,
       {"角色体型缩小为", "0.8倍，更难被", "击中"}},
      {"closing punctuation does not count as a character", "按网络时间计算。", 14, {"按网络时间", "计算。"}},
      {"two characters are a line of their own",
       "战斗中倒下时可以原地复活一次",
       12,
       {"战斗中倒下时", "可以原地复活", "一次"}},
      {"the line before keeps two characters", "一二三", 4, {"一二", "三"}},
      {"a word that would not fit with it stays", "abc defghijklmnopq r", 14, {"abc", "defghijklmnopq", "r"}},
      {"each paragraph on its own", "一二三四五\n六七八九十", 8, {"一二三", "四五", "六七八", "九十"}},
      {"an English paragraph does not end on a lone letter",
       "Repair tools revive you: x",
       24,
       {"Repair tools revive", "you: x"}},
  };
  for (const LineCase& c : cases) EXPECT_EQ(Break(c.text, c.width), c.lines) << c.what;
}

TEST(LineBreak, NoLineIsWiderThanTheWidthWhereABreakWasPossible) {
  const std::string texts[] = {"The ball leaves a fire patch every 2 s that burns for 3 s",
                               "流星锤每2秒留下一团火焰，持续3秒",
                               "Adverts are cooling down, try again in 3 s", "挂机收益每小时+100金币"};
  // From 10 up, every word in these texts fits on a line (Adverts takes 7), so no line has an
  // excuse to be too wide. At 60 even the longest text, 57 units, fits on one line.
  for (const std::string& t : texts)
    for (float w = 10; w <= 60; w += 1)
      for (const std::string& line : Break(t, w)) EXPECT_LE(Width(line), w) << t << " at " << w;
}

TEST(LineBreak, EveryCharacterButTheDroppedSpacesSurvives) {
  const std::string t = "Opens to 1 to 3 random gear chips 打开后随机获得1到3个装备碎片";
  // From 6, where "random" just fills a line, to 100, where the whole text fits on one.
  for (float w : {6.f, 9.f, 15.f, 100.f}) {
    std::string joined, expected;
    for (const std::string& line : Break(t, w)) joined += line;
    // Spaces inside a line are kept and those at a break are dropped, so both sides are compared
    // without any. Going byte by byte is sound, as no byte of a multi-byte UTF-8 character equals
    // a space.
    for (char c : t)
      if (c != ' ') expected += c;
    std::string squeezed;
    for (char c : joined)
      if (c != ' ') squeezed += c;
    EXPECT_EQ(squeezed, expected) << w;
  }
}

TEST(LineBreak, BrokenUtf8IsKeptByteForByte) {
  // The bytes ff and fe never occur in valid UTF-8. The space after them also ends the escape:
  // with c and d right behind, they would be read as further hex digits.
  const std::string t = "ab\xff\xfe cd";
  Lines lines = Break(t, 100);
  // Width counts each broken byte as two, 9 units in all, so the text needs no break and must come
  // back unchanged.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], t);
}

}  // namespace
