#pragma once
// Loading failures that the program cannot go on from: a serious message box,
// then the end of the program.
#include <string>

[[noreturn]] void CriticalError(const std::string& text);
