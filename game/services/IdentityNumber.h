// SPDX-License-Identifier: MIT
#pragma once
// The national 18-character identity number of mainland China, as real-name verification reads it:
// a 6-digit area code, the date of birth (YYYYMMDD), a 3-digit sequence and a check character
// (0-9 or X) computed from the first 17 digits. The number is personal data: nothing here logs it,
// and only Masked() is ever shown.

#include <optional>
#include <string>
#include <string_view>

#include "game/progress/DateTime.h"

namespace game::IdentityNumber {

enum class Fault { None, Form, CheckDigit, BirthDate };

struct Result {
  Fault fault = Fault::Form;
  DateTime birth;  // when fault is None
  bool ok() const { return fault == Fault::None; }
};

// Checks the form, the check character and the date of birth (a real calendar day, from 1900 and
// not after `today`). A lowercase x counts as X.
Result Check(std::string_view number, const DateTime& today);

// The check character of the first 17 digits.
char CheckCharacter(std::string_view first17);

// Full years of age on `today`.
int AgeOn(const DateTime& birth, const DateTime& today);

// What may be shown: the first three and the last two characters, the rest starred.
std::string Masked(std::string_view number);

}  // namespace game::IdentityNumber
