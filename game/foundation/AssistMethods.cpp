// SPDX-License-Identifier: MIT
#include "game/foundation/AssistMethods.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/io/Debug.h"
#include "game/foundation/FileManager.h"

namespace game {

namespace {
// The member under `key` when `data` is an object holding a non-null value there.
const JsonData* Present(const JsonData& data, std::string_view key) {
  // Anything but an object counts as lacking the key, so ReadInt on an array gives 0 rather than
  // an error.
  if (!data.is_object()) return nullptr;
  auto it = data.find(key);
  if (it == data.end() || it->is_null()) return nullptr;
  // Points into `data` and not to a copy, so it must not outlive that value.
  return &*it;
}
}  // namespace

// The address doubles as the origin passed to ParseData, so a syntax error is logged under the
// resource's own name.
std::optional<JsonData> AssistMethods::ReadData(std::string_view address) {
  std::optional<std::string> text = FileManager::Instance().ReadResourceText(address);
  if (!text) return std::nullopt;
  return ParseData(*text, address);
}

std::optional<JsonData> AssistMethods::ParseData(std::string_view text, std::string_view origin) {
  try {
    return JsonData::parse(text);
  } catch (const JsonData::exception& e) {  // a syntax error, or a number past the range of a double
    engine::Debug::LogError(std::string(origin) + ": " + e.what());
    return std::nullopt;
  }
}

int32_t AssistMethods::ToInt32(const JsonData& v) {
  // The reader's own conversion casts a real or a 64-bit value without a range check.
  if (v.is_number_unsigned()) {
    // Unsigned must be tested first, because is_number_integer is also true for unsigned values
    // and reading a huge one as int64_t would turn it negative. A value such as 3000000000 fails
    // this test and falls through to the range error at the end.
    if (v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)) return static_cast<int32_t>(v.get<uint64_t>());
  } else if (v.is_number_integer()) {
    const int64_t n = v.get<int64_t>();
    if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int32_t>(n);
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    // The limits lie one past the integer range because the cast drops the fraction: 2147483647.9
    // still becomes 2147483647 and -2147483648.9 becomes -2147483648, while 2147483648.0 is
    // refused. Casting a value outside them would be undefined behaviour.
    if (std::isfinite(d) && d > -2147483649.0 && d < 2147483648.0) return static_cast<int32_t>(d);
  } else {
    throw JsonData::type_error::create(302, std::string("type must be number, but is ") + v.type_name(), &v);
  }
  // Reached by each numeric branch whose value did not fit; the branches return on success.
  throw JsonData::out_of_range::create(406, "number " + v.dump() + " does not fit a 32-bit integer", &v);
}

int32_t AssistMethods::ReadInt(const JsonData& data, std::string_view key) {
  const JsonData* v = Present(data, key);
  return v ? ToInt32(*v) : 0;
}

double AssistMethods::ReadDouble(const JsonData& data, std::string_view key) {
  const JsonData* v = Present(data, key);
  if (!v) return 0.0;
  if (v->is_number_integer()) return static_cast<double>(v->get<int64_t>());
  return v->get<double>();
}

std::optional<std::string> AssistMethods::ReadString(const JsonData& data, std::string_view key) {
  const JsonData* v = Present(data, key);
  if (!v) return std::nullopt;
  return v->get<std::string>();
}

bool AssistMethods::ReadBool(const JsonData& data, std::string_view key) {
  const JsonData* v = Present(data, key);
  if (!v) return false;
  bool b = v->get<bool>();
  engine::Debug::Log(b ? "true" : "false");
  return b;
}

std::optional<std::vector<std::string>> AssistMethods::ReadStringList(const JsonData& data,
                                                                      std::string_view key) {
  // Tested ahead of Present, which gives nullptr for a missing key and for a null alike, whereas
  // only the missing key is to be logged.
  if (!data.is_object() || data.find(key) == data.end()) {
    engine::Debug::LogError("ReadStringList: no key \"" + std::string(key) + "\"");
    return std::nullopt;
  }
  const JsonData* v = Present(data, key);
  if (!v) return std::nullopt;
  const std::string s = v->get<std::string>();
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t bar = s.find('|', start);
    // The piece after the last bar is added here, so there is one more piece than there are bars:
    // "a||b" gives "a", "" and "b", and an empty string gives a single empty piece.
    if (bar == std::string::npos) {
      parts.push_back(s.substr(start));
      break;
    }
    parts.push_back(s.substr(start, bar - start));
    start = bar + 1;
  }
  return parts;
}

JsonData AssistMethods::GetJsonDataByKey(const JsonData& data, std::string_view key, int keyWord) {
  JsonData out = JsonData::array();
  // Data that is not an array counts as zero elements and yields an empty array.
  const size_t count = data.is_array() ? data.size() : 0;
  engine::Debug::Log(std::to_string(count));
  for (size_t i = 0; i < count; ++i) {
    const JsonData& el = data[i];
    if (!el.is_object() || el.find(key) == el.end()) {
      engine::Debug::LogError("GetJsonDataByKey: element " + std::to_string(i) + " has no key \"" +
                              std::string(key) + "\"");
      continue;
    }
    // The const operator[] requires an existing key, which the check above has established.
    const JsonData& v = el[std::string(key)];
    if (v.is_null()) continue;
    if (v.get<int64_t>() == keyWord) out.push_back(el);
  }
  return out;
}

}  // namespace game
