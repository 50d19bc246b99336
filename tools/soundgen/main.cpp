// Synthesises the game's sounds and music into small WAV files (mono, 22050 Hz, 16 bit) and writes
// the sounds list asset that names them.
//   soundgen ASSETS_DIR
// Everything is computed from fixed seeds: running it again gives the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets the length of a sample for the whole program: seconds become sample counts through it, and
// write_wav puts it in the header, so pitch and speed stay right if it changes.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
// Every clip peaks at half of full scale (-6 dB), so two at their loudest together still fit; the game's mixer
// makes more at once quieter together.
constexpr double kPeak = 0.5;

// A xorshift generator, so a seed gives the same noise on every run. A state of 0 would stay 0 for
// good; the + 1 keeps seed 0 away from it.
struct Noise {
  std::uint32_t s;
  explicit Noise(std::uint32_t seed) : s(seed * 2654435761u + 1) {}
  double next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // Maps the 32-bit state to -1 up to just under 1: a state of 2147483648 gives exactly 0.
    return (s / 4294967296.0) * 2 - 1;
  }
};

using Buffer = std::vector<double>;

// The sample count is cut down to a whole number: 0.05 s is 1102.5 samples and gives 1102.
Buffer silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Twelve notes double the frequency: 69 gives 440 Hz and 81 gives 880. Fractions are allowed, and
// money_cash uses them to land between semitones.
double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Adds a voice at `start` seconds: f(t) gives the sample at time t into the voice.
void add(Buffer& b, double start, double length, const std::function<double(double)>& f, double gain = 1) {
  const auto first = static_cast<long>(start * kRate);
  const auto count = static_cast<long>(length * kRate);
  for (long i = 0; i < count; ++i) {
    // Samples outside the buffer are dropped, so a voice may be longer than the room left for it.
    // The last bell of capsule_open starts at 0.21 s and would end at 0.71, but the buffer stops
    // it at 0.6.
    long at = first + i;
    if (at < 0) continue;
    if (at >= static_cast<long>(b.size())) break;
    // Voices are summed, not overwritten. f is called once per sample in rising time, which the
    // noise voices need because they carry state from call to call.
    b[static_cast<std::size_t>(at)] += gain * f(static_cast<double>(i) / kRate);
  }
}

// Rises in a straight line to 1 at `attack`, then falls exponentially; `decay` is the time to drop
// to about 0.37, not to silence. With attack 0.001 and decay 0.02, that level comes at 0.021 s. An
// attack of 0 skips the division.
double env(double t, double attack, double decay) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// An FM bell / pluck: carrier f, modulator f * ratio with an index that decays.
std::function<double(double)> fm(double f, double ratio, double index, double attack, double decay,
                                 double index_decay) {
  // Captures by value because the returned function outlives these parameters. The shrinking index
  // makes a voice start bright and settle towards a plain sine; ratios that are not whole, such as
  // 1.414, give the metallic, bell-like overtones.
  return [=](double t) {
    double i = index * std::exp(-t / index_decay);
    return env(t, attack, decay) * std::sin(2 * kPi * f * t + i * std::sin(2 * kPi * f * ratio * t));
  };
}

// A sine whose pitch glides from f0 to f1 over `glide` seconds.
std::function<double(double)> sweep(double f0, double f1, double glide, double attack, double decay) {
  return [=](double t) {
    double k = std::min(1.0, t / glide);
    // The phase is the sum of the frequency over time; multiplying the current frequency by t
    // would overshoot the target pitch. For 1400 to 700 Hz in 0.03 s, t = 0.015 gives 1400 * 0.015
    // - 700 * 0.00375 = 18.375 cycles. Both branches give glide / 2 at t = glide, so the wave has
    // no jump there.
    double phase = 2 * kPi * (f0 * t + (f1 - f0) * (t < glide ? t * k / 2 : glide / 2 + (t - glide)));
    return env(t, attack, decay) * std::sin(phase);
  };
}

