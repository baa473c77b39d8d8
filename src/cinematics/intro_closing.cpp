/*
 * Builds the closing part of the intro cinematic as a table of frames. The captions tell of the
 * crystal over Cyrus's picture in its stages. Quick frames then show the darkness spreading,
 * followed by the shattered crystal and text-only frames. introClosingFrames builds the vector on
 * its first call and returns the same static table afterwards. The table only stores picture
 * addresses; drawFrame reads the rows when each frame is drawn.
 */
#include "cinematics/cinematic_frame.h"

namespace {

constexpr const char* kEnter = "  Enter: Cyrus, The Magnificent.";
constexpr const char* kReleased = "  The broken crystal set the Matron free once more.";

std::vector<CinematicFrame> buildClosing() {
  using C = FrameColors;
  using S = CaptionStyle;
  using Stage = CyrusStage;
  // Keeps only the address of each stage's picture area in the frame.
  const auto cyrus = [](Stage stage) { return &cyrusArea(stage); };
  const PictureArea* shards = &shatteredCrystalArea();
  // A caption of 79 blanks fills the caption row to the width of a frame line but shows no text.
  const std::string blank(79, ' ');
  std::vector<CinematicFrame> frames = {
      {nullptr, kEnter, S::Literal, C::Current, 3500, nullptr},
      {cyrus(Stage::EyesClosed), kEnter, S::Literal, C::Current, 3500, nullptr},
      {cyrus(Stage::EyesClosed), "  Yes, that really is his name. He chose it himself.", S::Literal,
       C::Current, 4000, nullptr},
      {cyrus(Stage::EyesClosed),
       "  His charge: to drive out the Matron and shield the last of the living.", S::Literal,
       C::Current, 7000, nullptr},
      {cyrus(Stage::CrystalShows), "", S::EmptyBox, C::Current, 500, nullptr},
      {cyrus(Stage::CrystalShows), "", S::EmptyBox, C::Current, 500, nullptr},
      {cyrus(Stage::EyesOpen),
       "  Once the Great War was over, he locked her inside a crystal of ice.", S::Literal,
       C::Current, 7000, nullptr},
      {cyrus(Stage::EyesOpen), "  But the darkness proved stronger than even this great wizard.",
       S::Literal, C::Current, 7000, nullptr},
      {cyrus(Stage::CrystalSplits), "", S::EmptyBox, C::Current, 500, "GAdrenalSmash"},
      {cyrus(Stage::CrystalCracks), "", S::EmptyBox, C::Current, 500, nullptr},
  };
  // Eight darkness stages at 250 ms each take two seconds together.
  for (Stage stage :
       {Stage::Flinch, Stage::CoreGlints, Stage::DarknessBetween, Stage::DarknessFace,
        Stage::DarknessBelowArm, Stage::DarknessBeard, Stage::DarknessBody, Stage::DarknessStreaks})
    frames.push_back({cyrus(stage), "", S::EmptyBox, C::Current, 250, nullptr});
  frames.push_back({cyrus(Stage::DarknessWhole), kReleased, S::Literal, C::Current, 7000, nullptr});
  frames.push_back({nullptr, kReleased, S::Literal, C::Current, 1000, nullptr});
  // The same shards picture is shown grey for one second, then in the current colour.
  frames.push_back({shards, kReleased, S::Literal, C::GreyPicture, 1000, nullptr});
  frames.push_back({shards, kReleased, S::Literal, C::Current, 1000, nullptr});
  // Nine 500 ms redraws hold the picture for 4.5 s. The sound is set only on the first, so it
  // plays once and isn't restarted on each redraw.
  for (int i = 0; i < 9; ++i)
    frames.push_back(
        {shards, kReleased, S::Literal, C::Current, 500, i == 0 ? "GManaExpunge" : nullptr});
  frames.push_back({shards, kReleased, S::Literal, C::Current, 3000, nullptr});
  frames.push_back({shards, blank, S::Literal, C::GreyPicture, 1000, nullptr});
  frames.push_back({nullptr,
                    "  Cyrus vanished. No one knows his fate, and not a trace of him remains.",
                    S::Literal, C::Current, 6000, nullptr});
  // Three one-second frames grow the dots from one to three.
  for (const char* dots : {"  .", "  ..", "  ..."})
    frames.push_back({nullptr, dots, S::Literal, C::Current, 1000, nullptr});
  frames.push_back({nullptr, "  Some still hope that Cyrus will return one day to save us all.",
                    S::Literal, C::Current, 6000, nullptr});
  frames.push_back({nullptr, blank, S::Literal, C::Current, 1000, nullptr});
  frames.push_back({nullptr, "  That, I cannot believe.", S::Literal, C::Current, 3000, nullptr});
  frames.push_back({nullptr, blank, S::Literal, C::Current, 1000, nullptr});
  frames.push_back({nullptr, "  I never could.", S::Literal, C::Current, 3000, nullptr});
  return frames;
}

}  // namespace

const std::vector<CinematicFrame>& introClosingFrames() {
  // A function-local static is built once, on first use, and C++ makes that first build happen
  // only once even across threads.
  static const std::vector<CinematicFrame> frames = buildClosing();
  return frames;
}
