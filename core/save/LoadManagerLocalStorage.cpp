#include "core/save/LoadManagerLocalStorage.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveManagerLocalStorage.h"
#include "core/save/Utf16Le.h"
#include "engine/core/FileReader.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace {
// Far above any snapshot; a bigger file is not one.
constexpr std::size_t MaxSnapshotBytes = 64u << 20;
}  // namespace

std::optional<SavesData> LoadManagerLocalStorage::Load(const std::string& fileName) {
  auto file = SaveManagerLocalStorage::FileOf(fileName);
  if (file.empty()) {
    engine::Log::errorf("SAVES: snapshot name \"{}\" refused: only letters, digits, '-' and '_'",
                        engine::Log::printable(fileName, 64));
    return std::nullopt;
  }
  // Opened so that a pipe under the name cannot block the game.
  std::optional<std::string> text;
  try {
    text = engine::FileReader::read(file, MaxSnapshotBytes);
  } catch (const engine::FileReadError&) {
  }
  if (!text) {
    engine::Log::errorf("SAVES: snapshot \"{}\" could not be read", fileName);
    return std::nullopt;
  }
  const std::vector<uint8_t> bytes(text->begin(), text->end());
  // Another tool may have put a byte-order mark in front.
  const size_t skip = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE ? 2 : 0;
  try {
    return engine::json::from_string<SavesData>(utf16le::ToUtf8(bytes.data() + skip, bytes.size() - skip));
  } catch (const std::exception& e) {
    engine::Log::errorf("SAVES: snapshot \"{}\" is not a snapshot: {}", fileName, e.what());
    return std::nullopt;
  }
}
