// Project export, import and rewrite.
#include "ui/Verdan/TForm1.h"

void TForm1::miExportClick() {}
void TForm1::miImportClick() {}
void TForm1::miReWriteClick() {}
