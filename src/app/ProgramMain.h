#pragma once

#include "Edition.h"

namespace myovera {

// The whole life of one edition's process: platform, program object, event loop.
int runProgram(Edition edition, int argc, char** argv);

} // namespace myovera
