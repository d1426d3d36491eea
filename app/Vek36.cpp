// The console program.
#include "shell/Startup.h"

int main(int argc, char **argv) { return RunVek36(argc, argv); }
