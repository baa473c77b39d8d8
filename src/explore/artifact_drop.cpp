#include "explore/artifact_drop.h"

// Artifact pieces come with the exploration events; until then none drops.
void rollArtifactDrop() {}
