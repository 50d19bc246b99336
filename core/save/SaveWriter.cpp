#include "core/save/SaveWriter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/save/RecordCipher.h"
#include "core/save/SPlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/RepeatedError.h"
#include "engine/services/PreferenceStoreError.h"
#include "engine/services/Preferences.h"

namespace {

struct Record {
  std::string name;  // the stored key name
  std::string plain;
  std::function<std::string()> text;  // when set, makes `plain` on the writer
};

// What one write puts into the store: the records, the cipher and the store as they were when it was handed over.
struct Job {
  std::vector<Record> records;
  RecordCipher cipher;
  engine::IPreferenceStore* store;
  engine::RepeatedError* errors;
};

// In a window, a save handed over while the last one waits for the writer joins it: the newest text of each record
// wins.
void Merge(Job& into, Job&& newer) {
  for (Record& record : newer.records) {
    auto same =
        std::find_if(into.records.begin(), into.records.end(), [&](const Record& r) { return r.name == record.name; });
    if (same != into.records.end())
      *same = std::move(record);
    else
      into.records.push_back(std::move(record));
  }
  into.cipher = newer.cipher;
}

// The last text encrypted under each key name with its encrypted form, so a record that did not change since the
// last save is not encrypted again. The plain text is kept whole and compared exactly: a hash that collided would
// lose a save.
struct Encrypted {
  std::string plain;
  std::shared_ptr<const std::string> encrypted;
  RecordCipher cipher;
};

// A save's records encrypted, in the order they go to the store.
struct Sealed {
  std::vector<std::pair<std::string, std::shared_ptr<const std::string>>> records;
  engine::IPreferenceStore* store;
  engine::RepeatedError* errors;
};

// Two threads, one after the other: one makes the texts and encrypts a save while the other stores and flushes
// the save before it, so the cipher of a save and the disk of the last one overlap. Saves reach the store in the
// order they were handed over.
struct Writer {
  std::mutex mutex;
  std::condition_variable wake;      // a save to encrypt, or the end
  std::condition_variable wakeDisk;  // a save to store, or the end
  std::condition_variable idle;      // a save left the writer
  std::condition_variable queued;    // a save left the queue, or the sealed one went to the store
  std::deque<Job> pending;
  const Job* sealing = nullptr;  // being encrypted; its record names stay as they are
  std::optional<Sealed> sealed;  // encrypted, waiting for the store
  const Sealed* storing = nullptr;
  bool inOrder = false;
  bool stopping = false;
  bool diskStopping = false;
  bool lastWritten = true;
  std::function<void()> beforeWrite;
  std::thread thread;
  std::thread disk;
  // Only the thread that encrypts reads or changes it.
  std::map<std::string, Encrypted, std::less<>> memo;
  std::atomic<uint64_t> encrypted{0};
  std::atomic<uint64_t> writes{0};

  ~Writer() { Stop(); }

  // Writes what is pending first.
  void Stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
    {
      std::lock_guard lock(mutex);
      diskStopping = true;
    }
    wakeDisk.notify_all();
    if (disk.joinable()) disk.join();
    stopping = diskStopping = false;
    inOrder = false;
  }

  bool Busy() const { return !pending.empty() || sealing || sealed || storing; }

  // Whether a save handed over and not yet written sets the stored key name.
  bool Writes(std::string_view name) const {
    auto sets = [&](const auto& records) {
      return std::any_of(records.begin(), records.end(), [&](const auto& r) { return Name(r) == name; });
    };
    return (sealing && sets(sealing->records)) || (sealed && sets(sealed->records)) ||
           (storing && sets(storing->records)) ||
           std::any_of(pending.begin(), pending.end(), [&](const Job& job) { return sets(job.records); });
  }
  static const std::string& Name(const Record& r) { return r.name; }
  static const std::string& Name(const std::pair<std::string, std::shared_ptr<const std::string>>& r) {
    return r.first;
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return !pending.empty() || stopping; });
      if (pending.empty()) return;
      Job job = std::move(pending.front());
      pending.pop_front();
      sealing = &job;
      queued.notify_all();
      std::function<void()> hook = beforeWrite;
      lock.unlock();
      std::optional<Sealed> out;
      try {
        out = Seal(job, hook);
      } catch (const std::exception& e) {
        // Nothing may end the writer: the save stays as it is on disk and the next one tries again.
        engine::Log::errorf("SAVES: a save could not be written: {}", e.what());
      }
      lock.lock();
      if (out) {
        queued.wait(lock, [this] { return !sealed; });
        sealed = std::move(out);
        wakeDisk.notify_one();
      } else {
        lastWritten = false;
      }
      sealing = nullptr;
      idle.notify_all();
    }
  }

  void RunDisk() {
    std::unique_lock lock(mutex);
    while (true) {
      wakeDisk.wait(lock, [this] { return sealed || diskStopping; });
      if (!sealed) return;
      Sealed job = std::move(*sealed);
      sealed.reset();
      storing = &job;
      queued.notify_all();
      lock.unlock();
      bool ok = false;
      try {
        ok = Store(job);
      } catch (const std::exception& e) {
        engine::Log::errorf("SAVES: a save could not be written: {}", e.what());
      }
      lock.lock();
      storing = nullptr;
      lastWritten = ok;
      idle.notify_all();
    }
  }

  Sealed Seal(Job& job, const std::function<void()>& hook);
  static bool Store(Sealed& job);
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

