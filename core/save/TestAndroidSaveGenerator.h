#pragma once

#include "core/cloud/AndroidCloudSaveModel.h"

// Two fixture records of the cloud copy's shape for developers trying the restore and its refund by hand; nothing
// in the running game calls them.
class TestAndroidSaveGenerator {
 public:
  static constexpr const char* FixtureVersion = "1.2.20_test";

  // The player save, history and experiments read from snapshot files on disk (SaveController::
  // LoadPrefDataFromDisk, version "1.2.20_test"), improvements emptied as in a cloud copy. Throws as that does.
  static AndroidCloudSaveModel GenerateAndroidCloudSaveModel();
  // A made-up save on planet 0 with one creature, five opened creatures and recorded improvement spending
  // (17 diamonds, 9 000 000 coins) already given back.
  static AndroidCloudSaveModel GenerateDeviceSaveModel();
};
