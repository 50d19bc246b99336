#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Puts a save's records into the preference store with one flush. The records are gathered as texts where the
// game's state is (a Batch on the main thread); encrypting them, storing them and writing the store are the
// writer's. With a writer thread (a windowed run) a save in the background (the autosave) returns at once and
// the frame goes on while the writer works; every other save, and every other write to the store, first waits
// for what was handed over. Without one (headless runs, tests) the writing is done in the caller's thread.
class SaveWriter {
 public:
  // While it lives, SPlayerPrefs' setters hand their values to it instead of the store; Commit (or the end of
  // the batch) writes them all with one flush. A batch opened inside another joins it.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // True when every record is stored and flushed, or handed to the writer thread for a save in the
    // background. The first call writes; a later one answers the same.
    bool Commit();
    // A record whose text the writer makes: `text` runs on the writer thread, so it may read only what it owns.
    void AddLater(std::string_view key, std::function<std::string()> text);

   private:
    bool outer = false;
    bool committed = false;
    bool result = true;
  };

  // While it lives, the batches committed on this thread may end before their write does.
  class InBackground {
   public:
    InBackground();
    ~InBackground();
    InBackground(const InBackground&) = delete;
    InBackground& operator=(const InBackground&) = delete;

   private:
    bool was = false;
  };

  // True when an open batch took the value for the stored key name (SPlayerPrefs' setters ask).
  static bool Gather(std::string_view name, std::string_view value);
  static bool Gathering();

  // A writer thread for the saves, or none. The store must then take calls from two threads.
  static void SetThreaded(bool threaded);
  static bool Threaded();
  // Until everything handed over is written; false when the last write failed.
  static bool Wait();
  // Nothing handed over is still to be written.
  static bool Idle();

  // For tests: the record texts encrypted so far, the batches written (one flush each) and a call the writer
  // makes before each write, on its thread (a test holds a write there).
  static uint64_t EncryptedRecords();
  static uint64_t Writes();
  static void SetBeforeWrite(std::function<void()> hook);
};
