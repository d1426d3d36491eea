// Stand-in for the console's restart tool: "-restart" restarts the machine in a console build; elsewhere
// it only says so.
#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char **argv) {
  if (argc != 2 || std::strcmp(argv[1], "-restart") != 0) {
    std::fprintf(stderr, "Use: xpepm -restart\n");
    return 2;
  }
#ifdef VEK36_CONSOLE
  ::sync();
  ::execl("/sbin/reboot", "reboot", static_cast<char *>(nullptr));
  std::perror("xpepm: /sbin/reboot");
  return 1;
#else
  std::printf("xpepm -restart: would restart the console (not a console build)\n");
  return 0;
#endif
}
