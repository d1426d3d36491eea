// A stand-in update program: started with no arguments, it writes "started" to the file that
// VEK36_UPDATE_MARKER names, so a test can see that it ran.
#include <cstdio>
#include <cstdlib>

int main() {
  const char *path = std::getenv("VEK36_UPDATE_MARKER");
  if (!path)
    return 1;
  std::FILE *f = std::fopen(path, "w");
  if (!f)
    return 1;
  std::fputs("started", f);
  return std::fclose(f) == 0 ? 0 : 1;
}
