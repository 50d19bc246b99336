#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Written beside ("<name>.tmp", made anew without following a link or blocking, readable by the owner alone) and
// renamed over, so a failed write leaves the last one whole. False (errno set) when it did not take.
bool WriteWhole(const std::filesystem::path& file, const std::string& bytes);
// The bytes of a regular file, opened so that nothing can block; none when it is missing, not a regular file (a
// folder, a pipe, a device) or cannot be read.
std::optional<std::string> ReadWhole(const std::filesystem::path& file);
// Something is there under that name (a dangling link too).
bool IsPresent(const std::filesystem::path& file);
// A store of the stand-ins' that cannot be read is kept aside (engine::FileWriter::keep_aside) and the error
// logged as "<TAG>: the <store> store is unreadable; kept as <name>", or that it could not be kept aside.
void KeepStoreAside(const std::filesystem::path& file, std::string_view tag, std::string_view store);

// Tests run as root, where a read-only folder still takes writes: a fault answers the errno a write of that file
// fails with (0 lets it through). Asked before every write of the stand-ins' own files.
using WriteFault = std::function<int(const std::filesystem::path& file)>;
void SetWriteFault(WriteFault fault);
// The errno the current fault gives a write of that file, 0 without one.
int WriteFaultFor(const std::filesystem::path& file);

}  // namespace platform