// Gathered by the open batch on the main thread: key names and texts in the order they were set.
// ProcessState: forgotten by the reset below.
std::optional<std::vector<Record>> gathered;
bool background = false;  // ProcessState: forgotten by the reset below

void Report(engine::RepeatedError& errors, const std::exception& e) {
  errors.report(fmt::format("SAVES: preference not written: {}", e.what()));
}

Sealed Writer::Seal(Job& job, const std::function<void()>& hook) {
  if (hook) hook();
  Sealed out{{}, job.store, job.errors};
  out.records.reserve(job.records.size());
  for (Record& record : job.records) {
    if (record.text) record.plain = std::exchange(record.text, nullptr)();
    auto known = memo.find(record.name);
    if (known != memo.end() && known->second.plain == record.plain && known->second.cipher.SameAs(job.cipher)) {
      out.records.emplace_back(record.name, known->second.encrypted);
      continue;
    }
    auto text = std::make_shared<const std::string>(job.cipher.Encrypt(record.plain));
    ++encrypted;
    memo.insert_or_assign(record.name, Encrypted{std::move(record.plain), text, job.cipher});
    out.records.emplace_back(record.name, std::move(text));
  }
  ++writes;
  return out;
}

bool Writer::Store(Sealed& job) {
  struct Change {
    const std::string* name;
    const std::string* encrypted;
    std::optional<std::string> previous;
    bool set = false;
  };
  std::vector<Change> changes;
  bool all = true;
  try {
    for (const auto& [name, encrypted] : job.records) {
      Change change{&name, encrypted.get(), std::nullopt};
      if (job.store->has_key(name)) {
        change.previous = job.store->get_string(name, "");
        // Stored as it is: nothing to set or to put back.
        if (*change.previous == *encrypted) continue;
      }
      changes.push_back(std::move(change));
    }
    for (Change& change : changes) {
      try {
        job.store->set_string(*change.name, *change.encrypted);
        change.set = true;
      } catch (const engine::PreferenceStoreError& e) {
        // The store is full: this record keeps its last value, the others go on.
        Report(*job.errors, e);
        all = false;
      }
    }
    job.store->flush();
  } catch (const engine::PreferenceStoreError& e) {
    Report(*job.errors, e);
    // Keep the store as it is on storage.
    for (const Change& change : changes) {
      if (!change.set) continue;
      try {
        if (change.previous)
          job.store->set_string(*change.name, *change.previous);
        else
          job.store->delete_key(*change.name);
      } catch (const engine::PreferenceStoreError&) {
      }
    }
    return false;
  }
  if (all) job.errors->clear();
  return all;
}

constexpr size_t kQueuedInOrder = 2;

bool Submit(Job job, bool wait) {
  Writer& writer = TheWriter();
  if (!writer.thread.joinable()) {
    std::function<void()> hook = writer.beforeWrite;
    Sealed sealed = writer.Seal(job, hook);
    bool ok = Writer::Store(sealed);
    writer.lastWritten = ok;
    return ok;
  }
  {
    std::unique_lock lock(writer.mutex);
    // A save for another store never joins one for the last.
    if (!writer.pending.empty() && writer.pending.back().store != job.store)
      writer.idle.wait(lock, [&] { return !writer.Busy(); });
    if (writer.inOrder) {
      // Every save is written; the frames go on while the queue is short, so a save's copy is all it holds.
      writer.queued.wait(lock, [&] { return writer.pending.size() < kQueuedInOrder; });
      writer.pending.push_back(std::move(job));
    } else if (!writer.pending.empty()) {
      Merge(writer.pending.back(), std::move(job));
    } else {
      writer.pending.push_back(std::move(job));
    }
  }
  writer.wake.notify_one();
  return wait ? SaveWriter::Wait() : true;
}

