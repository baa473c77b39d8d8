#pragma once

// The colosseum screen; the caller goes to the hub afterwards.
void showColosseum();
