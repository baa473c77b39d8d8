#pragma once

// The keystone portals screen; the caller goes to the hub afterwards.
void showKeystonePortals();
