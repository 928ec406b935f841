// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using JsonData = nlohmann::ordered_json;

// Readers of the shipped JSON tables. A missing key and a JSON null read alike (0, 0.0, nothing,
// false); a present value of another JSON type is a data error and throws the reader's exception.
struct AssistMethods {
  // The parsed resource at `address` ("Jsons/Card"), or nothing when the resource is missing or is
  // not valid JSON (the reader's message is logged).
  static std::optional<JsonData> ReadData(std::string_view address);
  // The same on text already in hand; `origin` names it in the error line.
  static std::optional<JsonData> ParseData(std::string_view text, std::string_view origin);

  static int32_t ReadInt(const JsonData& data, std::string_view key);
  // A JSON number as a 32-bit integer (a real truncated toward zero); another type throws the reader's
  // type error, a number past the 32-bit range its out-of-range error.
  static int32_t ToInt32(const JsonData& v);
  static double ReadDouble(const JsonData& data, std::string_view key);
  static std::optional<std::string> ReadString(const JsonData& data, std::string_view key);
  static bool ReadBool(const JsonData& data, std::string_view key);
  // The string under `key` split at every '|' (empty pieces kept); nothing for a null value. The key
  // must be present: a missing one is logged as a data error and gives nothing.
  static std::optional<std::vector<std::string>> ReadStringList(const JsonData& data, std::string_view key);
  // The elements of the array `data` whose `key` holds the integer `keyWord`, in order. A null there
  // skips the element; so does a missing key, which is also logged.
  static JsonData GetJsonDataByKey(const JsonData& data, std::string_view key, int keyWord);
};

}  // namespace game
