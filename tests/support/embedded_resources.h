#pragma once
// Registers the files built into the executable, as the program does at start.
void RegisterTestResources();
