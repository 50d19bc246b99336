/*
 * Signs receipts and store entries with HMAC-SHA256 and checks them by signing again and comparing
 * the hex texts. Every signature goes through Mac, which asks Key for the secret: the cached one,
 * else the one in the key file, else a new one written there. Signing and checking must build the
 * same message text, so a change to its layout makes earlier signatures fail.
 */
#include "platform/ReceiptSigner.h"

#include <fcntl.h>
#include <nettle/hmac.h>
#include <nettle/memops.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <optional>
#include <random>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {

// In bytes, so the key file's first line holds 64 hex digits; Key turns down any other length.
constexpr std::size_t KeySize = 32;

// Two lower-case digits per byte, the form FromHex reads back: the bytes 10 and 255 give "0aff".
std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) out += fmt::format("{:02x}", bytes[i]);
  return out;
}

// On false `out` may still hold the bytes before the bad digit, so the caller must not use it. An
// empty text succeeds with no bytes, which is why Key checks the size too. For "ff" the value goes
// 15, then 15 * 16 + 15 = 255.
bool FromHex(const std::string& text, std::vector<unsigned char>& out) {
  if (text.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    for (std::size_t j = i; j < i + 2; ++j) {
      const char c = text[j];
      value <<= 4;
      if (c >= '0' && c <= '9')
        value |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        value |= static_cast<unsigned>(c - 'a' + 10);
      else
        return false;
    }
    out.push_back(static_cast<unsigned char>(value));
  }
  return true;
}

// The newlines keep the fields apart: the ids "ab" and "c" sign differently from "a" and "bc".
std::string Message(const std::string& productId, const std::string& transactionId, long long purchaseTime) {
  return transactionId + "\n" + productId + "\n" + std::to_string(purchaseTime);
}

// The sizes must match first, since memeql_sec reads expected.size() bytes from both texts. Its
// running time does not depend on where they differ, unlike that of ==.
bool SameSignature(const std::string& given, const std::string& expected) {
  return given.size() == expected.size() && memeql_sec(given.data(), expected.data(), expected.size()) != 0;
}

// The key file's first line, never through a link; none when it cannot be read.
std::optional<std::string> ReadKeyText(const std::filesystem::path& file) {
  // Non-blocking, so a pipe in its place cannot hang the game; anything but a regular file counts as unreadable.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // A symbolic link ends here too, because O_NOFOLLOW makes the open fail on it.
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // Asked of the open descriptor, not the path, so the file checked is the very file read below.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Room for 64 digits and the newline. A longer first line is cut at 128 characters, which decode
  // to 64 bytes at most and fail the size check.
  std::string text(128, '\0');
  const ssize_t got = ::read(fd, text.data(), text.size());
  ::close(fd);
  if (got < 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(got));
  return text.substr(0, text.find('\n'));
}

}  // namespace

ReceiptSigner::ReceiptSigner(std::filesystem::path keyFile) : keyFile(std::move(keyFile)) {}

const std::vector<unsigned char>& ReceiptSigner::Key() {
  if (!key.empty()) return key;
  std::error_code ec;
  // symlink_status does not follow links, so even a link to nowhere counts as present and is kept
  // aside. A file that is simply missing goes straight to a new key with no error logged.
  if (std::filesystem::symlink_status(keyFile, ec).type() != std::filesystem::file_type::not_found) {
    const std::optional<std::string> text = ReadKeyText(keyFile);
    if (text && FromHex(*text, key) && key.size() == KeySize) return key;
    key.clear();
    // Receipts signed with the old key no longer check; the file (or a link in its place) is kept aside, never
    // written over.
    const auto aside = engine::FileWriter::keep_aside(keyFile);
    engine::Log::errorf("PURCHASES: the receipt key cannot be read; kept as {} and a new one made",
                        aside ? aside->filename().string() : std::string("it was"));
  }
  key.resize(KeySize);
  std::random_device random;
  for (auto& byte : key) byte = static_cast<unsigned char>(random() & 0xff);
  // The key is already in memory, so a failed write does not stop this run from signing and
  // checking.
  WriteKey();
  return key;
}

void ReceiptSigner::WriteKey() {
  // Through a scratch file made anew for the owner alone: a link left under its name is removed, not followed.
  const bool written = WriteWhole(keyFile, Hex(key.data(), key.size()) + "\n");
  if (!written) engine::Log::error("PURCHASES: the receipt key cannot be written; receipts check this run only");
}

std::string ReceiptSigner::Mac(const std::string& message) {
  const std::vector<unsigned char>& k = Key();
  hmac_sha256_ctx ctx;
  hmac_sha256_set_key(&ctx, k.size(), k.data());
  hmac_sha256_update(&ctx, message.size(), reinterpret_cast<const uint8_t*>(message.data()));
  uint8_t digest[SHA256_DIGEST_SIZE];
  hmac_sha256_digest(&ctx, SHA256_DIGEST_SIZE, digest);
  return Hex(digest, SHA256_DIGEST_SIZE);
}

std::string ReceiptSigner::Sign(const std::string& productId, const std::string& transactionId,
                                long long purchaseTime) {
  // The ordered kind of json keeps the fields in the order given here; the plain kind would sort
  // them by name.
  nlohmann::ordered_json receipt = {{"Store", "GlimmoraLocalStore"},
                                    {"TransactionID", transactionId},
                                    {"ProductID", productId},
                                    {"PurchaseTime", purchaseTime},
                                    {"Signature", Mac(Message(productId, transactionId, purchaseTime))}};
  return receipt.dump();
}

bool ReceiptSigner::Verify(const std::string& receipt, const std::string& productId, const std::string& transactionId) {
  // With false as the last argument bad text gives a discarded value instead of an exception, and
  // that is no object either.
  const nlohmann::json parsed = nlohmann::json::parse(receipt, nullptr, false);
  if (!parsed.is_object()) return false;
  const auto tid = parsed.find("TransactionID");
  const auto pid = parsed.find("ProductID");
  const auto time = parsed.find("PurchaseTime");
  const auto signature = parsed.find("Signature");
  if (tid == parsed.end() || pid == parsed.end() || time == parsed.end() || signature == parsed.end()) return false;
  // The types are settled before get and get_ref below, which throw on a wrong type.
  if (!tid->is_string() || !pid->is_string() || !time->is_number_integer() || !signature->is_string()) return false;
  if (*tid != transactionId || *pid != productId) return false;
  // Computed from the caller's ids and the receipt's own time, so a receipt whose time was changed
  // fails.
  const std::string expected = Mac(Message(productId, transactionId, time->get<long long>()));
  return SameSignature(signature->get_ref<const std::string&>(), expected);
}

// The kind is part of the signed text, so one value under two kinds gets two different signatures.
std::string ReceiptSigner::SignEntry(const std::string& kind, const std::string& value) {
  return Mac(kind + "\n" + value);
}

bool ReceiptSigner::VerifyEntry(const std::string& kind, const std::string& value, const std::string& signature) {
  return SameSignature(signature, Mac(kind + "\n" + value));
}

}  // namespace platform
