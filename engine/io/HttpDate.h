// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The time an HTTP Date header gives, as seconds since 1970-01-01 00:00:00 UTC. All three forms a
// server may send are read: "Sun, 06 Nov 1994 08:49:37 GMT" (the usual one), "Sunday, 06-Nov-94
// 08:49:37 GMT" and asctime's "Sun Nov  6 08:49:37 1994". Nothing for any other text or an
// impossible date.
std::optional<int64_t> ParseHttpDate(std::string_view text);

}  // namespace engine
