#pragma once
void giveRandomMaterial();
