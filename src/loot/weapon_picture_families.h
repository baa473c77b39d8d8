#pragma once

#include <span>

// The rows of one weapon picture (11 rows; the third Staff picture has 10).
using WeaponPictureRows = std::span<const char* const>;

// The pictures of each weapon type, numbered from 1, roughly from smaller to larger.
std::span<const WeaponPictureRows> axePictures();
std::span<const WeaponPictureRows> maulPictures();
std::span<const WeaponPictureRows> crossbowPictures();
std::span<const WeaponPictureRows> bowPictures();
std::span<const WeaponPictureRows> daggerPictures();
std::span<const WeaponPictureRows> swordPictures();
std::span<const WeaponPictureRows> polearmPictures();
std::span<const WeaponPictureRows> staffPictures();
std::span<const WeaponPictureRows> macePictures();
std::span<const WeaponPictureRows> wandPictures();
