#pragma once

// The ranked rating gained by a won fight; nothing unless the fight was a ranked match.
void gainRankedRating();
