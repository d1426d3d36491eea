// The machine's displays as the hub sees them: how many there are. Changing the desktop layout is left to
// the system's own tools, so a change here does nothing. Tests install their own with ScopedDisplaySettings.
#pragma once
#include <QString>

namespace platform {

class DisplaySettings {
public:
  virtual ~DisplaySettings() = default;
  // The number of display devices the system lists.
  virtual int Count() = 0;
  // Does nothing and answers false.
  virtual bool SetExtendedDesktop(bool Extended, int Width, int Height) { return false; }

  static DisplaySettings &Current();
};

// The connected outputs that the kernel's display drivers list under DrmFolder.
class SystemDisplaySettings : public DisplaySettings {
public:
  explicit SystemDisplaySettings(const QString &DrmFolder = QStringLiteral("/sys/class/drm"));
  int Count() override;

private:
  QString fDrmFolder;
};

class ScopedDisplaySettings {
public:
  explicit ScopedDisplaySettings(DisplaySettings &Settings);
  ~ScopedDisplaySettings();
  ScopedDisplaySettings(const ScopedDisplaySettings &) = delete;
  ScopedDisplaySettings &operator=(const ScopedDisplaySettings &) = delete;

private:
  DisplaySettings *fPrevious;
};

} // namespace platform
