// The script runners that the world code starts. Stand-ins until the script
// runner lands; then these declarations move to its own header.
#pragma once
#include <cstdint>
#include <string>

// Runs the current world's script file bin\<name>.sss.
int32_t RunBinScript(const std::string& name);
// Runs the script of every owned cup.
int32_t ApplyCupSkills();