std::function<double(double)> noise_burst(std::uint32_t seed, double attack, double decay, double tone = 0) {
  // The generator and the filter memory sit behind shared pointers because the lambda's own
  // captures are const. Copies of the voice share them, so a second use carries on the noise
  // instead of restarting it; make a new voice for each sound.
  auto n = std::make_shared<Noise>(seed);
  auto last = std::make_shared<double>(0);
  return [=](double t) {
    double v = n->next();
    // One-pole low-pass: tone 0 is bright, near 1 dull.
    *last = *last * tone + v * (1 - tone);
    return env(t, attack, decay) * *last;
  };
}

// Scales the loudest sample, of either sign, to `peak`. Quiet buffers are raised too, so gains
// inside a clip set the balance between its voices, not its final loudness. A silent buffer is
// left alone, which avoids dividing by zero.
void normalise(Buffer& b, double peak) {
  double m = 0;
  for (double v : b) m = std::max(m, std::fabs(v));
  if (m <= 0) return;
  for (double& v : b) v *= peak / m;
}

// Short fades so nothing clicks at the ends.
void fade_edges(Buffer& b, double seconds = 0.004) {
  // The default is 88 samples at each end. The limit of half the buffer keeps the two fades from
  // overlapping in a very short clip, and makes an empty one a no-op.
  auto n = std::min(b.size() / 2, static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < n; ++i) {
    double k = static_cast<double>(i) / n;
    b[i] *= k;
    b[b.size() - 1 - i] *= k;
  }
}

// Returns false when the stream has failed. The directory error is not checked by itself: if the
// folder is missing, the file fails to open and the result shows it.
bool write_wav(const fs::path& file, const Buffer& b) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // Writes the bytes as they lie in memory; WAV wants the low byte first, so this relies on a
  // little-endian machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t data = static_cast<std::uint32_t>(b.size() * 2);
  out.write("RIFF", 4);
  // The size field counts what follows it: 4 bytes for the form name, 24 for the format chunk and
  // 8 for the data chunk's header make 36, plus the samples.
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  // Format 1 is plain PCM, and the next 1 is the channel count. The byte rate and the 2-byte frame
  // below follow from mono 16-bit samples, so they must change together with these.
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data);
  for (double v : b) {
    // The clamp keeps a sample that is too loud from wrapping round to the opposite sign. Scaling
    // by 32767 keeps +1 within 16 bits; the usual peak of 0.5 becomes 16384.
    long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
  }
  return static_cast<bool>(out);
}

// ---- sound effects -------------------------------------------------------------------------------

Buffer tap() {
  // A falling pip with a noise tick in its first 30 ms; the clip is normalised later, so what
  // counts is the 1 to 0.3 balance between them.
  Buffer b = silence(0.09);
  add(b, 0, 0.09, sweep(1400, 700, 0.03, 0.001, 0.02));
  add(b, 0, 0.03, noise_burst(1, 0.0005, 0.006, 0.3), 0.3);
  return b;
}

Buffer fake() {
  // The placeholder: a soft, short tick, so a sound asked for before the list loads is barely heard.
  Buffer b = silence(0.05);
  add(b, 0, 0.05, sweep(900, 600, 0.02, 0.001, 0.01), 0.2);
  return b;
}

// The pitch climbs to 2.2 times f in 50 ms, so 320 Hz ends at 704, while a short noise burst gives
// the attack.
Buffer pop(double f, double len, std::uint32_t seed) {
  Buffer b = silence(len);
  add(b, 0, len, sweep(f, f * 2.2, 0.05, 0.002, 0.05));
  add(b, 0, 0.05, noise_burst(seed, 0.001, 0.015, 0.5), 0.5);
  return b;
}

