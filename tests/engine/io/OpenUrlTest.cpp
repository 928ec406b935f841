// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/io/Debug.h"
#include "engine/io/OpenUrl.h"

using engine::OpenUrl;

namespace {

// Checks which addresses OpenUrl accepts and that Open hands only those to the installed handler.
// The first test runs IsAllowed over a table of forms; the second records what reaches the handler
// and reads the log.
TEST(OpenUrl, OnlyPlainHttpAndHttpsAddressesPass) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme is matched without regard to case; a missing host, a space or newline, or anything
  // before the scheme gets the address refused.
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c", true},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"-https://example.org", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
  };
  for (const Case& c : cases) EXPECT_EQ(OpenUrl::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(OpenUrl, HandlerGetsAllowedAddressesOnly) {
  engine::Debug::SetQuiet(true);
  std::vector<std::string> opened;
  OpenUrl::SetHandler([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  engine::Debug::Capture cap;
  EXPECT_TRUE(OpenUrl::Open("https://example.org/privacy"));
  EXPECT_FALSE(OpenUrl::Open("file:///etc/passwd"));
  // The handler holds a reference to the local `opened`, so it must be removed before the test
  // returns.
  OpenUrl::SetHandler({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
  EXPECT_TRUE(cap.Contains("[E] OpenUrl: refused"));
  // The refusal is logged without repeating the refused address.
  EXPECT_FALSE(cap.Contains("passwd"));
}

}  // namespace
