#pragma once

// Lycan's turncoat hunt on an exploration step: a briefing or an encounter jumps away,
// otherwise it returns.
void advanceTurncoatQuest();
