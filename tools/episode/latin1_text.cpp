/*
 * Converts a UTF-8 text file to Latin-1 with CR LF line ends. The whole source is decoded in
 * memory before the destination is opened, so a character that can't be converted leaves the
 * destination untouched.
 */
#include "tools/episode/latin1_text.h"

#include <fstream>
#include <iterator>

#include "platform/stream.h"

namespace episode {

bool ConvertTextFile(const std::string& source, const std::string& dest, std::string& error) {
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    error = source + ": cannot be read";
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string out, line;
  int lineNumber = 1;
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      // Drops the CR of a source that already has CR LF, which would otherwise be doubled.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out += line + "\r\n";
      line.clear();
      ++lineNumber;
    } else if (c < 0x80) {
      line += static_cast<char>(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < bytes.size() && (bytes[i + 1] & 0xC0) == 0x80) {
      // Joins five bits and six bits: "ä" is C3 A4, so (3 << 6) | 0x24 = 0xE4.
      unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(bytes[i + 1]) & 0x3Fu);
      if (code > 0xFF) {
        error = source + ":" + std::to_string(lineNumber) + ": a character outside Latin-1";
        return false;
      }
      line += static_cast<char>(code);
      ++i;
    } else {
      error = source + ":" + std::to_string(lineNumber) + ": not UTF-8, or a character outside Latin-1";
      return false;
    }
  }
  // Ends a last line that had no LF; after a final LF line is empty and nothing is added.
  if (!line.empty()) out += line + "\r\n";
  TStreamPtr f = WriteFile(dest);
  if (!f) {
    error = dest + ": cannot be written";
    return false;
  }
  f->WriteString(out);
  f->Close();
  return true;
}

}  // namespace episode
