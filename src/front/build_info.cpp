#include "front/build_info.h"

std::string buildVersion = "2.3.1";
