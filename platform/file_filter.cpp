/*
 * Splits a filter text into description and extension pairs, then turns each extension into a glob
 * for the dialog programs. ParseFileFilter trims the parts, and ExtensionPattern expects an
 * extension trimmed that way.
 */
#include "platform/file_filter.h"

namespace {
std::string Trim(const std::string& t) {
  std::size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  // For "  png " the first non-blank is at 2 and the last at 4, so 3 characters are kept.
  return t.substr(b, t.find_last_not_of(' ') - b + 1);
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::vector<TFilterGroup> ParseFileFilter(const std::string& filter) {
  std::vector<TFilterGroup> groups;
  std::size_t start = 0;
  while (start <= filter.size()) {
    std::size_t end = filter.find(';', start);
    if (end == std::string::npos) end = filter.size();
    std::string part = filter.substr(start, end - start);
    std::size_t colon = part.find(':');
    // Without a colon both fields get the whole part.
    TFilterGroup g{Trim(part.substr(0, colon)), Trim(colon == std::string::npos ? part : part.substr(colon + 1))};
    if (g.Description.empty()) g.Description = g.Ext;
    if (!g.Ext.empty()) groups.push_back(g);
    start = end + 1;
  }
  return groups;
}

std::string ExtensionPattern(const std::string& ext) {
  std::string pattern = "*.";
  for (char c : ext) {
    // Only ASCII letters differ between cases, so "mp3" becomes "*.[mM][pP]3".
    if (Upper(c) != Lower(c)) pattern += std::string("[") + Lower(c) + Upper(c) + "]";
    else if (c == '*' || c == '?' || c == '[' || c == ']') pattern += std::string("[") + c + "]";
    else pattern += c;
  }
  return pattern;
}
