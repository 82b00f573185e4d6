/*
 * Starts the program as its workstation edition and returns its exit code.
 */
#include "app/ProgramMain.h"

int main(int argc, char** argv) {
    return myovera::runProgram(myovera::Edition(myovera::Edition::Workstation), argc, argv);
}
