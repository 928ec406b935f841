// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Debug.h"
#include "game/foundation/AssistMethods.h"
#include "tests/game/foundation/DataTestSupport.h"

using game::AssistMethods;
using game::JsonData;

// Checks how the JSON helpers answer for absent, null, mistyped and malformed input. Most tests
// parse a literal in memory and read single keys from it, so no files are involved; the last one
// writes files and goes through ReadData. Null or missing values come back as an empty optional,
// zero or false, while a value of the wrong type throws. Where a logged message matters, a
// Debug::Capture has to exist before the call that logs it.
TEST(AssistMethods, NullAndMissingKeysReadAsNothing) {
  const JsonData withNull = JsonData::parse(R"({"Id": null, "Type": 3, "Hp": 3, "Rate": 2.5, "On": true})");
  const JsonData empty = JsonData::object();
  EXPECT_FALSE(AssistMethods::ReadString(withNull, "Id").has_value());
  EXPECT_FALSE(AssistMethods::ReadString(empty, "Id").has_value());
  EXPECT_EQ(AssistMethods::ReadInt(withNull, "Id"), 0);
  EXPECT_EQ(AssistMethods::ReadInt(withNull, "Type"), 3);
  // Hp is written as the integer 3, and a double read must accept it as well as 2.5.
  EXPECT_DOUBLE_EQ(AssistMethods::ReadDouble(withNull, "Hp"), 3.0);
  EXPECT_DOUBLE_EQ(AssistMethods::ReadDouble(withNull, "Rate"), 2.5);
  EXPECT_DOUBLE_EQ(AssistMethods::ReadDouble(empty, "Rate"), 0.0);
  EXPECT_TRUE(AssistMethods::ReadBool(withNull, "On"));
  EXPECT_FALSE(AssistMethods::ReadBool(withNull, "Id"));
  EXPECT_FALSE(AssistMethods::ReadBool(empty, "On"));
  // Not an object at all: nothing to read.
  EXPECT_EQ(AssistMethods::ReadInt(JsonData::array(), "Type"), 0);
}

// An empty name must stay distinguishable from an absent one, which the optional makes possible.
TEST(AssistMethods, EmptyStringIsNotNothing) {
  const JsonData row = JsonData::parse(R"({"Name": ""})");
  ASSERT_TRUE(AssistMethods::ReadString(row, "Name").has_value());
  EXPECT_EQ(*AssistMethods::ReadString(row, "Name"), "");
}

TEST(AssistMethods, WrongJsonTypeIsADataErrorOfTheReader) {
  // Digits in quotes are not converted: "3" is still a string to ReadInt.
  const JsonData row = JsonData::parse(R"({"Type": "3", "Id": 5})");
  EXPECT_THROW(AssistMethods::ReadInt(row, "Type"), JsonData::type_error);
  EXPECT_THROW(AssistMethods::ReadString(row, "Id"), JsonData::type_error);
}

TEST(AssistMethods, StringListSplitsAtBarsKeepingEmptyPieces) {
  const JsonData row = JsonData::parse(R"({"L": "a||b|", "N": null, "One": "x"})");
  // Three bars give four pieces, the last one empty because the text ends with a bar.
  EXPECT_EQ(*AssistMethods::ReadStringList(row, "L"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(*AssistMethods::ReadStringList(row, "One"), (std::vector<std::string>{"x"}));
  EXPECT_FALSE(AssistMethods::ReadStringList(row, "N").has_value());
  // Starts after the null read, so the captured text can come only from the missing key.
  engine::Debug::Capture cap;
  EXPECT_FALSE(AssistMethods::ReadStringList(row, "Missing").has_value());
  EXPECT_TRUE(cap.Contains("Missing"));
}

TEST(AssistMethods, GetJsonDataByKeyKeepsMatchingElementsInOrder) {
  const JsonData arr = JsonData::parse(R"([{"L": 1, "n": "a"}, {"L": 2, "n": "b"}, {"L": null, "n": "c"},
                                           {"L": 1, "n": "d"}])");
  // Of the L values 1, 2, null and 1, the first and last match, giving "a" then "d".
  JsonData got = AssistMethods::GetJsonDataByKey(arr, "L", 1);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0]["n"], "a");
  EXPECT_EQ(got[1]["n"], "d");
  EXPECT_TRUE(AssistMethods::GetJsonDataByKey(arr, "L", 7).empty());
}

class AssistReadData : public datatest::DataTest {};

TEST_F(AssistReadData, ReadsAResourceAndReportsMissingOrBrokenOnes) {
  WriteFile(dir / "assets/Jsons/Good.json", R"([{"Id": "x"}])");
  WriteFile(dir / "assets/Jsons/Bad.json", R"([{"Id": "x",]})");
  // Well-formed JSON, but 1e400 is beyond a double's largest value, about 1.8e308.
  WriteFile(dir / "assets/Jsons/Huge.json", R"([{"Id": "x", "Hp": 1e400}])");
  auto good = AssistMethods::ReadData("Jsons/Good");
  ASSERT_TRUE(good.has_value());
  EXPECT_EQ((*good)[0]["Id"], "x");

  engine::Debug::Capture cap;
  EXPECT_FALSE(AssistMethods::ReadData("Jsons/Missing").has_value());
  EXPECT_TRUE(cap.Contains("Jsons/Missing"));
  EXPECT_FALSE(AssistMethods::ReadData("Jsons/Bad").has_value());
  EXPECT_TRUE(cap.Contains("parse error"));
  EXPECT_FALSE(AssistMethods::ReadData("Jsons/Huge").has_value());  // the reader throws out_of_range
  EXPECT_TRUE(cap.Contains("Jsons/Huge"));
}