Buffer capsule_open() {
  Buffer b = pop(320, 0.6, 2);
  // A sparkle of rising bell notes after the pop.
  const double notes[] = {84, 88, 91, 96};
  // The bells enter 50 ms apart, from 0.06 s to 0.21 s, and overlap as they ring.
  for (int i = 0; i < 4; ++i) add(b, 0.06 + i * 0.05, 0.5, fm(midi_hz(notes[i]), 3.5, 2, 0.002, 0.12, 0.05), 0.35);
  return b;
}

Buffer capsule_drop() {
  Buffer b = silence(0.3);
  // A low thud: the pitch sinks to 60 Hz under a noise heavily dulled by tone 0.8.
  add(b, 0, 0.3, sweep(180, 60, 0.12, 0.002, 0.08));
  add(b, 0, 0.08, noise_burst(3, 0.001, 0.03, 0.8), 0.5);
  return b;
}

Buffer box_open() {
  Buffer b = silence(0.7);
  add(b, 0, 0.12, noise_burst(4, 0.002, 0.04, 0.6), 0.6);
  add(b, 0, 0.25, sweep(220, 330, 0.08, 0.002, 0.08), 0.6);
  const double notes[] = {72, 76, 79, 84};
  // A rising C major chord, entering from 0.1 to 0.31 s so that the noise and the first glide are
  // heard before it.
  for (int i = 0; i < 4; ++i) add(b, 0.1 + i * 0.07, 0.5, fm(midi_hz(notes[i]), 2, 1.5, 0.003, 0.15, 0.08), 0.4);
  return b;
}

Buffer creature_click() {
  // A squeaky "boop".
  Buffer b = silence(0.2);
  add(b, 0, 0.2, sweep(520, 880, 0.06, 0.004, 0.06));
  // The same glide an octave up, quieter and quicker to die away, which adds edge to the start.
  add(b, 0, 0.2, sweep(1040, 1760, 0.06, 0.004, 0.04), 0.2);
  return b;
}

Buffer merge() {
  Buffer b = silence(0.8);
  add(b, 0, 0.25, sweep(300, 900, 0.2, 0.01, 0.12), 0.5);
  const double notes[] = {72, 79, 84};
  // Root, fifth and octave, the first entering while the glide above is still rising.
  for (int i = 0; i < 3; ++i) add(b, 0.12 + i * 0.08, 0.6, fm(midi_hz(notes[i]), 3, 2.5, 0.002, 0.2, 0.06), 0.5);
  return b;
}

Buffer magnet_merge() {
  Buffer b = silence(1.0);
  add(
      b, 0, 1.0,
      [](double t) {
        // The phase term 120t + 40t² means a frequency of 120 + 80t, so the hum climbs from 120 to
        // 200 Hz over the second. The last factor makes it throb 12 times a second between 0.2 and
        // 1 of its level.
        return env(t, 0.3, 0.3) * std::sin(2 * kPi * (120 * t + 40 * t * t)) * (0.6 + 0.4 * std::sin(2 * kPi * 12 * t));
      },
      0.6);
  add(b, 0, 0.8, noise_burst(5, 0.4, 0.2, 0.9), 0.3);
  return b;
}

// `notes` must not be empty, because the last one is read and size() - 1 is unsigned. Four notes
// with step 0.11 and tail 0.6 make 1.04 s, just enough for the last to ring out. Its added fifth
// lies 5 semitones below it: 79 under 84.
Buffer fanfare(const std::vector<double>& notes, double step, double tail) {
  Buffer b = silence(notes.size() * step + tail);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    add(b, i * step, step + tail, fm(midi_hz(notes[i]), 1, 1.2, 0.005, 0.25, 0.2), 0.5);
    // Doubles the note an octave higher with a faster decay, for a bright attack over the longer
    // body.
    add(b, i * step, step + tail, fm(midi_hz(notes[i] + 12), 3, 1.5, 0.002, 0.12, 0.05), 0.2);
  }
  // The last note held with its fifth.
  add(b, (notes.size() - 1) * step, tail, fm(midi_hz(notes.back() - 5), 1, 0.8, 0.01, 0.4, 0.3), 0.3);
  return b;
}

