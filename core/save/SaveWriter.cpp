#include "core/save/SaveWriter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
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

// A save handed over while the last one waits for the writer joins it: the newest text of each record wins.
void Merge(Job& into, Job&& newer) {
  for (Record& record : newer.records) {
    auto same = std::find_if(into.records.begin(), into.records.end(),
                             [&](const Record& r) { return r.name == record.name; });
    if (same != into.records.end())
      *same = std::move(record);
    else
      into.records.push_back(std::move(record));
  }
  into.cipher = newer.cipher;
}

// The last text written under each key name with its encrypted form, so a record that did not change since
// the last save is neither encrypted nor stored again. The plain text is kept whole and compared exactly: a hash
// that collided would lose a save.
struct Written {
  std::string plain;
  std::string encrypted;
  RecordCipher cipher;
};

struct Writer {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::optional<Job> pending;
  bool writing = false;
  bool stopping = false;
  bool lastWritten = true;
  std::function<void()> beforeWrite;
  std::thread thread;
  // Only the one write under way reads or changes it.
  std::map<std::string, Written, std::less<>> written;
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
    stopping = false;
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return pending || stopping; });
      if (!pending) return;
      Job job = std::move(*pending);
      pending.reset();
      writing = true;
      std::function<void()> hook = beforeWrite;
      lock.unlock();
      bool ok = false;
      try {
        ok = Write(job, hook);
      } catch (const std::exception& e) {
        // Nothing may end the writer: the save stays as it is on disk and the next one tries again.
        engine::Log::errorf("SAVES: a save could not be written: {}", e.what());
      }
      lock.lock();
      writing = false;
      lastWritten = ok;
      idle.notify_all();
    }
  }

  bool Write(Job& job, const std::function<void()>& hook);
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

bool Writer::Write(Job& job, const std::function<void()>& hook) {
  if (hook) hook();
  struct Change {
    const Record* record;
    std::string encrypted;
    std::optional<std::string> previous;
    bool set = false;
  };
  std::vector<Change> changes;
  for (Record& record : job.records) {
    if (record.text) record.plain = std::exchange(record.text, nullptr)();
    auto known = written.find(record.name);
    if (known != written.end() && known->second.plain == record.plain && known->second.cipher.SameAs(job.cipher) &&
        job.store->get_string(record.name, "") == known->second.encrypted)
      continue;
    changes.push_back({&record, job.cipher.Encrypt(record.plain), std::nullopt});
    ++encrypted;
  }
  ++writes;
  bool all = true;
  try {
    for (Change& change : changes) {
      const std::string& name = change.record->name;
      if (job.store->has_key(name)) change.previous = job.store->get_string(name, "");
      try {
        job.store->set_string(name, change.encrypted);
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
      written.erase(change.record->name);
      if (!change.set) continue;
      try {
        if (change.previous)
          job.store->set_string(change.record->name, *change.previous);
        else
          job.store->delete_key(change.record->name);
      } catch (const engine::PreferenceStoreError&) {
      }
    }
    return false;
  }
  if (all) job.errors->clear();
  for (Change& change : changes) {
    if (change.set)
      written.insert_or_assign(change.record->name,
                               Written{change.record->plain, std::move(change.encrypted), job.cipher});
    else
      written.erase(change.record->name);
  }
  return all;
}

bool Submit(Job job, bool wait) {
  Writer& writer = TheWriter();
  if (!writer.thread.joinable()) {
    std::function<void()> hook = writer.beforeWrite;
    bool ok = writer.Write(job, hook);
    writer.lastWritten = ok;
    return ok;
  }
  {
    std::unique_lock lock(writer.mutex);
    // A save for another store never joins one for the last.
    if (writer.pending && writer.pending->store != job.store)
      writer.idle.wait(lock, [&] { return !writer.pending && !writer.writing; });
    if (writer.pending)
      Merge(*writer.pending, std::move(job));
    else
      writer.pending = std::move(job);
  }
  writer.wake.notify_one();
  return wait ? SaveWriter::Wait() : true;
}

void Reset() {
  Writer& writer = TheWriter();
  writer.Stop();
  writer.written.clear();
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

void SaveWriter::SetThreaded(bool threaded) {
  Writer& writer = TheWriter();
  if (threaded == writer.thread.joinable()) return;
  if (!threaded) {
    writer.Stop();
    return;
  }
  writer.thread = std::thread([&writer] { writer.Run(); });
}

bool SaveWriter::Threaded() { return TheWriter().thread.joinable(); }

bool SaveWriter::Wait() {
  Writer& writer = TheWriter();
  std::unique_lock lock(writer.mutex);
  writer.idle.wait(lock, [&] { return !writer.pending && !writer.writing; });
  return writer.lastWritten;
}

bool SaveWriter::Idle() {
  Writer& writer = TheWriter();
  std::lock_guard lock(writer.mutex);
  return !writer.pending && !writer.writing;
}

uint64_t SaveWriter::EncryptedRecords() { return TheWriter().encrypted; }
uint64_t SaveWriter::Writes() { return TheWriter().writes; }

void SaveWriter::SetBeforeWrite(std::function<void()> hook) {
  Writer& writer = TheWriter();
  std::lock_guard lock(writer.mutex);
  writer.beforeWrite = std::move(hook);
}
