#pragma once

#include <array>

// The boss pictures as rows: 18 each, stored with the leading blanks that place them on the
// 80-column screen. A meter screen's top part is the first 15 rows of its picture.
using BossPictureRows = std::array<const char*, 18>;
constexpr int kBossPictureTopRows = 15;

// Act 1.
extern const BossPictureRows kEncounterPicture;
extern const BossPictureRows kSlimePicture;
extern const BossPictureRows kMonitorPicture;  // The Terminal, A.D.A.M. and A.D.A.M. 2.0
extern const BossPictureRows kDoctorPicture;
extern const BossPictureRows kReaperPicture;
extern const BossPictureRows kMysticGuardianPicture;
extern const BossPictureRows kFallenPicture;
// Acts 2 to 4.
extern const BossPictureRows kSeekerPicture;
extern const BossPictureRows kCrusherPicture;
extern const BossPictureRows kLegionWarriorPicture;
extern const BossPictureRows kMachinistPicture;
extern const BossPictureRows kCynPicture;
extern const BossPictureRows kPenitentPicture;
extern const BossPictureRows kTribunalPicture;
extern const BossPictureRows kMegalithPicture;
extern const BossPictureRows kRevenantPicture;
extern const BossPictureRows kKeeperPicture;  // The Keeper and the last act's Guardian
