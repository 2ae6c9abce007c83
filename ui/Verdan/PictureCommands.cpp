// Saving the crossword as pictures and a clue list.
#include "ui/Verdan/TForm1.h"

void TForm1::SaveClick() {}
void TForm1::SaveAsClick() {}
