#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine::audio_check {

// What a stream of 16-bit samples shows of clipping.
struct Samples {
  long peak = 0;
  // Runs of four or more equal samples above half scale, and the longest: a waveform cut flat at its top.
  int flat_runs = 0;
  int longest_flat_top = 0;
  std::size_t at_full_scale = 0;
};

// Over interleaved samples of `channels` channels, each channel's run on its own.
inline Samples Measure(const std::vector<std::int16_t>& samples, int channels = 2) {
  Samples s;
  for (int c = 0; c < channels; ++c) {
    int run = 1;
    for (std::size_t i = static_cast<std::size_t>(c); i < samples.size(); i += static_cast<std::size_t>(channels)) {
      const long v = std::labs(long(samples[i]));
      if (v > s.peak) s.peak = v;
      if (v >= 32767) ++s.at_full_scale;
      const bool same = i >= static_cast<std::size_t>(channels) && samples[i] == samples[i - channels];
      run = same ? run + 1 : 1;
      if (v > 16384 && run > s.longest_flat_top) s.longest_flat_top = run;
      if (v > 16384 && run == 4) ++s.flat_runs;
    }
  }
  return s;
}

// A raw file of native-endian 16-bit samples, as SDL's disk audio driver writes them.
inline std::vector<std::int16_t> ReadRaw(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

}  // namespace engine::audio_check
