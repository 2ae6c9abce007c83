#pragma once

namespace platform {

// Loads Qt's own Russian texts (file and font dialogs, standard buttons) once
// for the whole application; without the translation package nothing changes.
void InstallQtRussian();

}  // namespace platform