// Two bells 60 ms apart, the second 5 semitones higher: 88 then 93. The ratio 3.01, just off a
// whole number, makes the overtones shimmer against the carrier.
Buffer coin(double base) {
  Buffer b = silence(0.45);
  add(b, 0, 0.45, fm(midi_hz(base), 3.01, 1.8, 0.001, 0.12, 0.04), 0.7);
  add(b, 0.06, 0.4, fm(midi_hz(base + 5), 3.01, 1.8, 0.001, 0.15, 0.04), 0.7);
  return b;
}

Buffer coin_critical() {
  Buffer b = coin(88);
  Buffer c = coin(95);
  // 2205 samples are 0.1 s, the delay of the second, higher coin. The buffer must grow before the
  // loop, which writes up to c.size() + 2204.
  b.resize(std::max(b.size(), c.size() + 2205), 0);
  for (std::size_t i = 0; i < c.size(); ++i) b[i + 2205] += c[i];
  return b;
}

Buffer diamond() {
  Buffer b = silence(0.9);
  const double notes[] = {91, 95, 98, 103};
  // The ratio 1.414 keeps the overtones out of tune with the note, for a glassy ring; the entries
  // are 45 ms apart.
  for (int i = 0; i < 4; ++i) add(b, i * 0.045, 0.8, fm(midi_hz(notes[i]), 1.414, 2.2, 0.001, 0.25, 0.1), 0.4);
  add(b, 0, 0.6, noise_burst(6, 0.01, 0.15, 0.2), 0.08);
  return b;
}

Buffer money_cash() {
  Buffer b = silence(1.0);
  Noise r(7);
  for (int i = 0; i < 10; ++i) {
    // The jitter of up to 20 ms either way can put the first coin before 0, hence the max below.
    // It is drawn in a statement of its own: two draws among one call's arguments could run in
    // either order and change the result between compilers.
    double at = i * 0.06 + 0.02 * r.next();
    add(b, std::max(0.0, at), 0.3, fm(midi_hz(90 + 4 * std::fabs(r.next())), 3.01, 1.6, 0.001, 0.08, 0.03), 0.35);
  }
  return b;
}

Buffer purchase() {
  Buffer b = silence(0.9);
  add(b, 0, 0.08, noise_burst(8, 0.001, 0.02, 0.4), 0.4);
  // The same pair of notes as coin(88), but 90 ms apart and with longer decays.
  add(b, 0.05, 0.8, fm(midi_hz(88), 3.01, 2, 0.001, 0.2, 0.05), 0.5);
  add(b, 0.14, 0.8, fm(midi_hz(93), 3.01, 2, 0.001, 0.3, 0.05), 0.5);
  return b;
}

Buffer error_buzz() {
  Buffer b = silence(0.35);
  add(
      b, 0, 0.35,
      [](double t) {
        // The second partial runs at 310 Hz, 10 Hz off the octave of 150, and that mismatch makes
        // the buzz rough. tanh then flattens the peaks, adding harsh overtones.
        double s = std::sin(2 * kPi * 150 * t) + 0.5 * std::sin(2 * kPi * 155 * t * 2);
        return env(t, 0.005, 0.12) * std::tanh(2 * s);
      },
      0.5);
  return b;
}

Buffer bonk() {
  Buffer b = silence(0.3);
  add(b, 0, 0.3, sweep(260, 160, 0.1, 0.002, 0.08));
  return b;
}

