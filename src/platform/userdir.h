// The per-user folder: APPDATA + "/Drennic/Vorlen QXR/" when APPDATA is set
// and not empty (its backslashes read as slashes), else $XDG_DATA_HOME (when
// absolute; default $HOME/.local/share, when HOME is absolute) +
// "/Drennic/Vorlen QXR/". With none of them usable, the working folder +
// "/.local/share/Drennic/Vorlen QXR/". The folder is not created here.
#pragma once
#include <string>

namespace pf {

// Ends in a slash; never the file-system root alone.
std::string UserFolder();

}  // namespace pf
