// Filling the template and choosing the section.
#include "ui/Verdan/TForm1.h"

void TForm1::BuildClick() {}
void TForm1::ItemThemeClick(int) {}
void TForm1::TimerForPrBarTimer() {}
