/*
 * Tests number holders that keep a value as a stored part and an offset, and the conversions
 * around them. Storing picks the offset anew, so the memory differs while Value() gives the number
 * back: integers exactly, doubles within rounding. Texts and JSON must not depend on the global
 * locale, and conversions from double must clamp instead of overflowing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "core/data/MyVector3.h"
#include "core/data/PlayerResourcesData.h"
#include "core/values/NumberConversions.h"
#include "core/values/SDouble.h"
#include "core/values/SFloat.h"
#include "core/values/SInt.h"
#include "engine/json/Json.h"
#include "engine/services/Random.h"

namespace {

class ObscuredNumbersTest : public ::testing::Test {
 protected:
  // A fixed seed makes the random draws repeat from run to run; with a changing one, the checks
  // that two offsets differ could fail by an equal draw.
  ObscuredNumbersTest() { engine::Random::instance().seed(1234); }
};

TEST_F(ObscuredNumbersTest, EmptyHoldersReadAndPrintZero) {
  EXPECT_EQ(SDouble().Value(), 0.0);
  EXPECT_EQ(SDouble().ToString(), "0");
  EXPECT_EQ(SInt().Value(), 0);
  EXPECT_EQ(SInt().ToString(), "0");
}

TEST_F(ObscuredNumbersTest, TheBytesInMemoryChangeOnEveryStoreWhileTheNumberStays) {
  SDouble a = 1000.0, b = 1000.0;
  EXPECT_EQ(a.Value(), 1000.0);
  EXPECT_EQ(b.Value(), 1000.0);
  EXPECT_NE(a.GetOffset(), b.GetOffset());
  EXPECT_NE(a.GetStoredPart(), 1000.0);
  EXPECT_NE(a.GetStoredPart(), b.GetStoredPart());

  SInt i = 7, j = 7;
  EXPECT_EQ(static_cast<int32_t>(i), 7);
  EXPECT_NE(i.GetOffset(), j.GetOffset());
  EXPECT_NE(i.GetStoredPart(), j.GetStoredPart());

  SFloat f(3.f);
  const int32_t before = f.GetOffset();
  f.SetValue(3.f);
  EXPECT_EQ(f.Value(), 3.f);
  EXPECT_NE(f.GetOffset(), before);
}

TEST_F(ObscuredNumbersTest, OffsetsStayInsideTheirRange) {
  for (int n = 0; n < 2000; ++n) {
    SInt held = n;
    // The range is half open: -123456 may occur, 123456 may not.
    EXPECT_GE(held.GetOffset(), -123456);
    EXPECT_LT(held.GetOffset(), 123456);
  }
}

TEST_F(ObscuredNumbersTest, IntegersReadBackExactlyThroughTheWrapAround) {
  const int32_t cases[] = {0,
                           1,
                           -1,
                           123456,
                           -123456,
                           std::numeric_limits<int32_t>::max(),
                           std::numeric_limits<int32_t>::min(),
                           std::numeric_limits<int32_t>::max() - 5};
  // Next to the limits an offset of one sign or the other carries the stored part out of 32 bits,
  // and reading has to wrap back by the same amount. For max - 5 an upward shift beyond 5 does so.
  for (int32_t v : cases) {
    for (int round = 0; round < 50; ++round) {  // many offsets of both signs
      SInt held = v;
      ASSERT_EQ(held.Value(), v) << "offset " << held.GetOffset();
    }
  }
  // The smallest int32_t has no positive counterpart, so a text made by negating it first would
  // overflow.
  EXPECT_EQ(SInt(std::numeric_limits<int32_t>::min()).ToString(), "-2147483648");
}

TEST_F(ObscuredNumbersTest, DoublesReadBackAsRoundedAndExtremesSurvive) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double max = std::numeric_limits<double>::max();
  struct Case {
    double stored;
    double tolerance;
  } cases[] = {{0, 0}, {1e15, 0}, {-42, 0}, {max, 0}, {-max, 0}, {inf, 0}, {-inf, 0}, {0.1, 1e-9}, {123.456, 1e-9}};
  // Tolerance 0 asks for the identical number. At the largest double an offset is far smaller than
  // one rounding step, and infinity absorbs it, while 0.1 and 123.456 may lose their last digits
  // to the shift.
  for (const auto& c : cases) {
    for (int round = 0; round < 20; ++round) {
      SDouble held = c.stored;
      if (c.tolerance == 0)
        ASSERT_EQ(held.Value(), c.stored);
      else
        ASSERT_NEAR(held.Value(), c.stored, c.tolerance);
    }
  }
  EXPECT_TRUE(std::isnan(SDouble(std::nan("")).Value()));
  EXPECT_EQ(SFloat(std::numeric_limits<float>::infinity()).Value(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(SFloat(-1024.f).Value(), -1024.f);
}

// A locale that writes ',' for the decimal mark, as many players' phones do.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(ObscuredNumbersTest, TextsUseAPointWhateverTheLocale) {
  // This changes the locale of the whole process, so results are gathered first and checked after
  // the saved one is back: a failed check cannot leave the comma behind. The locale object owns
  // the facet and deletes it.
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  SDouble half = 0.5;
  const std::string doubleText = half.ToString();
  const std::string floatText = SFloat(0.5f).ToString();
  const std::string big = SDouble(1e20).ToString();
  const std::string position = MyVector3(1.25f, -0.5f, 2.f).ToString();
  const MyVector3 parsed = MyVector3::Parse("1.5,2.25,-3.125");
  PlayerResourcesData money;
  money.SpecialMoney = {0.5};
  // With a decimal comma the list would read [0,5], two numbers instead of one.
  const std::string json = engine::json::to_string(money);
  const auto readBack = engine::json::from_string<PlayerResourcesData>(json);
  std::locale::global(saved);
  EXPECT_NE(json.find("[0.5]"), std::string::npos) << json;
  EXPECT_EQ(readBack.SpecialMoney, std::vector<double>{0.5});
  EXPECT_EQ(position, "1.25,-0.5,2");
  EXPECT_EQ(parsed, MyVector3(1.5f, 2.25f, -3.125f));
  EXPECT_EQ(doubleText, "0.5");
  EXPECT_EQ(floatText, "0.5");
  EXPECT_EQ(big.find(','), std::string::npos) << big;
}

// Casting a double that does not fit the integer type is undefined in C++, so such input needs
// limits. -3.7 gives 0 unsigned and -3 signed, cut towards zero; 3e9 fits 64 bits but is held at
// 2147483647 in 32.
TEST(NumberConversions, SaturateInsteadOfOverflowing) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double in;
    uint64_t unsignedOut;
    int32_t intOut;
  } cases[] = {
      {10.9, 10, 10},
      {-3.7, 0, -3},
      {std::nan(""), 0, 0},
      {-inf, 0, std::numeric_limits<int32_t>::min()},
      {inf, std::numeric_limits<uint64_t>::max(), std::numeric_limits<int32_t>::max()},
      {3e9, 3000000000u, std::numeric_limits<int32_t>::max()},
      {-3e9, 0, std::numeric_limits<int32_t>::min()},
      {1e30, std::numeric_limits<uint64_t>::max(), std::numeric_limits<int32_t>::max()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUInt64Floored(c.in), c.unsignedOut) << c.in;
    EXPECT_EQ(TruncateToInt32(c.in), c.intOut) << c.in;
  }
}

}  // namespace