// Filters its own noise because the tone moves with time, while noise_burst keeps it fixed.
Buffer whoosh(bool up) {
  Buffer b = silence(0.35);
  auto n = std::make_shared<Noise>(up ? 9 : 10);
  auto lp = std::make_shared<double>(0);
  add(b, 0, 0.35, [=](double t) {
    double k = up ? t / 0.35 : 1 - t / 0.35;
    // Going up, the tone runs from 0.95 to 0.45 and the noise brightens; going down it runs the
    // other way. The half sine below opens and closes the sound at zero.
    double tone = 0.95 - 0.5 * k;
    *lp = *lp * tone + n->next() * (1 - tone);
    return std::sin(kPi * t / 0.35) * *lp;
  });
  add(b, 0, 0.3, sweep(up ? 400 : 800, up ? 800 : 400, 0.25, 0.02, 0.1), 0.15);
  return b;
}

Buffer bubbles() {
  Buffer b = silence(0.8);
  Noise r(11);
  for (int i = 0; i < 7; ++i) {
    double f = 500 + 500 * std::fabs(r.next());
    // Start times are only pushed later, by up to 30 ms, so the last bubble ends by 0.69 s, inside
    // the buffer.
    add(b, i * 0.09 + 0.03 * std::fabs(r.next()), 0.12, sweep(f, f * 1.8, 0.08, 0.002, 0.04), 0.5);
  }
  return b;
}

Buffer pin_prick() {
  Buffer b = silence(0.2);
  add(b, 0, 0.2, sweep(1800, 2400, 0.03, 0.001, 0.03), 0.5);
  // A lower pop follows the high tick after 20 ms and is louder, so it carries the sound.
  add(b, 0.02, 0.18, sweep(400, 900, 0.05, 0.002, 0.05), 0.8);
  return b;
}

// ---- music ---------------------------------------------------------------------------------------

struct Song {
  // Beats per minute; render_song takes four beats to a bar.
  double bpm;
  // Sixteen bars play the full A A' B A form. Fewer cut it short: 14 leave two bars of the last A.
  int bars;
  int key;                               // midi note of the tonic
  std::vector<std::vector<int>> chords;  // per bar: scale degrees' semitones above the key
  // Feeds both the melody and the drum noise, so changing it gives another tune.
  std::uint32_t seed;
  double lead_ratio;  // FM ratio of the lead: its timbre
  // Delays the offbeat eighths of lead and hats by 0.16 of a beat and the chord stabs by 0.1.
  bool swing;
};

