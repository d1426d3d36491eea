// The screen folder: the device file and the ten list files of a screen, always in the same order.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"
#include "model/StoredFile.h"
#include "platform/StagedSave.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString WithSeparator(const QString &Path) { return Path.endsWith(QLatin1Char('/')) ? Path : Path + QLatin1Char('/'); }

} // namespace

QString TobScreen::ScreenFolder(const QString &Path, int N) {
  return WithSeparator(Path) + QLatin1String(VEKScreenFolderPrefix) + QString::number(N) + QLatin1Char('/');
}

namespace {

// The list files after Devices.xml, in their order.
template <class Screen> auto ListFiles(Screen &S) {
  return std::array<std::pair<TobList *, const char *>, 10>{{
      {S.presetsMemory(), VEKPresetsFile},
      {S.liveSources(), VEKLiveSourcesFile},
      {S.frameSources(), VEKFrameSourcesFile},
      {S.logoSources(), VEKLogoSourcesFile},
      {S.Inputs(), VEKInputsFile},
      {S.AudioInputs(), VEKAudioInputsFile},
      {S.AudioAuxInputs(), VEKAudioAuxInputsFile},
      {S.Outputs(), VEKOutputsFile},
      {S.GPIOs(), VEKGPIOsFile},
      {S.UserMemories(), VEKUserMemoriesFile},
  }};
}

} // namespace

bool TobScreen::LoadScreen(const QString &Path, int N) {
  const QString folder = ScreenFolder(Path, N);
  if (!QFileInfo(folder).isDir())
    return false;
  TStoredFilesReport report;
  // A screen without a family driver has no device file: its list files answer alone, as it saves them.
  bool ok = true;
  if (TFamilyMultiDriver *driver = GetFamilyMultiDriver(fSType)) {
    ReleaseDevices(*driver);
    const QString devices = folder + QLatin1String(VEKDevicesFile);
    platform::XmlDocument document;
    // The driver reads the file itself: a damaged one is replaced by what could be read first.
    const platform::TXmlFileLoad read = VEKLoadStoredFile(document, devices, "VEK");
    if (read == platform::xflDamaged)
      VEKWriteFreshFile(document, devices);
    ok = driver->LoadFromFile(devices) && read == platform::xflLoaded;
  }
  // Every list is read even after a failure, so that whatever can be read is.
  for (const auto &[list, file] : ListFiles(*this))
    ok = list->LoadFromFile(folder + QLatin1String(file)) && ok;
  SetLayoutNewSize();
  return ok;
}

bool TobScreen::SaveScreen(const QString &Path, int N) {
  const QString folder = ScreenFolder(Path, N);
  if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
    return false;
  platform::TStagedSave stage(folder);
  bool ok = true;
  if (TFamilyMultiDriver *driver = GetFamilyMultiDriver(fSType))
    ok = driver->SaveToFile(folder + QLatin1String(VEKDevicesFile));
  for (const auto &[list, file] : ListFiles(*this))
    ok = list->SaveToFile(folder + QLatin1String(file)) && ok;
  return ok && stage.Commit();
}

bool TobScreen::SaveSource(const TobSource *Source) {
  if (!Source)
    return false;
  TobSourceList *list = nullptr;
  switch (Source->SType()) {
  case astLive:
    list = fLiveSources.get();
    break;
  case astFrame:
    list = fFrameSources.get();
    break;
  case astLogo:
    list = fLogoSources.get();
    break;
  default:
    return false;
  }
  return list->SaveItemToFile(list->IndexOf(Source));
}

bool TobScreen::SaveAudio() {
  const QString file = fAudioInputs->FilePathName();
  platform::TStagedSave stage(file.isEmpty() ? QString() : QFileInfo(file).absolutePath());
  bool ok = fAudioInputs->SaveToFile(fAudioInputs->FilePathName());
  ok = fAudioAuxInputs->SaveToFile(fAudioAuxInputs->FilePathName()) && ok;
  return fOutputs->SaveToFile(fOutputs->FilePathName()) && ok && stage.Commit();
}
