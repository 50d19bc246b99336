/*
 * Tests turning records into JSON text and back. The sample types at the top list their saved
 * fields with ENGINE_RECORD and between them cover numbers, enums, text, nested records, arrays
 * and owning pointers. Most tests write a record, read the text back and compare, or read
 * hand-written text and check what changed. Others fix the exact text, the errors with their key
 * paths, and the independence from the C locale.
 */
#include "engine/json/Json.h"
#include "engine/json/TextWriter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "support/CommaLocale.h"

namespace savetest {

enum class Race : std::int32_t { Simple = 0, Hybrids = 1, Robots = 2 };
// An unscoped enum with a gap, so that a value written by position (1) rather than by number (7)
// would show.
enum Plain { PlainA, PlainB = 7 };

struct Vec3 {
  float x = 0, y = 0, z = 0;
};
// Names the fields to save, in the order they are written.
ENGINE_RECORD(Vec3, x, y, z)

struct Creature {
  std::int32_t Id = -1;
  Race Kind = Race::Simple;
  Vec3 Position;
  bool Light = false;
  bool Mutant = false;  // in memory only
};
ENGINE_RECORD(Creature, Id, Kind, Position, Light)

struct Planet {
  std::string Name = "earth";
  std::vector<Creature> Cretures;
  // Not empty on creation, so a test can tell an array that was read as empty from one that was
  // never read.
  std::vector<std::int32_t> Levels{1, 2};
  std::vector<std::vector<int>> Grid{{1}};
  std::vector<Race> Races;
  std::vector<std::string> Tags;
  std::vector<bool> Flags;
  Plain Mode = PlainA;
};
ENGINE_RECORD(Planet, Name, Cretures, Levels, Grid, Races, Tags, Flags, Mode)

struct Save {
  std::int32_t version = 6;
  double FirstSaveSynchronized = -1;
  std::uint32_t SaveCount = 0;
  std::uint64_t Big = 0;
  std::int64_t Signed = 0;
  float Volume = 0.5f;
  // Null on creation. Writing a null pointer gives the record's default values, and reading
  // creates the object only if its key is present.
  std::shared_ptr<Planet> Current;
  std::unique_ptr<Vec3> Spot;
  std::vector<Planet> Planets;
};
ENGINE_RECORD(Save, version, FirstSaveSynchronized, SaveCount, Big, Signed, Volume, Current, Spot, Planets)

}  // namespace savetest

