#pragma once

// The chance of an artifact piece after a fight.
void rollArtifactDrop();
