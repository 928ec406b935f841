// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a wrapped label may end a line. English text breaks at spaces; Chinese (and other CJK)
// text may break between any two of its characters, except before closing punctuation ("，" "。"
// "）" ...) or after opening punctuation ("（" "「" ...). A number is never split, and it stays with
// what follows it: the character right after it ("3000金币" keeps "3000金币" or at least
// "3000金" together; a two-character unit such as "金币" or "小时" stays whole) and, after one
// space, the next word ("2 s", "3000 coins"). A line that cannot break where it must is cut
// between characters, as a last resort. A paragraph's short last line (one or two characters)
// takes the last words of the line before from a clause end (a full-width comma or colon) up to
// three characters back; failing that, a last line of one character takes as few pieces as make
// two.
//
// `width` measures a run of UTF-8 text; the result has no line wider than `maxWidth` that could
// have been broken, keeps the text's own line breaks and drops the spaces at each break.
std::vector<std::string> BreakLines(std::string_view utf8, float maxWidth,
                                    const std::function<float(std::string_view)>& width);

}  // namespace engine