namespace {

using namespace savetest;
using engine::JsonError;
namespace json = engine::json;

// Compares bytes because == calls -0.0 and 0.0 equal, which would hide a lost sign.
template <class T>
bool same_bits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(JsonRecord, TreeRoundTripsEveryValueExactly) {
  Save save;
  save.version = 7;
  save.FirstSaveSynchronized = 1712345678.123456789;
  save.SaveCount = std::numeric_limits<std::uint32_t>::max();
  // 9007199254740993, the first whole number a double cannot hold: a detour through double would
  // change it.
  save.Big = (std::uint64_t{1} << 53) + 1;
  save.Signed = std::numeric_limits<std::int64_t>::min();
  save.Volume = 0.1f;
  save.Current = std::make_shared<Planet>();
  save.Current->Name = "Ocean \"deep\"\n\u00e9";
  // The last value of each creature is Mutant, set to true in the first so that its loss can be
  // seen below.
  save.Current->Cretures = {{3, Race::Robots, {1.5f, -2.25f, 0.3f}, true, true}, {4, Race::Hybrids, {}, false, false}};
  save.Current->Races = {Race::Robots, Race::Simple};
  save.Current->Tags = {"", "a,b"};
  save.Current->Flags = {true, false, true};
  save.Current->Mode = PlainB;
  save.Spot = std::make_unique<Vec3>(Vec3{7, 8, 9});
  save.Planets.resize(2);
  // Must come back empty: the read has to replace the default {1, 2}, not keep it or add to it.
  save.Planets[1].Levels = {};

  const Save back = json::from_string<Save>(json::to_string(save));
  EXPECT_EQ(back.version, 7);
  EXPECT_TRUE(same_bits(back.FirstSaveSynchronized, save.FirstSaveSynchronized));
  EXPECT_EQ(back.SaveCount, save.SaveCount);
  EXPECT_EQ(back.Big, save.Big);
  EXPECT_EQ(back.Signed, save.Signed);
  EXPECT_TRUE(same_bits(back.Volume, 0.1f));
  ASSERT_TRUE(back.Current);
  EXPECT_EQ(back.Current->Name, save.Current->Name);
  ASSERT_EQ(back.Current->Cretures.size(), 2u);
  const Creature& c = back.Current->Cretures[0];
  EXPECT_EQ(c.Id, 3);
  EXPECT_EQ(c.Kind, Race::Robots);
  EXPECT_TRUE(same_bits(c.Position.z, 0.3f));
  EXPECT_TRUE(c.Light);
  EXPECT_FALSE(c.Mutant) << "a field left out of the list is not saved";
  EXPECT_EQ(back.Current->Races, save.Current->Races);
  EXPECT_EQ(back.Current->Tags, save.Current->Tags);
  EXPECT_EQ(back.Current->Flags, save.Current->Flags);
  EXPECT_EQ(back.Current->Mode, PlainB);
  ASSERT_TRUE(back.Spot);
  EXPECT_EQ(back.Spot->z, 9.f);
  ASSERT_EQ(back.Planets.size(), 2u);
  EXPECT_TRUE(back.Planets[1].Levels.empty());
  // Left untouched before the write, so its defaults make the trip as ordinary values.
  EXPECT_EQ(back.Planets[0].Levels, (std::vector<std::int32_t>{1, 2}));
}

TEST(JsonRecord, FloatsAndDoublesComeBackBitEqual) {
  // Includes the edges of the range: 5e-324 is the smallest positive double,
  // 2.2250738585072009e-308 lies just below the normal numbers, and 1.7976931348623157e308 is the
  // largest finite one.
  const double doubles[] = {0.1,
                            1.0 / 3,
                            -0.0,
                            5e-324,
                            2.2250738585072009e-308,
                            1.7976931348623157e308,
                            123456789012345678.0,
                            0.30000000000000004,
                            -1};
  for (double d : doubles) {
    Save s;
    s.FirstSaveSynchronized = d;
    const auto back = json::from_string<Save>(json::to_string(s));
    EXPECT_TRUE(same_bits(back.FirstSaveSynchronized, d)) << d;
  }
  // The same edges for float: 1e-45f rounds to the smallest positive float, 1.17549435e-38f is the
  // smallest normal one, and 16777216 is 2^24, after which whole numbers start to be skipped.
  const float floats[] = {0.1f,           1.f / 3,         -0.f,       1e-45f, 1.17549435e-38f,
                          3.40282347e38f, -3.40282347e38f, 16777216.f, 0.3f,   2.5e-7f};
  for (float f : floats) {
    Save s;
    s.Volume = f;
    const auto back = json::from_string<Save>(json::to_string(s));
    EXPECT_TRUE(same_bits(back.Volume, f)) << f;
  }
}

TEST(JsonRecord, TextKeepsFieldOrderAndShortFloats) {
  // Declaration order, not alphabetical (Id, Light, Position, Kind would be).
  const Creature c{5, Race::Robots, {0.1f, -1.5f, 0}, true};
  // The enum is written as its number, 2. A float is written with the digits that a float needs:
  // 0.1f widened to double would print as 0.10000000149011612.
  EXPECT_EQ(json::to_string(c), R"({"Id":5,"Kind":2,"Position":{"x":0.1,"y":-1.5,"z":0.0},"Light":true})");

  Save big;
  // 2^64 - 1 does not fit a signed 64-bit integer, so this also checks that the value stays
  // unsigned.
  big.Big = std::numeric_limits<std::uint64_t>::max();
  EXPECT_NE(json::to_string(big).find(R"("Big":18446744073709551615)"), std::string::npos);
}

// The direct writer keeps the text of the floats it wrote: whatever comes again, or lands on a kept one's place,
// each float is written as the DOM writes it.
TEST(JsonRecord, TheDirectWriterWritesEveryFloatAsTheDomDoesHoweverOftenItComes) {
  Planet planet;
  const float odd[] = {0.1f, -0.f, 0.f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, 16777216.f, 0.3f, 2.5e-7f, 1e20f};
  // The second round repeats the first value for value, with 9030 other floats in between, so kept
  // texts are both found again and replaced.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3000; ++i)
      planet.Cretures.push_back({i, Race::Simple, {i * 0.37f, -i / 7.f, static_cast<float>(i) * 1e-3f}, false});
    // Tripling 3.40282347e38f overflows to infinity, so the two writers are also compared on a
    // value that JSON cannot express.
    for (float f : odd) planet.Cretures.push_back({0, Race::Robots, {f, -f, f * 3}, true});
  }
  const std::string text = json::to_text(planet);
  EXPECT_EQ(text, json::to_string(planet));
  EXPECT_EQ(json::to_text(planet), text) << "a second writing, from the kept texts";
}

