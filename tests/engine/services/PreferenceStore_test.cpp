/*
 * Runs typed key/value preference stores through one shared contract. The parameterized suite
 * builds a memory store or a file store for each test and expects the same answers from both,
 * which keeps them interchangeable behind the interface. Plain tests then cover the memory store's
 * byte limit and forced flush failure, and the static facade that takes ownership of a store and
 * passes calls on to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PreferenceStoreError.h"
#include "engine/services/Preferences.h"
#include "support/TempFolder.h"

using namespace engine;

// The contract every store keeps, run against both forms.
class PreferenceStoreContract : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    Log::set_echo(false);
    // Anything but "memory" selects the file store, so a further store name needs its own branch
    // here as well as an entry in the instantiation below.
    if (GetParam() == "memory") {
      store_ = std::make_unique<MemoryPreferenceStore>();
    } else {
      store_ = std::make_unique<FilePreferenceStore>(folder_.path());
    }
  }
  void TearDown() override { Log::set_echo(true); }

  // Declared before store_ because members are destroyed in reverse order: the store goes first,
  // while the folder it was built on still exists.
  TempFolder folder_;
  std::unique_ptr<IPreferenceStore> store_;
};

TEST_P(PreferenceStoreContract, MissingKeyOrOtherTypeAnswersTheDefault) {
  auto& s = *store_;
  EXPECT_EQ(s.get_int("absent", 7), 7);
  EXPECT_EQ(s.get_float("absent", 1.5f), 1.5f);
  EXPECT_EQ(s.get_string("absent", "def"), "def");

  s.set_int("i", 3);
  s.set_float("f", 0.3f);
  s.set_string("s", "12");
  EXPECT_EQ(s.get_int("i", 0), 3);
  // Compared exactly on purpose: 0.3 has no exact binary form, so a store that rounds the value
  // would show up here.
  EXPECT_EQ(s.get_float("f", 0), 0.3f);
  EXPECT_EQ(s.get_string("s", ""), "12");

  // No conversions between types, not even the obvious ones.
  EXPECT_EQ(s.get_float("i", -1), -1);
  EXPECT_EQ(s.get_string("i", "d"), "d");
  EXPECT_EQ(s.get_int("f", -1), -1);
  EXPECT_EQ(s.get_int("s", -1), -1);

  // A key changes type when set with another one.
  s.set_string("i", "now text");
  EXPECT_EQ(s.get_int("i", -1), -1);
  EXPECT_EQ(s.get_string("i", ""), "now text");
}

TEST_P(PreferenceStoreContract, EmptyKeyAndValueAreOrdinary) {
  auto& s = *store_;
  s.set_string("", "");
  EXPECT_TRUE(s.has_key(""));
  EXPECT_EQ(s.get_string("", "def"), "");
}

TEST_P(PreferenceStoreContract, DeleteKeyAndDeleteAll) {
  auto& s = *store_;
  s.set_int("a", 1);
  s.set_string("b", "x");
  s.set_float("c", 2);

  s.delete_key("a");
  // Deleting an absent key must pass quietly, without throwing.
  s.delete_key("never there");
  EXPECT_FALSE(s.has_key("a"));
  EXPECT_EQ(s.get_int("a", 9), 9);
  EXPECT_TRUE(s.has_key("b"));

  s.delete_all();
  EXPECT_FALSE(s.has_key("b"));
  EXPECT_FALSE(s.has_key("c"));
  s.set_int("a", 5);  // still usable afterwards
  EXPECT_EQ(s.get_int("a", 0), 5);
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreContract, ::testing::Values("memory", "file"));

TEST(MemoryPreferenceStore, FullStoreRefusesTheSetAndKeepsTheOldValue) {
  MemoryPreferenceStore s(10);  // bytes of keys plus values
  s.set_string("k", "12345");   // 6
  try {
    // One key byte plus ten value bytes makes 11, over the limit of 10.
    s.set_string("k", "1234567890");
    FAIL() << "expected a full store";
  } catch (const PreferenceStoreError& e) {
    EXPECT_EQ(e.kind(), PreferenceStoreError::Kind::Full);
  }
  EXPECT_EQ(s.get_string("k", ""), "12345");
  // Replacing a value frees its old size; deleting frees it all.
  s.set_string("k", "123456789");
  // The key and nine characters fill exactly 10 bytes, which fits only if the old 6 were released
  // first. Nothing is left for another key.
  EXPECT_THROW(s.set_int("x", 1), PreferenceStoreError);
  s.delete_key("k");
  s.set_int("x", 1);
  // One byte for the key and four for the int.
  EXPECT_EQ(s.used_bytes(), 5u);
}

TEST(MemoryPreferenceStore, FlushFailureIsTheStoresOwnErrorKind) {
  MemoryPreferenceStore s;
  s.flush();
  s.set_fail_flush(true);
  try {
    s.flush();
    FAIL() << "expected a failed flush";
  } catch (const PreferenceStoreError& e) {
    EXPECT_EQ(e.kind(), PreferenceStoreError::Kind::Failed);
  }
}

TEST(Preferences, FacadeForwardsToTheStoreItWasGiven) {
  auto owned = std::make_unique<MemoryPreferenceStore>();
  // Ownership moves to the facade on the next line, so this pointer is valid only until the store
  // is replaced.
  auto* raw = owned.get();
  Preferences::set_store(std::move(owned));
  Preferences::set_int("localizatorForceLanguage", 14);
  EXPECT_EQ(raw->get_int("localizatorForceLanguage", 0), 14);
  EXPECT_EQ(Preferences::get_string("localizatorForceLanguage", "d"), "d");
  raw->set_fail_flush(true);
  EXPECT_THROW(Preferences::flush(), PreferenceStoreError);

  // Clearing the store falls back to a fresh in-memory one.
  Preferences::set_store(nullptr);
  EXPECT_FALSE(Preferences::has_key("localizatorForceLanguage"));
  // Must not throw: the failure flag was set on the replaced store.
  Preferences::flush();
}
