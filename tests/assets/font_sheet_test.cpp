#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

struct PngHeader {
  bool valid = false;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bitDepth = 0;
  int colorType = 0;
};

std::uint32_t bigEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// The signature and the IHDR chunk, which a PNG must put first.
PngHeader readPngHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 26> bytes{};
  PngHeader header;
  if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return header;
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  header.valid = std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin()) &&
                 bigEndian(&bytes[8]) == 13 && std::string(&bytes[12], &bytes[16]) == "IHDR";
  header.width = bigEndian(&bytes[16]);
  header.height = bigEndian(&bytes[20]);
  header.bitDepth = bytes[24];
  header.colorType = bytes[25];
  return header;
}

struct FontCase {
  const char* path;
  std::uint32_t cellWidth;
  std::uint32_t cellHeight;
};

// The console is 80x25 cells: 16x28 fills a 1280x720 desktop, 10x18 makes an 800x450 window.
constexpr FontCase kFonts[] = {
    {"assets/Terminal/720p/terminal.png", 16, 28},
    {"assets/Terminal/480p/terminal.png", 10, 18},
};

TEST(FontSheet, IsASixteenBySixteenGridOfCellsWithAlpha) {
  for (const FontCase& font : kFonts) {
    SCOPED_TRACE(font.path);
    const PngHeader header = readPngHeader(std::string(KORVANE_SOURCE_DIR) + "/" + font.path);
    ASSERT_TRUE(header.valid);
    EXPECT_EQ(header.width, 16 * font.cellWidth);
    EXPECT_EQ(header.height, 16 * font.cellHeight);
    EXPECT_EQ(header.bitDepth, 8);
    // Grey or colour with an alpha channel, so the console can tint the glyphs.
    EXPECT_TRUE(header.colorType == 4 || header.colorType == 6) << header.colorType;
  }
}

}  // namespace
