#pragma once

#include "manual/manual_pages.h"
