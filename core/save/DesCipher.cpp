#include "core/save/DesCipher.h"

#include <cstring>

namespace {

constexpr uint8_t SBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8, 14, 6,  11, 3,  4, 9, 7, 2,  13, 12, 0, 5, 10, 3,  13, 4,  7, 15, 2,  8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0,  14, 7, 11, 10, 4,  13, 1, 5, 8, 12, 6,  9,  3, 2, 15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0, 8, 13, 3,  12, 9, 7, 5, 10, 6, 1, 13, 0,  11, 7, 4, 9, 1,  10, 14, 3, 5, 12, 2,  15, 8, 6,
     1, 4,  11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5,  9, 2, 6,  11, 13, 8, 1, 4, 10, 7,  9,  5, 0, 15, 14, 2,  3, 12},
    {13, 2,  8, 4, 6, 15, 11, 1, 10, 9, 3,  14, 5,  0, 12, 7, 1, 15, 13, 8, 10, 3,  7, 4,  12, 5,  6, 11, 0, 14, 9, 2,
     7,  11, 4, 1, 9, 12, 14, 2, 0,  6, 10, 13, 15, 3, 5,  8, 2, 1,  14, 7, 4,  10, 8, 13, 15, 12, 9, 0,  3, 5,  6, 11},
};

// Bit positions count from 1 at the most significant bit, as the standard writes them.
constexpr uint8_t RoundPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                          2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr uint8_t InitialPermutation[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                            62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                            57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                            61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr uint8_t KeyChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                                    35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                                    46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr uint8_t KeyChoice2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                    26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                    51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t KeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Bit `from` (1 = top) of a width-bit value.
constexpr uint64_t Bit(uint64_t value, int width, int from) { return (value >> (width - from)) & 1; }

template <size_t N>
constexpr uint64_t Permute(uint64_t value, int width, const uint8_t (&table)[N]) {
  uint64_t out = 0;
  for (size_t i = 0; i < N; ++i) out = (out << 1) | Bit(value, width, table[i]);
  return out;
}

constexpr uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// A half block as the rounds read it: R rotated right by 1 holds the even six-bit groups of its expansion at bits
// 2..7 of each byte, R rotated left by 3 the odd ones. The form is linear, so the round works on it throughout.
constexpr uint64_t Spread(uint32_t x) { return (static_cast<uint64_t>(Rotr(x, 29)) << 32) | Rotr(x, 1); }
constexpr uint32_t Gather(uint64_t spread) {
  uint32_t low = static_cast<uint32_t>(spread);
  return (low << 1) | (low >> 31);
}

struct Tables {
  // The S-box output already put through the round permutation, in the round's two rotations (see Spread).
  uint64_t sp[8][64];
  // The initial and final permutations, by nibble: [nibble position][nibble value].
  uint64_t ip[16][16];
  uint64_t fp[16][16];
};

constexpr Tables MakeTables() {
  Tables t{};
  for (int box = 0; box < 8; ++box) {
    for (int x = 0; x < 64; ++x) {
      int row = ((x >> 4) & 2) | (x & 1);
      int col = (x >> 1) & 15;
      uint64_t s = static_cast<uint64_t>(SBoxes[box][row * 16 + col]) << (28 - 4 * box);
      t.sp[box][x] = Spread(static_cast<uint32_t>(Permute(s, 32, RoundPermutation)));
    }
  }
  uint8_t final_permutation[64]{};
  for (int i = 0; i < 64; ++i) final_permutation[InitialPermutation[i] - 1] = static_cast<uint8_t>(i + 1);
  for (int pos = 0; pos < 16; ++pos) {
    for (uint64_t v = 0; v < 16; ++v) {
      uint64_t in = v << (60 - 4 * pos);
      t.ip[pos][v] = Permute(in, 64, InitialPermutation);
      t.fp[pos][v] = Permute(in, 64, final_permutation);
    }
  }
  return t;
}

constexpr Tables T = MakeTables();

inline uint64_t Apply(const uint64_t (&table)[16][16], uint64_t x) {
  uint64_t a = table[0][x >> 60] ^ table[1][(x >> 56) & 15] ^ table[2][(x >> 52) & 15] ^ table[3][(x >> 48) & 15];
  uint64_t b =
      table[4][(x >> 44) & 15] ^ table[5][(x >> 40) & 15] ^ table[6][(x >> 36) & 15] ^ table[7][(x >> 32) & 15];
  uint64_t c =
      table[8][(x >> 28) & 15] ^ table[9][(x >> 24) & 15] ^ table[10][(x >> 20) & 15] ^ table[11][(x >> 16) & 15];
  uint64_t d = table[12][(x >> 12) & 15] ^ table[13][(x >> 8) & 15] ^ table[14][(x >> 4) & 15] ^ table[15][x & 15];
  return (a ^ b) ^ (c ^ d);
}

inline uint64_t Load(const uint8_t* p) {
  uint64_t x;
  std::memcpy(&x, p, 8);
  return __builtin_bswap64(x);
}
inline void Store(uint64_t x, uint8_t* p) {
  x = __builtin_bswap64(x);
  std::memcpy(p, &x, 8);
}

// One S-box lookup by a byte offset: each six-bit group sits at bits 2..7 of its byte, so masking gives an offset
// into a table of 64-bit words once shifted by one more.
inline uint64_t Sp(int box, uint64_t offset) {
  uint64_t v;
  std::memcpy(&v, reinterpret_cast<const char*>(T.sp[box]) + 2 * offset, 8);
  return v;
}

inline void Pin(uint64_t& value) { asm("" : "+r"(value)); }

// f of the keyed, spread R: the eight lookups, already in spread form.
inline uint64_t F(uint64_t keyed) {
  uint64_t a = Sp(0, (keyed >> 24) & 0xfc) ^ Sp(2, (keyed >> 16) & 0xfc);
  uint64_t b = Sp(4, (keyed >> 8) & 0xfc) ^ Sp(6, keyed & 0xfc);
  uint64_t c = Sp(1, (keyed >> 56) & 0xfc) ^ Sp(3, (keyed >> 48) & 0xfc);
  uint64_t d = Sp(5, (keyed >> 40) & 0xfc) ^ Sp(7, (keyed >> 32) & 0xfc);
  // Keeps the compiler from turning the tree into one chain of eight xors: the round's latency is the depth.
  Pin(a);
  Pin(b);
  Pin(c);
  Pin(d);
  return (a ^ b) ^ (c ^ d);
}

}  // namespace

