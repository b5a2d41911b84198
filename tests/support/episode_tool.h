#pragma once
// Runs the build's episode tool, as a level author runs it.
#include <string>

// The tool with the arguments (shell words): its exit code, -1 when it could
// not run, and its standard error in err.
int RunEpisodeTool(const std::string& args, std::string& err);
