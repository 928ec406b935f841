// SPDX-License-Identifier: MIT
#include "game/services/IdentityNumber.h"

#include <cctype>

namespace game::IdentityNumber {

namespace {
constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr char kCheck[11] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  // An empty string has no digit to fail on, so it is refused here.
  return !s.empty();
}

// Checks nothing itself: the caller passes digits only, and at most four, so the int cannot
// overflow.
int Num(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}
}  // namespace

// Reads at most 17 characters, so the whole number may be passed. A 1 followed by sixteen zeros
// sums to 7, and kCheck[7] is '5'.
char CheckCharacter(std::string_view first17) {
  int sum = 0;
  for (size_t i = 0; i < 17 && i < first17.size(); ++i) sum += (first17[i] - '0') * kWeights[i];
  return kCheck[sum % 11];
}

Result Check(std::string_view number, const DateTime& today) {
  Result r;
  // A fresh Result already says Fault::Form, so these early returns report that. This test must
  // come first, as the arithmetic below subtracts '0' unchecked.
  if (number.size() != 18 || !AllDigits(number.substr(0, 17)) || number[0] == '0') return r;
  char last = static_cast<char>(std::toupper(static_cast<unsigned char>(number[17])));
  if (!std::isdigit(static_cast<unsigned char>(last)) && last != 'X') return r;
  if (CheckCharacter(number) != last) {
    r.fault = Fault::CheckDigit;
    return r;
  }
  std::optional<DateTime> birth =
      DateTime::Make(Num(number.substr(6, 4)), Num(number.substr(10, 2)), Num(number.substr(12, 2)));
  if (!birth || birth->year < 1900 || *birth > today.Date()) {
    r.fault = Fault::BirthDate;
    return r;
  }
  r.fault = Fault::None;
  r.birth = *birth;
  return r;
}

int AgeOn(const DateTime& birth, const DateTime& today) {
  int age = today.year - birth.year;
  // Someone born on 15 June 2010 is 17 on 14 June 2028 and 18 the day after.
  if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --age;
  return age;
}

std::string Masked(std::string_view number) {
  // Three plus two shown characters would reveal a number this short, so it is starred whole.
  // Eighteen characters give 3, 13 stars and 2.
  if (number.size() <= 5) return std::string(number.size(), '*');
  std::string out(number.substr(0, 3));
  out.append(number.size() - 5, '*');
  out.append(number.substr(number.size() - 2));
  return out;
}

}  // namespace game::IdentityNumber
