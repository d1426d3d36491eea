// Stand-ins of the hub and the message boxes for the show tests: the hub answers what the test sets,
// and every box is recorded with its text, kind and buttons, answering from a script.
#pragma once
#include <deque>
#include <memory>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

#include "core/Show.h"
#include "links/UiServices.h"
#include "model/ShowHost.h"

namespace showtest {

struct HubStandIn : IShowHost, IShowListHost {
  TLogCommander *log = nullptr;
  bool diskFree = true;
  bool logActivated = true;
  QString user = QStringLiteral("bob");
  QString userFolder;
  QString usbFolder;

  HubStandIn() {
    SetShowHost(this);
    SetShowListHost(this);
  }
  ~HubStandIn() override {
    SetShowHost(nullptr);
    SetShowListHost(nullptr);
  }
  HubStandIn(const HubStandIn &) = delete;
  HubStandIn &operator=(const HubStandIn &) = delete;

  bool HasCurrentShow() const override { return false; }
  TLogCommander *LogCommander() const override { return log; }
  QString GetVEKInfo() const override { return QStringLiteral("Hard -> test"); }
  bool CheckDiskDataFreeSpace() const override { return diskFree; }
  QString CurrentUserName() const override { return user; }
  bool LogActivated() const override { return logActivated; }
  QString CurrentUserFolder() const override { return userFolder; }
  QString UsbFolder() const override { return usbFolder; }
};

// One box as it was shown: "dialog" or "splash", its text, kind and buttons.
struct ShownBox {
  QString how;
  QString text;
  TobMsgType type;
  TobMsgCtrls buttons;
};

struct MessageBoxesStandIn : IMessageBoxFactory {
  std::vector<ShownBox> shown;
  std::deque<int32_t> answers; // for ShowDialog, in order; mrOk when empty
  int32_t progressMax = -1;
  int32_t progress = -1;
  int splashOpen = 0;

  MessageBoxesStandIn() {
    fServices.MessageBoxes = this;
    SetUiServices(&fServices);
  }
  ~MessageBoxesStandIn() override { SetUiServices(nullptr); }

  // The texts of the dialogs (not the waiting boxes), in order.
  QStringList Dialogs() const {
    QStringList texts;
    for (const ShownBox &box : shown)
      if (box.how == QLatin1String("dialog"))
        texts << box.text;
    return texts;
  }

  std::unique_ptr<IMessageBox> CreateMessageBox() override { return std::make_unique<Box>(*this); }

private:
  struct Box : IMessageBox, IProgressBar {
    explicit Box(MessageBoxesStandIn &Owner) : owner(Owner) {}
    MessageBoxesStandIn &owner;
    int32_t ShowDialog(const QString &Text, TobMsgType Type, TobMsgCtrls Buttons) override {
      owner.shown.push_back({QStringLiteral("dialog"), Text, Type, Buttons});
      if (owner.answers.empty())
        return mrOk;
      const int32_t answer = owner.answers.front();
      owner.answers.pop_front();
      return answer;
    }
    void ShowSplash(const QString &Text, TobMsgType Type, TobMsgCtrls Buttons) override {
      owner.shown.push_back({QStringLiteral("splash"), Text, Type, Buttons});
      ++owner.splashOpen;
    }
    void CloseSplash() override { --owner.splashOpen; }
    IProgressBar &ProgressBar() override { return *this; }
    int32_t GetMax() const override { return owner.progressMax; }
    void SetMax(int32_t Value) override { owner.progressMax = Value; }
    int32_t GetPosition() const override { return owner.progress; }
    void SetPosition(int32_t Value) override { owner.progress = Value; }
  };
  TUiServices fServices;
};

// Every file below Folder by its relative path, with its bytes.
inline QMap<QString, QByteArray> FolderFiles(const QString &Folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(Folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    files.insert(QDir(Folder).relativeFilePath(path), f.readAll());
  }
  return files;
}

// Copies a fixture folder into Dest, which must not exist yet.
inline bool CopyFixture(const QString &Source, const QString &Dest) {
  QDirIterator it(Source, QDir::Files, QDirIterator::Subdirectories);
  bool ok = QDir().mkpath(Dest);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString target = Dest + QLatin1Char('/') + QDir(Source).relativeFilePath(path);
    ok = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(path, target) && ok;
  }
  return ok;
}

} // namespace showtest
