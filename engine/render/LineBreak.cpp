// SPDX-License-Identifier: MIT
#include "engine/render/LineBreak.h"

#include <cstdint>

namespace engine {

namespace {

struct Glyph {
  char32_t c;
  size_t at, len;  // byte offset and length in the text
};

// The text as code points; a byte that does not start valid UTF-8 stands for itself.
std::vector<Glyph> Decode(std::string_view s) {
  std::vector<Glyph> out;
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
    bool ok = n > 0 && i + n <= s.size();
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1f) : n == 3 ? (b & 0x0f) : (b & 0x07);
    for (size_t k = 1; ok && k < n; ++k) {
      auto cb = static_cast<unsigned char>(s[i + k]);
      ok = (cb >> 6) == 0x2;
      c = (c << 6) | (cb & 0x3f);
    }
    if (!ok) {
      n = 1;
      c = b;
    }
    out.push_back({c, i, n});
    i += n;
  }
  return out;
}

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}
bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         (c >= 0xc0 && c < 0x2000 && c != 0xd7 && c != 0xf7);
}
// Ideographs, kana, hangul, CJK punctuation and full-width forms: text that breaks between its
// characters.
bool IsCjk(char32_t c) {
  return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xac00 && c <= 0xd7af) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xffef) || (c >= 0x20000 && c <= 0x3ffff);
}
// Never at the start of a line.
bool IsCloser(char32_t c) {
  switch (c) {
    case ',':
    case '.':
    case '!':
    case '?':
    case ';':
    case ':':
    case ')':
    case ']':
    case '}':
    case '%':
    case 0x3001:
    case 0x3002:
    case 0xff0c:
    case 0xff0e:
    case 0xff01:
    case 0xff1f:
    case 0xff1b:
    case 0xff1a:
    case 0xff09:
    case 0xff3d:
    case 0xff5d:
    case 0x300d:
    case 0x300f:
    case 0x3011:
    case 0x300b:
    case 0x3009:
    case 0x3015:
    case 0x3017:
    case 0xff05:
    case 0x2019:
    case 0x201d:
    case 0x2026:
    case 0x30fc:
    case 0x3005:
      return true;
    default:
      return false;
  }
}
// Never at the end of a line.
bool IsOpener(char32_t c) {
  switch (c) {
    case '(':
    case '[':
    case '{':
    case 0xff08:
    case 0xff3b:
    case 0xff5b:
    case 0x300c:
    case 0x300e:
    case 0x3010:
    case 0x300a:
    case 0x3008:
    case 0x3014:
    case 0x3016:
    case 0x2018:
    case 0x201c:
      return true;
    default:
      return false;
  }
}
// Two-character units that follow a number in Chinese and read as one word.
bool IsTwoCharacterUnit(char32_t a, char32_t b) {
  static constexpr char32_t kUnits[][2] = {{U'金', U'币'}, {U'小', U'时'}, {U'分', U'钟'},
                                           {U'钻', U'石'}, {U'碎', U'片'}, {U'生', U'命'}};
  for (const auto& u : kUnits)
    if (u[0] == a && u[1] == b) return true;
  return false;
}

// breakBefore[i]: a line may end before glyph i (the spaces before it are dropped there).
std::vector<bool> BreakOpportunities(const std::vector<Glyph>& g) {
  const size_t n = g.size();
  std::vector<bool> br(n, false);
  for (size_t i = 1; i < n; ++i) {
    char32_t a = g[i - 1].c, b = g[i].c;
    if (IsSpace(b)) continue;
    if (IsSpace(a)) {
      br[i] = !IsCloser(b);
    } else if (IsCjk(a) || IsCjk(b)) {
      br[i] = !IsCloser(b) && !IsOpener(a);
    }
  }
  // Numbers: digits with the separators between them ("3,000", "2.5", "12:30"), kept with what
  // follows.
  for (size_t i = 0; i < n;) {
    if (!IsDigit(g[i].c)) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < n) {
      if (IsDigit(g[end].c)) {
        ++end;
      } else if ((g[end].c == ',' || g[end].c == '.' || g[end].c == ':') && end + 1 < n &&
                 IsDigit(g[end + 1].c)) {
        end += 2;
      } else {
        break;
      }
    }
    for (size_t k = i + 1; k < end; ++k) br[k] = false;
    if (end < n && IsCjk(g[end].c) && !IsCloser(g[end].c)) {
      br[end] = false;
      if (end + 1 < n && IsTwoCharacterUnit(g[end].c, g[end + 1].c)) br[end + 1] = false;
    } else if (end + 1 < n && g[end].c == ' ' && (IsLetter(g[end + 1].c) || IsCjk(g[end + 1].c))) {
      br[end + 1] = false;  // "2 s", "3000 coins", "2000 金币"
    }
    i = end;
  }
  return br;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // A trailing ideographic space.
  while (s.size() >= 3 && s.substr(s.size() - 3) == "\xe3\x80\x80") s.remove_suffix(3);
  return s;
}

