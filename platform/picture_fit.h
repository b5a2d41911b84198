#pragma once
// Internal: where a mode's picture shows in a window or screen of another size.
#include <SDL.h>

// The largest rectangle of the picture's aspect that fits the output, centred
// (black bars at the sides or top and bottom); the whole output when the
// sizes match.
SDL_Rect FitPicture(int outWidth, int outHeight, int width, int height);

// A point of the output (window pixels) as a pixel of the picture shown in
// `shown`, kept inside the picture.
SDL_Point OutputToPicture(int x, int y, const SDL_Rect& shown, int width, int height);