void Reset() {
  Writer& writer = TheWriter();
  writer.Stop();
  writer.pending.clear();
  writer.memo.clear();
  writer.beforeWrite = nullptr;
  writer.lastWritten = true;
  writer.encrypted = 0;
  writer.writes = 0;
  gathered.reset();
  background = false;
}

[[maybe_unused]] const bool joinedProcessState = engine::ProcessState::join("SaveWriter", &Reset);

}  // namespace

SaveWriter::Batch::Batch() : outer(!gathered) {
  if (outer) gathered.emplace();
}

SaveWriter::Batch::~Batch() {
  try {
    Commit();
  } catch (const std::exception& e) {
    engine::Log::errorf("SAVES: a save could not be handed to the writer: {}", e.what());
  }
}

bool SaveWriter::Batch::Commit() {
  if (committed || !outer) return result;
  committed = true;
  std::vector<Record> records = std::move(*gathered);
  gathered.reset();
  if (records.empty()) return result;
  Job job{std::move(records), RecordCipher::Current(), &engine::Preferences::store(),
          &engine::Preferences::write_errors()};
  result = Submit(std::move(job), !background || !Threaded());
  return result;
}

SaveWriter::InBackground::InBackground() : was(background) { background = true; }
SaveWriter::InBackground::~InBackground() { background = was; }

namespace {

void Keep(Record record) {
  auto same = std::find_if(gathered->begin(), gathered->end(), [&](const Record& r) { return r.name == record.name; });
  if (same != gathered->end())
    *same = std::move(record);
  else
    gathered->push_back(std::move(record));
}

}  // namespace

bool SaveWriter::Gather(std::string_view name, std::string_view value) {
  if (!gathered) return false;
  Keep({std::string(name), std::string(value), nullptr});
  return true;
}

void SaveWriter::Batch::AddLater(std::string_view key, std::function<std::string()> text) {
  if (!gathered) throw std::logic_error("SaveWriter::Batch::AddLater needs an open batch");
  Keep({SPlayerPrefs::GetEncryptKey(key), {}, std::move(text)});
}

bool SaveWriter::Gathering() { return gathered.has_value(); }

void SaveWriter::SetThreaded(bool threaded, Order order) {
  Writer& writer = TheWriter();
  if (threaded && writer.thread.joinable() && writer.inOrder != (order == Order::EverySave)) writer.Stop();
  if (threaded == writer.thread.joinable()) return;
  if (!threaded) {
    writer.Stop();
    return;
  }
  writer.inOrder = order == Order::EverySave;
  writer.thread = std::thread([&writer] { writer.Run(); });
  writer.disk = std::thread([&writer] { writer.RunDisk(); });
}

bool SaveWriter::Threaded() { return TheWriter().thread.joinable(); }

bool SaveWriter::WritesEverySave() { return Threaded() && TheWriter().inOrder; }

bool SaveWriter::Wait() {
  Writer& writer = TheWriter();
  std::unique_lock lock(writer.mutex);
  writer.idle.wait(lock, [&] { return !writer.Busy(); });
  return writer.lastWritten;
}

void SaveWriter::WaitFor(std::string_view name) {
  Writer& writer = TheWriter();
  if (!writer.thread.joinable()) return;
  std::unique_lock lock(writer.mutex);
  writer.idle.wait(lock, [&] { return !writer.Writes(name); });
}

bool SaveWriter::Idle() {
  Writer& writer = TheWriter();
  std::lock_guard lock(writer.mutex);
  return !writer.Busy();
}

uint64_t SaveWriter::EncryptedRecords() { return TheWriter().encrypted; }
uint64_t SaveWriter::Writes() { return TheWriter().writes; }

void SaveWriter::SetBeforeWrite(std::function<void()> hook) {
  Writer& writer = TheWriter();
  std::lock_guard lock(writer.mutex);
  writer.beforeWrite = std::move(hook);
}
