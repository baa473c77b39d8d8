#pragma once

#include <cstdint>
#include <string>

// The fixed facts of this build.
class BuildInfo {
 public:
  BuildInfo();
  std::int32_t getDebugFlag() const { return debugFlag; }
  std::string getVersion() const { return version; }

  std::int32_t debugFlag;
  std::string version;
};

extern BuildInfo buildInfo;
extern std::string buildVersion;
// The run-time debug switch; each start-up sequence and build line set it back to the build's flag.
extern double debugMode;
// 0 or 3: no exit pending; 1: save and go back to the title; 2: save and quit.
extern double exitMode;
