// The console program.
#include "dialogs/DialogForms.h"
#include "shell/Startup.h"

int main(int argc, char **argv) {
  // Must come before RunVek36, whose return value ends the program.
  RegisterDialogForms();
  return RunVek36(argc, argv);
}
