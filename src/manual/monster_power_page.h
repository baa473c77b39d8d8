#pragma once

#include "manual/activity_pages.h"
