// The per-user folder: APPDATA + "/Drennic/Vorlen QXR/" when APPDATA is set,
// else $XDG_DATA_HOME (default ~/.local/share) + "/Drennic/Vorlen QXR/".
#pragma once
#include <string>

namespace pf {

// Ends in a slash; never the file-system root alone.
std::string UserFolder();

}  // namespace pf
