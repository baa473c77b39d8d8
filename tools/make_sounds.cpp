// Writes the game's sound files into a run folder: every effect the program loads as a short
// tone ("Audio/SFX/<id>.wav") and every music track in the track list as a short seamless loop
// ("Audio/<nnn>_<Name>.ogg"). Everything is derived from a hash of the file's name, so the
// output is the same on every machine and no two sounds share all their traits.
//
//   make_sounds RUN_FOLDER TRACK_LIST [ID_OR_TRACK...]
//
// With names after the track list, only those effects and tracks are written.

#include <SFML/Audio/OutputSoundFile.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "runtime/audio.h"

namespace {

constexpr unsigned kRate = 22050;
constexpr double kTwoPi = 2 * std::numbers::pi;

using Samples = std::vector<double>;

std::uint32_t nameHash(const std::string& text) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// Picks from a hash without the low bits of one pick deciding the next.
unsigned pick(std::uint32_t& h, unsigned n) {
  const unsigned value = h % n;
  h = h / n * 2654435761u + 1013904223u;
  return value;
}

bool contains(const std::string& text, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* w) { return text.find(w) != std::string::npos; });
}

double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Raised-cosine ramp from 0 to 1 over [0, length): fades that start and end without a click.
double ramp(double t, double length) {
  if (t <= 0) return 0;
  if (t >= length) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

enum class Shape { Sine, Triangle, Hollow, Bell, Noise };

// One oscillator sample at a running phase (in cycles).
double oscillator(Shape shape, double phase) {
  const double x = phase - std::floor(phase);
  switch (shape) {
    case Shape::Sine:
      return std::sin(kTwoPi * x);
    case Shape::Triangle:
      return x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
    case Shape::Hollow:  // a few odd harmonics: a soft square
      return (std::sin(kTwoPi * x) + std::sin(3 * kTwoPi * x) / 3 + std::sin(5 * kTwoPi * x) / 5) *
             0.8;
    case Shape::Bell:  // one step of frequency modulation at an inharmonic ratio
      return std::sin(kTwoPi * x + 1.2 * std::sin(kTwoPi * 3.5 * x));
    case Shape::Noise:
      break;
  }
  return 0;
}

// Scales to the given peak and converts, so every file has the same loudness ceiling.
std::vector<std::int16_t> toPcm(const Samples& samples, double peak) {
  double highest = 1e-9;
  for (double s : samples) highest = std::max(highest, std::abs(s));
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    pcm[i] = static_cast<std::int16_t>(std::lround(samples[i] / highest * peak * 32767.0));
  }
  return pcm;
}

bool writeSoundFile(const std::filesystem::path& path, const Samples& samples, double peak) {
  const std::vector<std::int16_t> pcm = toPcm(samples, peak);
  sf::OutputSoundFile file;
  if (!file.openFromFile(path.string(), kRate, 1)) return false;
  file.write(pcm.data(), pcm.size());
  return true;
}

// ---- Effects ----

Samples makeEffect(const std::string& id) {
  // "Stop" cuts off whatever the bank is playing, so it is silence.
  if (id == "Stop") return Samples(kRate / 10, 0.0);

  std::uint32_t h = nameHash(id);
  const double seconds = 0.12 + pick(h, 36) / 100.0;
  static constexpr int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 26, 28};
  const double startHz = midiHz(57 + kPentatonic[pick(h, std::size(kPentatonic))]);
  static constexpr Shape kShapes[] = {Shape::Sine, Shape::Triangle, Shape::Hollow, Shape::Bell};
  Shape shape = kShapes[pick(h, std::size(kShapes))];
  static constexpr double kSweeps[] = {1.0, 1.0, 1.5, 2.0, 0.75, 0.5};
  double sweep = kSweeps[pick(h, std::size(kSweeps))];
  // A second, higher note halfway through makes a two-step blip.
  const bool twoStep = pick(h, 3) == 0;
  const double decayRate = 3.0 + pick(h, 5);  // time constants per effect length

  if (contains(id, {"Dies", "PitchDown", "Death", "No", "Incorrect"})) sweep = 0.5;
  if (contains(id, {"Appears", "PitchUp", "LevelUp", "Upgrade", "Yes"})) sweep = 2.0;
  const bool percussive =
      contains(id, {"MABash", "MAClaw", "MAHit", "MAPunch", "MASwipe", "Footsteps", "Hammer"});
  if (percussive) shape = Shape::Noise;

  const std::size_t count = static_cast<std::size_t>(seconds * kRate);
  Samples out(count);
  double phase = 0;
  double lowPassed = 0;
  const double smoothing = 0.15 + pick(h, 6) / 10.0;  // brightness of the noise
  std::uint32_t noise = h | 1;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double progress = t / seconds;
    double hz = startHz * std::pow(sweep, progress);
    if (twoStep && progress >= 0.5) hz *= 1.5;
    phase += hz / kRate;
    double value;
    if (shape == Shape::Noise) {
      noise = noise * 1664525u + 1013904223u;
      const double white = static_cast<double>(noise >> 8) / (1u << 23) - 1.0;
      lowPassed += smoothing * (white - lowPassed);
      // A low thump under the noise gives the hit its body.
      value = lowPassed + 0.6 * std::sin(kTwoPi * phase * 0.25);
    } else {
      value = oscillator(shape, phase);
    }
    const double envelope =
        ramp(t, 0.004) * std::exp(-decayRate * progress) * ramp(seconds - t, 0.015);
    out[i] = value * envelope;
  }
  return out;
}

// ---- Music ----

struct Mode {
  std::array<int, 7> scale;
  std::array<std::array<int, 4>, 4> progressions;  // scale degrees, one chord per bar
};