// Glyphs that make a line worth its own: not spaces, not closing punctuation.
size_t Weight(const std::vector<Glyph>& g, size_t first, size_t last) {
  size_t n = 0;
  for (size_t k = first; k < last; ++k)
    if (!IsSpace(g[k].c) && !IsCloser(g[k].c)) ++n;
  return n;
}

// Full-width punctuation that ends a clause: a line may well end after it.
bool IsPause(char32_t c) {
  switch (c) {
    case 0x3001:
    case 0x3002:
    case 0xff0c:
    case 0xff1a:
    case 0xff1b:
    case 0xff01:
    case 0xff1f:
      return true;
    default:
      return false;
  }
}

// A paragraph's last line of one or two characters: where the line before has a clause end (a
// full-width comma, colon...) at most three characters before its end, the break moves there, so
// the last words go down whole ("流星锤皮肤：冰|晶锤" becomes "流星锤皮肤：|冰晶锤"). Else a
// last line of a single character ("放", "中", "算。") takes as few pieces of the line before as
// make two characters ("即将开|放" becomes "即将|开放"). Either way what moves down must fit with
// it, and the line before keeps two characters of its own; closing punctuation counts for none.
void MendLastLine(const std::vector<Glyph>& g, const std::vector<bool>& br, std::vector<size_t>& starts,
                  const std::function<bool(size_t, size_t)>& fits) {
  constexpr size_t kFewest = 2, kShort = 3, kMostMoved = 3;
  if (starts.size() < 2) return;
  const size_t n = g.size(), last = starts.back(), prev = starts[starts.size() - 2];
  const size_t weight = Weight(g, last, n);
  if (weight == 0 || weight >= kShort) return;
  for (size_t k = last; k-- > prev + 1 && Weight(g, k, last) <= kMostMoved;)
    if (br[k] && IsPause(g[k - 1].c) && Weight(g, prev, k) >= kFewest && fits(k, n)) {
      starts.back() = k;
      return;
    }
  if (weight >= kFewest) return;
  for (size_t k = last; k-- > prev + 1;) {
    if (!br[k]) continue;
    if (!fits(k, n) || Weight(g, prev, k) < kFewest) return;
    if (Weight(g, k, n) >= kFewest) {
      starts.back() = k;
      return;
    }
  }
}

void BreakParagraph(std::string_view p, float maxWidth, const std::function<float(std::string_view)>& width,
                    std::vector<std::string>& out) {
  std::vector<Glyph> g = Decode(p);
  if (g.empty()) {
    out.emplace_back();
    return;
  }
  std::vector<bool> br = BreakOpportunities(g);
  // Pieces between break opportunities, each with the spaces after it.
  std::vector<std::pair<size_t, size_t>> pieces;  // glyph ranges [first, last)
  size_t start = 0;
  for (size_t i = 1; i <= g.size(); ++i)
    if (i == g.size() || br[i]) {
      pieces.emplace_back(start, i);
      start = i;
    }
  auto bytes = [&](size_t first, size_t last) {
    size_t from = g[first].at, to = last < g.size() ? g[last].at : p.size();
    return p.substr(from, to - from);
  };
  auto fits = [&](std::string_view s) { return width(TrimRight(s)) <= maxWidth; };

  std::vector<size_t> starts;  // each line's first glyph
  size_t lineFirst = 0;        // the current line's first glyph
  bool lineEmpty = true;
  for (auto [first, last] : pieces) {
    if (lineEmpty) {
      lineFirst = first;
    } else if (!fits(bytes(lineFirst, last))) {
      // Not a line of the leading spaces alone.
      if (!TrimRight(bytes(lineFirst, first)).empty()) starts.push_back(lineFirst);
      lineFirst = first;
      lineEmpty = true;
    }
    if (lineEmpty && !fits(bytes(first, last))) {
      // One piece wider than the line: cut it between characters.
      size_t from = first;
      for (size_t k = first + 1; k < last; ++k)
        if (!IsSpace(g[k].c) && !fits(bytes(from, k + 1)) && k > from) {
          starts.push_back(from);
          from = k;
        }
      lineFirst = from;
    }
    lineEmpty = false;
  }
  starts.push_back(lineFirst);
  MendLastLine(g, br, starts, [&](size_t first, size_t last) { return fits(bytes(first, last)); });
  for (size_t i = 0; i < starts.size(); ++i)
    out.emplace_back(TrimRight(bytes(starts[i], i + 1 < starts.size() ? starts[i + 1] : g.size())));
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view utf8, float maxWidth,
                                    const std::function<float(std::string_view)>& width) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    size_t nl = utf8.find('\n', from);
    std::string_view p = utf8.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from);
    if (!p.empty() && p.back() == '\r') p.remove_suffix(1);
    BreakParagraph(p, maxWidth, width, out);
    if (nl == std::string_view::npos) break;
    from = nl + 1;
  }
  return out;
}

}  // namespace engine
