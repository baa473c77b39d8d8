#include "front/build_info.h"

BuildInfo::BuildInfo() : debugFlag(0), version("2.3.1") {}

BuildInfo buildInfo;
std::string buildVersion = buildInfo.getVersion();
double debugMode = 0;
double exitMode = 0;
