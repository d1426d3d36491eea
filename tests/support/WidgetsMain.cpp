// Entry point of the widget tests: the program's own widget application, on the offscreen platform
// unless another one is asked for.
#include <gtest/gtest.h>

#include "controls/Application.h"

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TobApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
