/*
 * Shows the text first, because EndProgram ends the program.
 */
#include "world/level/critical_error.h"

#include "platform/system.h"

void CriticalError(const std::string& text) {
  ShowNotice(text, true);
  EndProgram(1);
}
