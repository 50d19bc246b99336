#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Puts a save's records into the preference store with one flush. The records are gathered as texts where the
// game's state is (a Batch on the main thread); encrypting them, storing them and writing the store are the
// writer's. With a writer thread a save in the background (the autosave) returns at once and the frame goes on
// while the writer works; every other save, and every other write to the store, first waits for what was handed
// over, and a read of a record waits for the saves that set it. A window's writer merges the saves handed over
// while it writes; a headless run's writes every one, in order. Without a thread (tests) the writing is done in
// the caller's thread.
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

  enum class Order {
    Merged,     // a save handed over while another waits joins it: the frame never waits for the disk
    EverySave,  // every save is written in order; the frame waits only when two are already waiting
  };
  // A writer thread for the saves, or none. The store must then take calls from two threads.
  static void SetThreaded(bool threaded, Order order = Order::Merged);
  static bool Threaded();
  // A writer thread that writes every save in order (a headless run's).
  static bool WritesEverySave();
  // Until everything handed over is written; false when the last write failed.
  static bool Wait();
  // Until no save handed over and not yet written sets the stored key name.
  static void WaitFor(std::string_view name);
  // Nothing handed over is still to be written.
  static bool Idle();

  // For tests: the record texts encrypted so far, the batches written (one flush each) and a call the writer
  // makes before each write, on its thread (a test holds a write there).
  static uint64_t EncryptedRecords();
  static uint64_t Writes();
  static void SetBeforeWrite(std::function<void()> hook);
};