// Renders a loop: notes that ring past the end wrap to the start, so the track loops without a seam.
Buffer render_song(const Song& s) {
  const double beat = 60.0 / s.bpm;
  const double length = s.bars * 4 * beat;
  // The 4 extra seconds catch voices that outlast the final bar. A swung lead note on the last
  // eighth runs 0.86 of a beat over, about 0.52 s at 100 bpm.
  Buffer out = silence(length + 4);
  Noise rng(s.seed);
  // Turns a bar and beats into it, both from 0, into seconds: at 120 bpm, bar 2 and beat 1.5 give
  // 9.5 * 0.5 = 4.75.
  auto at = [&](int bar, double beats) { return (bar * 4 + beats) * beat; };
  static const int kMajor[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16};
  // Melody phrases: two four-bar ideas, in the form A A' B A.
  std::vector<std::vector<int>> phrases(2);
  // Each phrase gets 16 scale steps from 0 to 6, one per beat of its four bars. Both come from one
  // generator, so the order of the draws is part of the tune.
  for (auto& p : phrases)
    for (int i = 0; i < 16; ++i) p.push_back(static_cast<int>(std::fabs(rng.next()) * 7));
  for (int bar = 0; bar < s.bars; ++bar) {
    const auto& chord = s.chords[bar % s.chords.size()];
    const int root = s.key + chord[0];
    // Bass: root on the beats, fifth on the offbeat of beat 3.
    for (int k = 0; k < 4; ++k) {
      // Two octaves below the chord's root. k counts from 0, so k == 2 is the third beat, where
      // the fifth replaces the root.
      int n = root - 24 + (k == 2 ? 7 : 0);
      add(out, at(bar, k), beat * 0.9, fm(midi_hz(n), 1, 1.5, 0.005, 0.25, 0.1), 0.32);
    }
    // Chords: soft electric-piano stabs on 2 and 4, a pad under the bar.
    for (int k = 1; k < 4; k += 2)
      for (int n : chord)
        add(out, at(bar, k + (s.swing ? 0.1 : 0)), beat * 0.8, fm(midi_hz(s.key + n), 1, 0.9, 0.004, 0.18, 0.1), 0.07);
    // The pad sounds an octave above the stabs and fades in over 0.4 s; its second partial is
    // slightly off the octave, which gives a slow drift.
    for (int n : chord)
      add(
          out, at(bar, 0), beat * 4,
          [f = midi_hz(s.key + n + 12)](double t) {
            return std::min(1.0, t / 0.4) * std::exp(-t / 3) *
                   (std::sin(2 * kPi * f * t) + 0.3 * std::sin(2 * kPi * f * 2.001 * t));
          },
          0.025);
    // Lead: eighth notes from the phrase, chord tones on strong beats, rests now and then.
    int section = (bar / 4) % 4;
    // Bars 8 to 11 take the second phrase; the other sections share the first.
    const auto& phrase = phrases[section == 2 ? 1 : 0];
    for (int k = 0; k < 8; ++k) {
      int step = (bar % 4) * 4 + k / 2;
      // Drops some offbeats by a fixed pattern: in bar 0 the eighths k = 1 and k = 7 rest, as
      // their steps 0 and 3 divide by 3.
      if (k % 2 == 1 && (step + bar) % 3 == 0) continue;
      if (section == 1 && bar % 4 == 3 && k >= 4) continue;  // A' breathes at its end
      // The two eighths of a beat share one phrase value, and the second goes one degree higher,
      // so the degree lies between 0 and 7.
      int degree = phrase[step % 16] + (k % 2);
      int note;
      // Beats 1 and 3 take a note of the current chord so that the tune agrees with the harmony;
      // the others walk the key's scale. In C over {0, 4, 7}, degree 5 gives chord[2] and note 79,
      // and the next eighth, degree 6, gives 72 + 11 = 83.
      if (k % 4 == 0)
        note = s.key + 12 + chord[(degree) % chord.size()];
      else
        note = s.key + 12 + kMajor[degree % 10];
      double swing = s.swing && k % 2 == 1 ? beat * 0.16 : 0;
      double start = at(bar, k * 0.5) + swing;
      add(
          out, start, beat * 1.2,
          [f = midi_hz(note), r = s.lead_ratio](double t) {
            // The vibrato, 5.5 swings a second, comes in over the first quarter second, so the
            // attack stays steady.
            double vib = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 4);
            return env(t, 0.006, 0.22) *
                   std::sin(2 * kPi * f * vib * t + 1.2 * std::exp(-t / 0.08) * std::sin(2 * kPi * f * r * t));
          },
          0.16);
    }
    // Drums: kick on 1 and 3, snare on 2 and 4, hats on the eighths.
    for (int k = 0; k < 4; ++k) {
      // k is 0-based: 0 and 2 are the kick, a fast drop to 45 Hz, and 1 and 3 the snare. The
      // snare's seed depends on bar and beat, so hits differ from one another yet repeat from run
      // to run.
      if (k % 2 == 0)
        add(out, at(bar, k), 0.3, sweep(120, 45, 0.06, 0.001, 0.12), 0.45);
      else
        add(out, at(bar, k), 0.2, noise_burst(s.seed + bar * 8 + k, 0.001, 0.06, 0.35), 0.18);
    }
    for (int k = 0; k < 8; ++k) {
      // Must match the lead's swing, or the hats and the tune drift apart on the offbeats.
      double swing = s.swing && k % 2 == 1 ? beat * 0.16 : 0;
      add(out, at(bar, k * 0.5) + swing, 0.05, noise_burst(s.seed + 1000 + bar * 8 + k, 0.0005, 0.012, 0.05),
          k % 2 ? 0.05 : 0.08);
    }
  }
  // Fold the tail into the start and cut to the loop length.
  const auto n = static_cast<std::size_t>(length * kRate);
  // At 120 bpm and 16 bars n is 705600, so sample 705700 is added to sample 100. Normalising has
  // to come after this, since the fold can raise the peak.
  for (std::size_t i = n; i < out.size(); ++i) out[i - n] += out[i];
  out.resize(n);
  normalise(out, kPeak);
  return out;
}

