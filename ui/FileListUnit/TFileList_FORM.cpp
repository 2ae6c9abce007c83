#include "ui/FileListUnit/TFileList_FORM.h"

TFileList_FORM::TFileList_FORM(verdan::ProgramState& state, Windows& windows) : state_(state), windows_(windows) {
    setObjectName("FileList_FORM");
    setWindowTitle(QStringLiteral("Список доступных файлов"));
}
