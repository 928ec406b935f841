// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

// The length of the well-formed UTF-8 sequence that starts at `s[i]`, or 0 when there is none there:
// a stray continuation byte, a lead byte without its continuations, an overlong form, a UTF-16
// surrogate (the CESU-8 halves some platform bridges deliver) or a code point past U+10FFFF.
inline size_t SequenceLength(std::string_view s, size_t i) {
  if (i >= s.size()) return 0;
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  size_t len;
  char32_t cp;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(k) & 0x3F);
  }
  if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return len;
}

// `s` with every byte that does not start a well-formed sequence left out; `dropped` (if given)
// gets how many bytes were left out.
inline std::string KeepValid(std::string_view s, size_t* dropped = nullptr) {
  std::string out;
  out.reserve(s.size());
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    if (size_t len = SequenceLength(s, i)) {
      out.append(s.substr(i, len));
      i += len;
    } else {
      ++n;
      ++i;
    }
  }
  if (dropped) *dropped = n;
  return out;
}

}  // namespace engine::Utf8
