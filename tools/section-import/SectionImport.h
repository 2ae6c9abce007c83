#pragma once
// The command line of section-import.
#include <ostream>
#include <string>
#include <vector>

namespace verdan::import {

// Runs the importer with the arguments after the program name; the report
// goes to `out`, errors and dropped list lines to `err`. Returns the exit
// status: 0 written, 1 refused (nothing written), 2 a usage error.
int RunSectionImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace verdan::import
