// A stand-in for the tools the updater runs (write filter, keyboard updater, restart): it appends one
// line to the file VEK36_TOOL_LOG names, its own file name and each argument in double quotes. With
// VEK36_TOOL_HANG naming a file, it writes its process id there and waits until it is killed (only the
// tool named VEK36_TOOL_HANG_NAME, when that is set).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

int main(int argc, char **argv) {
  const char *log = std::getenv("VEK36_TOOL_LOG");
  if (!log)
    return 1;
  std::FILE *f = std::fopen(log, "a");
  if (!f)
    return 1;
  const char *slash = std::strrchr(argv[0], '/');
  std::fputs(slash ? slash + 1 : argv[0], f);
  for (int i = 1; i < argc; ++i)
    std::fprintf(f, " \"%s\"", argv[i]);
  std::fputc('\n', f);
  if (std::fclose(f) != 0)
    return 1;
  const char *only = std::getenv("VEK36_TOOL_HANG_NAME");
  const char *hang = std::getenv("VEK36_TOOL_HANG");
  if (hang && (!only || std::strcmp(only, slash ? slash + 1 : argv[0]) == 0)) {
    if (std::FILE *h = std::fopen(hang, "w")) {
      std::fprintf(h, "%ld\n", long(getpid()));
      std::fclose(h);
    }
    // Ends by itself should a failed test never kill it.
    alarm(120);
    for (;;)
      pause();
  }
  return 0;
}
