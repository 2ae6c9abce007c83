#include <iostream>

#include "core/AtomicFile.h"

#include "tools/section-import/SectionImport.h"

int main(int argc, char** argv) {
    verdan::IgnoreFileSizeSignal();
    return verdan::import::RunSectionImport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
