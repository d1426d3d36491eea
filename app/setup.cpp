// The updater program. Built a second time as the test program's variant (VEK36_SETUP_FROM_ENVIRONMENT),
// which the update page starts without arguments: that one takes its key and options from its
// environment. The shipped program trusts only the build's key.
#include "core/BuildSettings.h"
#include "updater/Setup.h"

int main(int argc, char **argv) {
  updater::TSetupBuild build;
#ifdef VEK36_SETUP_FROM_ENVIRONMENT
  build.PublicKeyHex = qEnvironmentVariable("VEK36_SETUP_KEY");
  for (const char *option : {"root", "tools"}) {
    const QString value = qEnvironmentVariable(QByteArray("VEK36_SETUP_").append(QByteArray(option).toUpper()));
    if (!value.isEmpty())
      build.ExtraArguments << QStringLiteral("--") + QLatin1String(option) << value;
  }
  if (qEnvironmentVariableIsSet("VEK36_SETUP_UNATTENDED"))
    build.ExtraArguments << QStringLiteral("--unattended");
  build.ProgressLog = qEnvironmentVariable("VEK36_SETUP_PROGRESS");
#else
  build.PublicKeyHex = QString::fromLatin1(vek36::kUpdatePublicKey);
#endif
  return updater::RunSetup(argc, argv, build);
}