TEST(JsonRecord, NothingIsWrittenAsNull) {
  Save save;  // null shared_ptr and unique_ptr
  // JSON has no NaN or infinity, and nlohmann writes them as null. Here a NaN becomes 0.0 and an
  // infinity the largest finite value of its sign.
  save.Volume = std::numeric_limits<float>::quiet_NaN();
  save.FirstSaveSynchronized = std::numeric_limits<double>::infinity();
  const std::string text = json::to_string(save);
  EXPECT_EQ(text.find("null"), std::string::npos) << text;
  const auto dom = json::parse(text);
  // The null pointer was written as a newly created Planet, hence the default name and levels.
  EXPECT_EQ(dom["Current"]["Name"], "earth");
  EXPECT_EQ(dom["Current"]["Levels"], nlohmann::json::array({1, 2}));
  EXPECT_EQ(dom["Spot"], nlohmann::json::parse(R"({"x":0.0,"y":0.0,"z":0.0})"));
  EXPECT_EQ(dom["Volume"], 0.0);
  EXPECT_EQ(dom["FirstSaveSynchronized"], std::numeric_limits<double>::max()) << "an infinity is the largest finite";
  save.FirstSaveSynchronized = -std::numeric_limits<double>::infinity();
  save.Volume = std::numeric_limits<float>::infinity();
  const auto negative = json::parse(json::to_string(save));
  EXPECT_EQ(negative["FirstSaveSynchronized"], -std::numeric_limits<double>::max());
  // Clamped to the limit of the field's own type: the largest float, not the largest double, which
  // would fail to read back into a float.
  EXPECT_EQ(json::from_string<Save>(json::to_string(save)).Volume, std::numeric_limits<float>::max());
  EXPECT_FALSE(dom["Current"].contains("Grid")) << "arrays of arrays are skipped";
}

