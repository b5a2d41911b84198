#include "engine/whole_file.h"

#include <cstdio>
#include <memory>

namespace {
struct TFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;
}  // namespace

bool ReadWholeFile(const std::string& url, std::string& bytes) {
  bytes.clear();
  TFile f(std::fopen(url.c_str(), "rb"));
  if (!f) return false;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) bytes.append(buffer, n);
  return !std::ferror(f.get());
}

bool WriteWholeFile(const std::string& url, const std::string& bytes) {
  std::FILE* raw = std::fopen(url.c_str(), "wb");
  if (!raw) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), raw) == bytes.size();
  return std::fclose(raw) == 0 && ok;  // closing flushes: its failure is a failed write
}
