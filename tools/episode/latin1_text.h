#pragma once
// The episode's text sources are UTF-8 with LF line ends; the program reads
// Latin-1 text, written with CR LF.
#include <string>

namespace episode {

// False with a message for a file that cannot be read or written, or for a
// character outside Latin-1.
bool ConvertTextFile(const std::string& source, const std::string& dest, std::string& error);

}  // namespace episode