DesCipher::DesCipher(const Block& key) {
  uint64_t k = Permute(Load(key.data()), 64, KeyChoice1);
  uint32_t c = static_cast<uint32_t>(k >> 28) & 0x0FFFFFFF;
  uint32_t d = static_cast<uint32_t>(k) & 0x0FFFFFFF;
  for (int round = 0; round < 16; ++round) {
    for (int s = 0; s < KeyShifts[round]; ++s) {
      c = ((c << 1) | (c >> 27)) & 0x0FFFFFFF;
      d = ((d << 1) | (d >> 27)) & 0x0FFFFFFF;
    }
    uint64_t sub = Permute((static_cast<uint64_t>(c) << 28) | d, 56, KeyChoice2);
    uint32_t even = 0, odd = 0;
    for (int g = 0; g < 8; ++g) {
      uint32_t group = static_cast<uint32_t>(sub >> (42 - 6 * g)) & 63;
      uint32_t& word = (g % 2 == 0) ? even : odd;
      word |= group << (26 - 8 * (g / 2));
    }
    subkeys_[round] = (static_cast<uint64_t>(odd) << 32) | even;
  }
}

void DesCipher::EncryptCbc(const Block& iv, size_t size, const uint8_t* in, uint8_t* out) const {
  // The permutations are linear, so the chain runs on permuted blocks: IP(P ^ C) = IP(P) ^ IP(C), and IP(C) is the
  // previous block's output before its final permutation. Only the rounds stay on the critical path.
  uint64_t state = Apply(T.ip, Load(iv.data()));
  const uint64_t* k = subkeys_.data();
  for (size_t at = 0; at + 8 <= size; at += 8) {
    uint64_t x = Apply(T.ip, Load(in + at)) ^ state;
    // Each half is carried spread and keyed for the round that reads it next; the key of the half that waits a
    // round is folded in off the critical path.
    uint64_t l = Spread(static_cast<uint32_t>(x >> 32));
    uint64_t r = Spread(static_cast<uint32_t>(x)) ^ k[0];
#pragma GCC unroll 16
    for (int round = 0; round < 16; ++round) {
      uint64_t next = round < 15 ? k[round + 1] : 0;
      uint64_t f = F(r);
      uint64_t plain_r = r ^ k[round];
      uint64_t waiting = l ^ next;
      Pin(waiting);
      r = waiting ^ f;
      l = plain_r;
    }
    state = (static_cast<uint64_t>(Gather(r)) << 32) | Gather(l);
    Store(Apply(T.fp, state), out + at);
  }
}