constexpr Mode kMajor{{0, 2, 4, 5, 7, 9, 11},
                      {{{0, 4, 5, 3}, {0, 3, 4, 3}, {0, 5, 3, 4}, {3, 0, 4, 5}}}};
constexpr Mode kMinor{{0, 2, 3, 5, 7, 8, 10},
                      {{{0, 5, 2, 6}, {0, 3, 6, 2}, {0, 6, 5, 6}, {0, 3, 4, 0}}}};

// The note of a scale degree (any whole number, wrapping by octaves) above the root.
int degreeNote(const Mode& mode, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  return mode.scale[static_cast<std::size_t>(degree - octave * 7)] + 12 * octave;
}

// Adds a note to a loop buffer; whatever rings past the end wraps to the start, so the loop
// joins itself seamlessly.
void addNote(Samples& loop, double start, double hz, double length, double attack, double decay,
             double level, Shape shape) {
  const std::size_t first = static_cast<std::size_t>(start * kRate);
  const std::size_t count = static_cast<std::size_t>(length * kRate);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double envelope = ramp(t, attack) * std::exp(-t / decay) * ramp(length - t, 0.05);
    loop[(first + i) % loop.size()] += level * envelope * oscillator(shape, hz * t);
  }
}

Samples makeTrack(const std::string& stem) {
  std::uint32_t h = nameHash(stem);
  const bool tense = contains(
      stem, {"Dark", "Boss", "Battle", "Combat", "Underworld", "GameOver", "Mecha", "Arena"});
  const bool brisk = contains(stem, {"Boss", "Battle", "Combat", "Arena"});
  const Mode& mode = tense ? kMinor : kMajor;
  const int root = 45 + static_cast<int>(pick(h, 12));
  const auto& progression = mode.progressions[pick(h, 4)];
  const double barSeconds = brisk ? 1.0 + pick(h, 4) * 0.1 : 1.3 + pick(h, 8) * 0.1;
  const int notesPerBar = brisk ? 8 : static_cast<int>(4 + 2 * pick(h, 2));
  const bool upAndDown = pick(h, 2) == 1;
  const Shape lead = pick(h, 2) == 0 ? Shape::Triangle : Shape::Sine;

  Samples loop(static_cast<std::size_t>(4 * barSeconds * kRate), 0.0);
  for (int bar = 0; bar < 4; ++bar) {
    const int degree = progression[static_cast<std::size_t>(bar)];
    const double start = bar * barSeconds;
    const std::array<int, 3> chord{degreeNote(mode, degree), degreeNote(mode, degree + 2),
                                   degreeNote(mode, degree + 4)};
    addNote(loop, start, midiHz(root - 12 + chord[0]), barSeconds, 0.02, 0.9, 0.30, Shape::Sine);
    for (int note : chord) {
      addNote(loop, start, midiHz(root + note), barSeconds + 0.4, 0.25, 3.0, 0.09, Shape::Sine);
    }
    // The arpeggio climbs the chord an octave up, and on some tracks comes back down.
    static constexpr int kUp[] = {0, 1, 2, 3, 4, 5, 6, 7};
    static constexpr int kUpDown[] = {0, 1, 2, 3, 4, 3, 2, 1};
    const double step = barSeconds / notesPerBar;
    for (int n = 0; n < notesPerBar; ++n) {
      const int index = (upAndDown ? kUpDown : kUp)[n % 8];
      const int note = chord[static_cast<std::size_t>(index % 3)] + 12 * (1 + index / 3);
      addNote(loop, start + n * step, midiHz(root + note), step * 2.5, 0.008, 0.22, 0.16, lead);
    }
  }
  return loop;
}

// ---- Command line ----

bool readTrackList(const std::string& path, std::vector<std::string>& tracks) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "make_sounds: cannot read " << path << "\n";
    return false;
  }
  // The shape also keeps every output inside the Audio folder.
  static const std::regex kTrack("Audio/[0-9]{3}_[A-Za-z0-9_]+\\.ogg");
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    if (line.empty()) continue;
    if (!std::regex_match(line, kTrack)) {
      std::cerr << "make_sounds: not a music track path: " << line << "\n";
      return false;
    }
    tracks.push_back(line);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: make_sounds RUN_FOLDER TRACK_LIST [ID_OR_TRACK...]\n";
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const std::filesystem::path runFolder = argv[1];
  std::vector<std::string> tracks;
  if (!readTrackList(argv[2], tracks)) return 1;
  std::vector<std::string> effects = knownEffectIds();

  std::set<std::string> wanted(argv + 3, argv + argc);
  if (!wanted.empty()) {
    for (const std::string& name : wanted) {
      if (std::find(effects.begin(), effects.end(), name) == effects.end() &&
          std::find(tracks.begin(), tracks.end(), name) == tracks.end()) {
        std::cerr << "make_sounds: no effect or track named " << name << "\n";
        return 1;
      }
    }
    std::erase_if(effects, [&](const std::string& id) { return !wanted.count(id); });
    std::erase_if(tracks, [&](const std::string& track) { return !wanted.count(track); });
  }

  std::error_code error;
  std::filesystem::create_directories(runFolder / "Audio" / "SFX", error);
  if (error) {
    std::cerr << "make_sounds: cannot create " << (runFolder / "Audio" / "SFX") << "\n";
    return 1;
  }
  for (const std::string& id : effects) {
    if (!writeSoundFile(runFolder / "Audio" / "SFX" / (id + ".wav"), makeEffect(id), 0.7)) return 1;
  }
  for (const std::string& track : tracks) {
    const std::string stem = std::filesystem::path(track).stem().string();
    if (!writeSoundFile(runFolder / track, makeTrack(stem), 0.5)) return 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "make_sounds: " << effects.size() << " effects and " << tracks.size()
            << " music tracks in " << seconds << " s\n";
  return 0;
}