TEST(JsonRecord, ReadingOverwritesOnlyPresentKeys) {
  // Mixes the cases a reader has to bear: an unknown key is passed over, a null leaves the field
  // alone, and a missing key does the same at every depth.
  const auto save = json::from_string<Save>(R"({
      "SaveCount": 3, "Unknown": {"deep": [1, 2]}, "version": null, "Volume": null,
      "Current": {"Name": "mars", "Grid": [[5, 6]], "Cretures": [null, {"Id": 9, "Extra": true}]},
      "Planets": [{}]})");
  EXPECT_EQ(save.SaveCount, 3u);
  EXPECT_EQ(save.version, 6) << "null keeps the creation value";
  EXPECT_EQ(save.Volume, 0.5f);
  EXPECT_EQ(save.FirstSaveSynchronized, -1);
  EXPECT_FALSE(save.Spot) << "an absent record stays as created";
  ASSERT_TRUE(save.Current) << "a present record is made before it is read";
  EXPECT_EQ(save.Current->Name, "mars");
  EXPECT_EQ(save.Current->Grid, (std::vector<std::vector<int>>{{1}})) << "arrays of arrays are not read";
  EXPECT_EQ(save.Current->Levels, (std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(save.Current->Cretures.size(), 2u);
  EXPECT_EQ(save.Current->Cretures[0].Id, -1) << "a null element is a default element";
  EXPECT_EQ(save.Current->Cretures[1].Id, 9);
  // An empty object still counts as an element, made with default fields.
  ASSERT_EQ(save.Planets.size(), 1u);
  EXPECT_EQ(save.Planets[0].Name, "earth");

  // Into an existing object: its current values are the defaults.
  Save existing;
  existing.SaveCount = 40;
  existing.Big = 2;
  // This overload fills the given object instead of creating one, so SaveCount keeps its 40.
  json::from_string(R"({"Big": 9})", existing);
  EXPECT_EQ(existing.SaveCount, 40u);
  EXPECT_EQ(existing.Big, 9u);
}

TEST(JsonRecord, MalformedTextThrows) {
  // Covers empty text, text cut short, a trailing comma, text after the end of the value, and
  // single quotes. try_parse reports the same failures as an empty result instead of throwing.
  for (const char* text : {"", " ", "{", R"({"version":})", "[1,]", "{} x", "nul", R"({'a':1})", "{\"a\":1,}"}) {
    EXPECT_THROW(json::from_string<Save>(text), JsonError) << text;
    EXPECT_FALSE(json::try_parse(text).has_value()) << text;
  }
}

TEST(JsonRecord, WrongKindThrowsNamingTheKey) {
  // Beside wrong kinds, these are numbers of the right kind that do not fit: 3000000000 is above
  // the int32 limit of 2147483647, 1e30 is above that of uint64, and -3.4028236e38 is just past
  // the largest float. The key is the full path, with array indexes from 0, and "(root)" when the
  // outermost value is wrong.
  const struct {
    const char* text;
    const char* key;
  } cases[] = {
      {R"({"version": "6"})", "version"},
      {R"({"version": 1.5})", "version"},
      {R"({"version": 3000000000})", "version"},
      {R"({"SaveCount": -1})", "SaveCount"},
      {R"({"Big": 1e30})", "Big"},
      {R"({"Volume": 1e300})", "Volume"},
      {R"({"Volume": -3.4028236e38})", "Volume"},
      {R"({"Volume": true})", "Volume"},
      {R"({"Current": 5})", "Current"},
      {R"({"Planets": {}})", "Planets"},
      {R"({"Planets": [{"Cretures": [{}, {"Id": "x"}]}]})", "Planets[0].Cretures[1].Id"},
      {R"({"Current": {"Flags": [true, 1]}})", "Current.Flags[1]"},
      {R"({"Current": {"Tags": [3]}})", "Current.Tags[0]"},
      {R"({"Current": {"Races": [2.5]}})", "Current.Races[0]"},
      {"[]", "(root)"},
  };
  for (const auto& c : cases) {
    try {
      (void)json::from_string<Save>(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonError& e) {
      EXPECT_EQ(e.key(), c.key) << c.text;
      // The path must be in the message too, for whoever sees only the printed error.
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
}

TEST(JsonRecord, LenientNumbersThatLoseNothing) {
  const auto save =
      json::from_string<Save>(R"({"version": 7.0, "Volume": 2, "FirstSaveSynchronized": 18446744073709551615,
                                                "Signed": -5, "Big": 4.0})");
  // 7.0 has no fraction, so an integer field takes it; 1.5 in the same field is an error.
  EXPECT_EQ(save.version, 7);
  EXPECT_EQ(save.Volume, 2.f);
  // 2^64 - 1 has no exact double. The text and this literal both round to 2^64, so plain equality
  // holds.
  EXPECT_EQ(save.FirstSaveSynchronized, 18446744073709551615.0);
  EXPECT_EQ(save.Signed, -5);
  EXPECT_EQ(save.Big, 4u);
}

TEST(JsonRecord, WorksWithNlohmannDirectly) {
  std::vector<Creature> list(2);
  list[0] = {1, Race::Hybrids, {}, true, false};
  list[1].Id = 2;
  // No engine function is called here: the record macro alone lets nlohmann convert the type, also
  // as an element of a vector.
  nlohmann::json dom = list;
  EXPECT_EQ(dom[0]["Kind"], 1);
  const auto back = dom.get<std::vector<Creature>>();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].Kind, Race::Hybrids);
  EXPECT_EQ(back[1].Id, 2);

  // The conversion has to work for nlohmann's ordered type as well as for its default one.
  nlohmann::ordered_json ordered = Creature{};
  EXPECT_EQ(ordered.begin().key(), "Id");
}

TEST(JsonRecord, PrettyTextReadsBack) {
  Save save;
  save.Planets.resize(1);
  // The second argument asks for line breaks and indentation.
  const std::string pretty = json::to_string(save, true);
  EXPECT_NE(pretty.find('\n'), std::string::npos);
  // Save has no equality operator, so the two records are compared through their compact text.
  EXPECT_EQ(json::to_string(json::from_string<Save>(pretty)), json::to_string(save));
}

TEST(JsonRecord, InvalidUtf8DoesNotFailTheWrite) {
  Planet p;
  // The byte 0xff never occurs in valid UTF-8, and nlohmann's default is to throw on it when
  // writing. The test asks that neither writing nor reading throws, and leaves open what the byte
  // becomes.
  p.Name = "ab\xff";
  std::string text;
  ASSERT_NO_THROW(text = json::to_string(p));
  EXPECT_NO_THROW(json::from_string<Planet>(text));
}

TEST(JsonRecord, CommaDecimalLocaleDoesNotChangeText) {
  Save save;
  // Both values have a fraction, so a decimal separator must appear in the text.
  save.FirstSaveSynchronized = 1234.5678;
  save.Volume = 0.25f;
  // Taken before the locale changes, as the text to match later.
  const std::string before = json::to_string(save);
  // Such a locale has to be installed on the machine; without one there is nothing to test.
  if (!testsupport::UseCommaCLocale()) GTEST_SKIP() << "no locale with a comma decimal separator";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  const std::string during = json::to_string(save);
  // Read while the comma is still in force, so that parsing is tested under it and not just
  // writing.
  const auto back = json::from_string<Save>(during);
  // The C locale belongs to the whole process, so it is put back before the checks and before
  // other tests run.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(during, before);
  EXPECT_EQ(back.FirstSaveSynchronized, 1234.5678);
  EXPECT_EQ(back.Volume, 0.25f);
}

}  // namespace
