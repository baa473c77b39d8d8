/*
 * Holds the start-up debug switch and this build's version text.
 */
#include "front/build_info.h"

double debugMode = 0;
std::string buildVersion = "2.3.1";
