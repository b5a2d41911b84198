#pragma once
// Fitting long texts and paths into a pixel width, measured in the current font.
#include <string>

// The root of the path ("/" here).
std::string GetRootDir(const std::string& path);
// A text that fits is returned whole; otherwise it is cut and ends in "...".
std::string TruncateText(const std::string& text, float maxWidth);
// A path that fits is returned as given; otherwise root + ".../" + as many of
// the last folders as fit. Always ends, even when nothing fits.
std::string ShortenPath(const std::string& path, float maxWidth);
