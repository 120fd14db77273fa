// Installed apps on a Linux desktop: an app counts as installed when a desktop entry named
// after its id ("<id>.desktop") is in one of the XDG application folders:
// $XDG_DATA_HOME/applications (default ~/.local/share/applications), then each folder of
// $XDG_DATA_DIRS (default /usr/local/share:/usr/share) + "/applications". Relative folders in
// the variables are ignored, as the XDG rules say. App ids are reverse-DNS names; anything
// else is never looked up, so an id from a download cannot name a path.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// Letters, digits, '.', '_' and '-', at most 255 characters, at least two non-empty
// dot-separated parts.
bool IsAppId(std::string_view id);
// The application folders in lookup order, from the environment.
std::vector<std::string> DesktopApplicationFolders();
bool IsDesktopAppInstalled(std::string_view id);
// The desktop's address of an app's page in its software centre: "appstream://<id>".
std::string AppPageAddress(std::string_view id);

}  // namespace pl
