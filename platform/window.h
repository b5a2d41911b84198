#pragma once
// Internal to platform/: the SDL window of the open graphics mode.
struct SDL_Window;

// Null before a window opens and after CloseGraphics.
SDL_Window* CurrentWindow();
