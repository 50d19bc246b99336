/*
 * Exercises reading snapshot files, named SavedData_<key>_<version>.xml, from a "Saves" folder
 * beside the data folder. Each test writes raw bytes there, then asks SaveController for a record
 * by key and version and checks either the parsed fields or the kind of exception. Names are
 * checked before any file is opened, the bytes are decoded as UTF-16 and the result is parsed as
 * JSON, and each of these stages has its own failure case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/save/HistorySaveData.h"
#include "core/save/SaveController.h"
#include "core/save/SaveTestSupport.h"
#include "engine/json/JsonError.h"
#include "engine/services/Platform.h"

namespace {

namespace fs = std::filesystem;

// The data folder one level down, so the snapshot files land in this test's own "Saves" folder.
class SaveFromDiskTest : public savetest::SaveTest {
 protected:
  SaveFromDiskTest() {
    // This folder must exist although no snapshot goes into it: the loader's path runs through
    // "data/..", which POSIX systems resolve only when "data" is there.
    fs::create_directories(dataFolder / "data");
    fs::create_directories(dataFolder / "Saves");
    engine::Platform::set_data_folder(dataFolder / "data");
  }

  // UTF-16LE bytes of ASCII or two-byte UTF-8 text, as the snapshot tool writes them.
  static std::string Utf16(const std::u16string& text) {
    std::string out;
    for (char16_t u : text) {
      // Low byte first: U+00FC becomes FC 00. A surrogate pair is simply two units in turn, so
      // U+1D11E (D834 DD1E) becomes 34 D8 1E DD.
      out += static_cast<char>(u & 0xFF);
      out += static_cast<char>(u >> 8);
    }
    return out;
  }
  void WriteSave(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a test loads it.
    std::ofstream(dataFolder / "Saves" / name, std::ios::binary) << bytes;
  }
};

TEST_F(SaveFromDiskTest, ReadsUtf16FilesWithAndWithoutAByteOrderMark) {
  // "Grüße" with a two-byte letter and a surrogate pair (U+1D11E).
  const std::u16string json =
      u"{\"ActualVersion\":\"Gr\u00FC\u00DFe \U0001D11E\",\"VersionsHistory\":[{\"Version\":\"1.2.20\"}]}";
  for (bool bom : {false, true}) {
    SCOPED_TRACE(bom ? "with a byte-order mark" : "without one");
    WriteSave("SavedData_PlayersHistoryData_1.2.20_test.xml", (bom ? std::string("\xFF\xFE") : "") + Utf16(json));
    auto history = SaveController::LoadPrefDataFromDisk<HistorySaveData>("PlayersHistoryData", "1.2.20_test");
    ASSERT_TRUE(history);
    // The literal is split after \x9F because a hex escape takes every hex digit that follows, and
    // the "e" would become part of it.
    EXPECT_EQ(history->ActualVersion,
              "Gr\xC3\xBC\xC3\x9F"
              "e \xF0\x9D\x84\x9E");
    ASSERT_EQ(history->VersionsHistory.size(), 1u);
    EXPECT_EQ(history->VersionsHistory[0].Version, "1.2.20");
  }
}

TEST_F(SaveFromDiskTest, AMissingFileFailsWithItsPath) {
  // The ".." stays in the expected text because the message gives the path as it was joined, not a
  // normalised one.
  fs::path expected = dataFolder / "data" / ".." / "Saves" / "SavedData_Data_1.2.20_test.xml";
  try {
    SaveController::LoadPrefDataFromDisk<HistorySaveData>("Data", "1.2.20_test");
    FAIL() << "expected a failure";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Save by path " + expected.string() + " doesn't exist!");
  }
}

TEST_F(SaveFromDiskTest, KeysAndVersionsThatWouldNameAnotherFileAreRefused) {
  // Files such names would reach if they were joined as they are.
  std::ofstream(dataFolder / "SavedData_x_1.xml") << "{}";
  WriteSave("SavedData_a", "{}");
  // The key with a NUL byte is built with its length, 3; from a plain literal the string would end
  // at the NUL and become the ordinary key "a".
  struct Case {
    std::string key;
    std::string version;
  } cases[] = {
      {"../x", "1"},
      {"x", "../../SavedData_x_1"},
      {"a/b", "1"},
      {"a\\b", "1"},
      {"", "1"},
      {"Data", ""},
      {"..", "1"},
      {"Data", "1..2"},
      {std::string("a\0b", 3), "1"},
      {"Data", "1\n"},
      {"C:Data", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " / " + c.version);
    EXPECT_THROW(SaveController::LoadPrefDataFromDisk<HistorySaveData>(c.key, c.version), std::invalid_argument);
  }
  EXPECT_EQ(log.with("SAVES: a save file name").size(), std::size(cases));
}

TEST_F(SaveFromDiskTest, BrokenFilesFailTheRead) {
  // Well-formed UTF-16 that stops after the colon, so decoding succeeds and the JSON parser is
  // what fails.
  WriteSave("SavedData_Data_bad.xml", Utf16(u"{\"ActualVersion\": "));
  EXPECT_THROW(SaveController::LoadPrefDataFromDisk<HistorySaveData>("Data", "bad"), engine::JsonError);
  // "{}" gives 4 bytes and the extra "x" makes 5, which is no whole number of two-byte units.
  WriteSave("SavedData_Data_odd.xml", Utf16(u"{}") + "x");
  EXPECT_THROW(SaveController::LoadPrefDataFromDisk<HistorySaveData>("Data", "odd"), std::runtime_error);
  // UTF-8 read as UTF-16 is not JSON either.
  WriteSave("SavedData_Data_utf8.xml", "{\"ActualVersion\":\"x\"}");
  EXPECT_THROW(SaveController::LoadPrefDataFromDisk<HistorySaveData>("Data", "utf8"), std::runtime_error);
}

}  // namespace
