#pragma once
// The association of template files (*.shab) with this program, the
// freedesktop way: under the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share) a MIME package gives *.shab a type of ours, the program's
// icon is put into the icon theme, and a desktop entry "Вердан" (Verdan)
// opens that type with this executable and shows the program in the
// applications menu. Rewritten at every start.
#include <filesystem>
#include <string>

namespace platform {

inline constexpr const char* kTemplateMimeType = "application/x-verdan-template";

// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share;
// empty when neither is known.
std::filesystem::path UserDataFolder();

// One argument of a desktop entry's Exec key, quoted and escaped so that
// any path (blanks, quotes, backslashes, '%', '$') reaches the program whole.
std::string QuoteExecArgument(const std::string& argument);

std::string DesktopEntryText(const std::filesystem::path& executable);
std::string MimePackageText();

// Writes the files under `dataFolder`, stopping at the first that cannot be
// written; then asks the installed tools to refresh the MIME and desktop
// databases (best effort). False when a file could not be written.
bool WriteFileAssociation(const std::filesystem::path& dataFolder, const std::filesystem::path& executable);

// At start: writes the association into UserDataFolder() and, when that
// fails, tells the user once; the start goes on either way.
void RegisterFileAssociation(const std::filesystem::path& executable);

}  // namespace platform
