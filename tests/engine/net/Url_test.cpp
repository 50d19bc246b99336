#include "engine/net/Url.h"

#include <gtest/gtest.h>

using engine::Url;

TEST(Url, ParsesTheParts) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
    const char* query;
  };
  const Case cases[] = {
      {"http://example.test/a/b?x=1", "http", "example.test", -1, "/a/b", "x=1"},
      {"HTTPS://Host:8443", "https", "Host", 8443, "/", ""},
      {"glimmora-server://srv/timestamp.php?t=1#frag", "glimmora-server", "srv", -1, "/timestamp.php", "t=1"},
      {"http://user:pw@h:80/p", "http", "h", 80, "/p", ""},
      {"http://[::1]:81/v6", "http", "[::1]", 81, "/v6", ""},
      {"http://[::1]/v6", "http", "[::1]", -1, "/v6", ""},
      {"http://h?q", "http", "h", -1, "/", "q"},
      {"file:///etc/x", "file", "", -1, "/etc/x", ""},
  };
  for (const Case& c : cases) {
    auto url = Url::parse(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->scheme, c.scheme) << c.text;
    EXPECT_EQ(url->host, c.host) << c.text;
    EXPECT_EQ(url->port, c.port) << c.text;
    EXPECT_EQ(url->path, c.path) << c.text;
    EXPECT_EQ(url->query, c.query) << c.text;
  }
}

TEST(Url, RejectsMalformed) {
  for (const char* text : {"", "noscheme", "://h/", "1http://h/", "ht tp://h/", "http://h:99999/", "http://h:8a/"})
    EXPECT_FALSE(Url::parse(text)) << text;
}

TEST(Url, QueryValuesAreDecoded) {
  auto url = *Url::parse("x://h/p?a=1&name=J%C3%BCrgen+M&empty=&flag&bad=%zz%4");
  EXPECT_EQ(url.query_value("a"), "1");
  EXPECT_EQ(url.query_value("name"), "J\xC3\xBCrgen M");
  EXPECT_EQ(url.query_value("empty"), "");
  EXPECT_EQ(url.query_value("flag"), "");
  EXPECT_EQ(url.query_value("bad"), "%zz%4");
  EXPECT_EQ(url.query_value("missing"), std::nullopt);
}

TEST(Url, LogFormDropsHostQueryAndCredentials) {
  EXPECT_EQ(Url::parse("https://user:secret@h.example/p?token=abc")->for_log(), "https://…/p");
}
