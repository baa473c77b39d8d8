#pragma once

// The step back a used chain key turns into.
void useReposition();
