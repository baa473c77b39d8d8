#pragma once
void updateStatusPanel();
