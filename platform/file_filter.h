#pragma once
// Internal: the filter text of FileRequester ("desc:ext" groups separated by
// ";", or a bare "ext") as the dialog programs take it.
#include <string>
#include <vector>

struct TFilterGroup {
  std::string Description;  // the extension itself when none is given
  std::string Ext;
};

// Groups without an extension are dropped; blanks around the parts are removed.
std::vector<TFilterGroup> ParseFileFilter(const std::string& filter);

// "*." and the extension in either case, as Windows matches it: "PNG" gives
// "*.[pP][nN][gG]", so lower-case files still show on a case-sensitive system.
std::string ExtensionPattern(const std::string& ext);
