#pragma once

// The Guardian mode screen: pick Trueshield, Dawnbringer or Redemption (or talk, once the
// Guardian is yours outside Survival); saves, confirms, and on the first run announces the
// Guardian.
void chooseGuardianMode();
