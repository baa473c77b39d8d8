#pragma once

#include <array>

// The banner of every story boss, in the order the four acts set them.
inline constexpr std::array<const char*, 19> kStoryBossBanners = {
    ">> The Terminal <<",     ">> The Doctor <<",   ">> The Reaper <<",
    ">> Mystic Guardian <<",  ">> The Fallen <<",   ">> A.D.A.M. <<",
    ">> The Seeker <<",       ">> The Crusher <<",  ">> The Machinist <<",
    ">> C.Y.N. <<",           ">> The Keeper <<",   ">> A.D.A.M. 2.0 <<",
    ">> The Penitent <<",     ">> The Tribunal <<", ">> The Megalith <<",
    ">> The Revenant <<",     ">> The Matron <<",   ">> Legion Warrior <<",
    ">> Infernal Guardian <<"};
