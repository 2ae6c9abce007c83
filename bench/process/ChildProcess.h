#pragma once
// One run of another program, as the benchmarks of whole processes need it:
// its wall time and its peak memory.
#include <string>
#include <vector>

namespace verdan::bench {

struct ChildRun {
    int exitStatus = -1;  // -1 when it could not be started or did not exit normally
    double seconds = 0;   // from the start to the end of the child
    double peakMegabytes = 0;
};

// Runs arguments[0] with the rest as its arguments, its output discarded.
ChildRun RunChild(const std::vector<std::string>& arguments);

}  // namespace verdan::bench