Buffer music_meadow() {
  // C major, I V vi IV, bright bell lead.
  return render_song({120, 16, 60, {{0, 4, 7}, {7, 11, 14}, {9, 12, 16}, {5, 9, 12}}, 21, 2.0, false});
}

// At 14 bars the four chords do not come out even: the loop ends on the IV and starts again on the
// vi. It lasts 33.6 s.
Buffer music_starlight() {
  // G major, vi IV I V, marimba-like lead with a little swing.
  return render_song({100, 14, 55, {{9, 12, 16}, {5, 9, 12}, {0, 4, 7}, {7, 11, 14}}, 42, 4.0, true});
}

// One row of the sounds list. Rows may share a path, and then they share one WAV file.
struct Clip {
  std::string name;  // sounds list name
  std::string path;  // under assets/, without ".wav"
  bool loop;
  // Run for the first row with a given path, so rows that share a path should give the same sound.
  std::function<Buffer()> make;
  std::string note;
};

}  // namespace

// Renders the clips, the placeholder and the music, then writes the two JSON lists that refer to
// them. Returns 2 without a directory argument and 1 if a WAV file failed; one failure does not
// stop the rest.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundgen ASSETS_DIR\n");
    return 2;
  }
  const fs::path assets = argv[1];
  // The row order is also the order in the written list.
  const std::vector<Clip> clips = {
      {"tap", "sounds/tap", false, tap, "button tap (the tap source's clip)"},
      {"button", "sounds/tap", false, tap, "same clip as tap, for buttons that play it by name"},
      {"capsule_open", "sounds/capsule_open", false, capsule_open, "a capsule bursts"},
      {"capsule_drop", "sounds/capsule_drop", false, capsule_drop, "a capsule lands"},
      {"store_box_open", "sounds/box_open", false, box_open, "a store, premium or pack box opens"},
      {"creature_click", "sounds/creature_click", false, creature_click, "a tap on a creature"},
      {"creature_merge", "sounds/merge", false, merge, "a merge completes / a creature appears with sound"},
      {"magnet_merge", "sounds/magnet_merge", false, magnet_merge, "the magnet pulls two creatures together"},
      {"new_creature", "sounds/new_creature", false,
       [] {
         return fanfare({72, 76, 79, 84}, 0.11, 0.6);
       },
       "new-creature popup"},
      {"new_age", "sounds/new_age", false,
       [] {
         return fanfare({67, 72, 76, 79, 84, 88}, 0.12, 0.9);
       },
       "new-age popup"},
      {"level_up", "sounds/level_up", false,
       [] {
         return fanfare({72, 79, 84, 91}, 0.09, 0.7);
       },
       "planet level up"},
      {"coin", "sounds/coin", false, [] { return coin(88); }, "coins credited"},
      {"coin_critical", "sounds/coin_critical", false, coin_critical, "critical coins"},
      {"diamond", "sounds/diamond", false, diamond, "a diamond"},
      {"money_cash", "sounds/money_cash", false, money_cash, "coins counted into the balance"},
      {"purchase", "sounds/purchase", false, purchase, "a purchase completed"},
      {"purchase_fail", "sounds/error", false, error_buzz, "an unknown purchase / a tile that cannot buy"},
      {"error", "sounds/error", false, error_buzz, "refused action"},
      {"region_full", "sounds/bonk", false, bonk, "no room in the region"},
      {"popup_open", "sounds/popup_open", false, [] { return whoosh(true); }, "a popup opens"},
      {"popup_close", "sounds/popup_close", false, [] { return whoosh(false); }, "a popup closes"},
      {"region_change", "sounds/popup_open", false, [] { return whoosh(true); }, "the board switches region"},
      {"mutagen", "sounds/mutagen", false, bubbles, "the mutagen flask is used"},
      {"pin_prick", "sounds/pin_prick", false, pin_prick, "the auto-burst pin pricks a capsule"},
      {"offer_open", "sounds/new_creature", false,
       [] {
         return fanfare({72, 76, 79, 84}, 0.11, 0.6);
       },
       "a timed offer opens for the first time"},
      {"mission_started", "sounds/level_up", false,
       [] {
         return fanfare({72, 79, 84, 91}, 0.09, 0.7);
       },
       "a mission starts"},
      {"mission_complete", "sounds/new_age", false,
       [] {
         return fanfare({67, 72, 76, 79, 84, 88}, 0.12, 0.9);
       },
       "a mission is complete"},
      {"reward_collect", "sounds/money_cash", false, money_cash, "reward icons reach the counter"},
  };
  int failures = 0;
  std::vector<std::string> written;
  for (const Clip& c : clips) {
    // The path is noted below even after a failed write, so a shared clip is neither rendered
    // again nor counted twice.
    if (std::find(written.begin(), written.end(), c.path) != written.end()) continue;
    Buffer b = c.make();
    // Fading after normalising can only lower samples, so the peak limit still holds.
    normalise(b, kPeak);
    fade_edges(b);
    if (!write_wav(assets / (c.path + ".wav"), b)) ++failures;
    written.push_back(c.path);
  }
  {
    // Not normalised: that would lift it from its gain of 0.2 to the level of the other clips.
    Buffer b = fake();
    fade_edges(b);
    if (!write_wav(assets / "fake.wav", b)) ++failures;
  }
  const std::vector<std::pair<std::string, std::function<Buffer()>>> music = {
      {"sounds/music/meadow", music_meadow}, {"sounds/music/starlight", music_starlight}};
  for (const auto& [path, make] : music) {
    // render_song has already normalised the track, and fading its edges would leave a dip at the
    // loop point.
    Buffer b = make();
    if (!write_wav(assets / (path + ".wav"), b)) ++failures;
  }

  std::ostringstream list;
  // The JSON is joined by hand without escaping, so names and paths must not contain quotes or
  // backslashes.
  list << "{\n  \"$type\": \"SoundsList\",\n  \"data\": {\n    \"All\": [\n";
  for (std::size_t i = 0; i < clips.size(); ++i)
    list << "      {\"Name\": \"" << clips[i].name << "\", \"Audio\": \"" << clips[i].path
         << "\", \"IsLoop\": " << (clips[i].loop ? "true" : "false") << "}" << (i + 1 < clips.size() ? ",\n" : "\n");
  list << "    ]\n  }\n}\n";
  std::ofstream(assets / "SoundsListAsset.json", std::ios::binary | std::ios::trunc) << list.str();

  std::ostringstream tracks;
  tracks << "{\n  \"$type\": \"MusicTracks\",\n  \"data\": {\n    \"Tracks\": [";
  for (std::size_t i = 0; i < music.size(); ++i) tracks << (i ? ", " : "") << "\"" << music[i].first << "\"";
  tracks << "]\n  }\n}\n";
  // The sounds folder exists by now because write_wav created it for the clips; an ofstream does
  // not create folders.
  std::ofstream(assets / "sounds" / "MusicTracks.json", std::ios::binary | std::ios::trunc) << tracks.str();
  return failures == 0 ? 0 : 1;
}
