#include "combat/reposition.h"

#include "combat/action_end.h"

// The step itself comes with the Reposition move; until then a used chain key is a wrong key.
void useReposition() {
  failIncorrectKey();
}
