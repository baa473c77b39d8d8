/*
 * Checks the music track list and, when a sound tool path is compiled in, the tool itself. The
 * list must hold 68 distinct entries shaped Audio/NNN_Name.ogg and must cover every Audio/….ogg
 * literal in the sources. The tool tests run it in a fresh temporary folder and walk the WAV it
 * writes chunk by chunk. They also check that it refuses an escaping track path or an unknown
 * effect name and writes nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kTrackList = std::string(KORVANE_SOURCE_DIR) + "/tools/music_tracks.txt";

// Returns one string per line without the newline. A file that cannot be opened gives an empty
// vector.
std::vector<std::string> readLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Reads the whole file as raw bytes.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MusicTrackList, HoldsEveryTrackOnceInTheRightShape) {
  const std::vector<std::string> tracks = readLines(kTrackList);
  // The three-digit prefix is required, so a track named without its number fails here.
  const std::regex shape("Audio/[0-9]{3}_[A-Za-z0-9_]+\\.ogg");
  for (const std::string& track : tracks) EXPECT_TRUE(std::regex_match(track, shape)) << track;
  EXPECT_EQ(tracks.size(), 68u);
  EXPECT_EQ(std::set<std::string>(tracks.begin(), tracks.end()).size(), tracks.size());
}

TEST(MusicTrackList, CoversEveryTrackTheProgramNames) {
  const std::vector<std::string> lines = readLines(kTrackList);
  const std::set<std::string> tracks(lines.begin(), lines.end());
  // This pattern has no digit prefix, so it catches every Audio/ name the sources use, and a
  // misshapen one then fails the lookup.
  const std::regex named("Audio/[A-Za-z0-9_]+\\.ogg");
  int found = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(KORVANE_SOURCE_DIR) / "src")) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::string text = readFile(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
      ++found;
      EXPECT_TRUE(tracks.count(it->str())) << it->str() << " in " << entry.path();
    }
  }
  // Requires at least one match, so a moved or empty source folder cannot pass the check by
  // finding nothing.
  EXPECT_GT(found, 0);
}

#ifdef KORVANE_SOUND_TOOL

// Builds the value from the highest byte down, which reads the bytes least significant first. For
// example, the two bytes 0x22 0x56 give 0x5622, which is 22050.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

class SoundTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random suffix keeps the folders of separate runs apart.
    folder_ =
        fs::temp_directory_path() / ("korvane-sounds-" + std::to_string(std::random_device()()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Single-quotes the tool, folder and list paths. The names stay unquoted so several pass as
  // separate arguments. Output is discarded, and the shell status returned is non-zero when the
  // tool fails.
  int run(const std::string& trackList, const std::string& names) {
    const std::string command = std::string("'") + KORVANE_SOUND_TOOL + "' '" + folder_.string() +
                                "' '" + trackList + "' " + names + " >/dev/null 2>&1";
    return std::system(command.c_str());
  }

  fs::path folder_;
};

TEST_F(SoundTool, WritesAShortMonoWavAndAnOggTrack) {
  ASSERT_EQ(run(kTrackList, "GIYes Audio/102_TitleScreen.ogg"), 0);

  const std::string wav = readFile(folder_ / "Audio/SFX/GIYes.wav");
  ASSERT_GE(wav.size(), 44u);
  ASSERT_EQ(wav.substr(0, 4), "RIFF");
  ASSERT_EQ(wav.substr(8, 4), "WAVE");
  std::size_t at = 12;
  std::size_t dataAt = 0;
  std::uint32_t dataSize = 0;
  bool sawFormat = false;
  // Starts at byte 12, just past the RIFF size and the WAVE tag. Each chunk is a 4-byte id, a
  // 4-byte size, then its body.
  while (at + 8 <= wav.size()) {
    const std::string id = wav.substr(at, 4);
    const std::uint32_t size = littleEndian(wav, at + 4, 4);
    if (id == "fmt ") {
      sawFormat = true;
      EXPECT_EQ(littleEndian(wav, at + 8, 2), 1u);       // PCM
      EXPECT_EQ(littleEndian(wav, at + 10, 2), 1u);      // mono
      EXPECT_EQ(littleEndian(wav, at + 12, 4), 22050u);  // sample rate
      EXPECT_EQ(littleEndian(wav, at + 22, 2), 16u);     // bits per sample
    } else if (id == "data") {
      dataAt = at + 8;
      dataSize = size;
      break;
    }
    // Chunk bodies are padded to even length, so a chunk of size 17 advances 8 + 17 + 1 = 26
    // bytes.
    at += 8 + size + (size & 1);
  }
  ASSERT_TRUE(sawFormat);
  ASSERT_NE(dataAt, 0u);
  ASSERT_LE(dataAt + dataSize, wav.size());
  // Each 16-bit mono sample is two bytes, so 13230 data bytes at 22050 Hz last 0.3 s.
  const double seconds = dataSize / 2 / 22050.0;
  EXPECT_GE(seconds, 0.1);
  EXPECT_LE(seconds, 0.5);

  // Audible, and it starts and ends at rest so it never clicks.
  int peak = 0;
  for (std::size_t i = 0; i < dataSize / 2; ++i) {
    const auto sample = static_cast<std::int16_t>(littleEndian(wav, dataAt + 2 * i, 2));
    peak = std::max(peak, std::abs(static_cast<int>(sample)));
  }
  EXPECT_GT(peak, 8000);
  EXPECT_LT(std::abs(static_cast<std::int16_t>(littleEndian(wav, dataAt, 2))), 200);
  EXPECT_LT(std::abs(static_cast<std::int16_t>(littleEndian(wav, dataAt + dataSize - 2, 2))), 200);

  const std::string ogg = readFile(folder_ / "Audio/102_TitleScreen.ogg");
  EXPECT_EQ(ogg.substr(0, 4), "OggS");
  EXPECT_GT(ogg.size(), 4000u);
  // Only what was asked for is written.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "Audio/SFX"), fs::directory_iterator()),
            1);
}

TEST_F(SoundTool, RefusesBadTrackListsAndUnknownNames) {
  const fs::path badList = folder_ / "tracks.txt";
  // The second entry climbs out of the folder, so the whole list must be refused before even the
  // valid first track is written.
  std::ofstream(badList) << "Audio/101_Fine.ogg\nAudio/../../escaped.ogg\n";
  EXPECT_NE(run(badList.string(), ""), 0);
  EXPECT_FALSE(fs::exists(folder_ / "Audio/101_Fine.ogg"));
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "escaped.ogg"));

  EXPECT_NE(run(kTrackList, "NoSuchEffect"), 0);
  // An unknown effect name fails without creating the Audio folder.
  EXPECT_FALSE(fs::exists(folder_ / "Audio"));
}

#endif

}  // namespace
