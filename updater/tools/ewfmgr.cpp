// Stand-in for the console's write-filter tool: this system has no write filter, so it only says what
// the command line would do.
#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
  struct {
    const char *Option;
    const char *Meaning;
  } const kOptions[] = {
      {"-deactivatehorm", "turn off the hibernate-once-resume-many start of the drive"},
      {"-commitanddisable", "write the filter's overlay to the disk and switch the filter off"},
      {"-live", "do it at once, not at the next start"},
      {"-enable", "switch the filter on from the next start"},
  };
  if (argc < 3) {
    std::fprintf(stderr, "Use: ewfmgr DRIVE -deactivatehorm | -commitanddisable [-live] | -enable\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const char *meaning = nullptr;
    for (const auto &o : kOptions)
      if (std::strcmp(argv[i], o.Option) == 0)
        meaning = o.Meaning;
    if (!meaning) {
      std::fprintf(stderr, "ewfmgr: unknown option %s\n", argv[i]);
      return 2;
    }
    std::printf("ewfmgr %s %s: would %s (no write filter here)\n", argv[1], argv[i], meaning);
  }
  return 0;
}
