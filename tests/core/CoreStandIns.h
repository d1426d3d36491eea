// Stand-ins the hub and dispatcher tests share: message boxes that record what they show, the console's
// network and displays as the test sets them, and a program folder with its INI file and data folder.
#pragma once
#include <memory>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "links/UiServices.h"
#include "platform/DisplaySettings.h"
#include "platform/NetworkSettings.h"

namespace coretest {

// Records "Dialog <type>: <text>", "Splash: <text>" and "Close"; dialogs answer Answer.
struct RecordingBoxes : IMessageBoxFactory {
  struct Box : IMessageBox, IProgressBar {
    explicit Box(RecordingBoxes &Owner) : owner(Owner) {}
    int32_t ShowDialog(const QString &Text, TobMsgType MsgType, TobMsgCtrls Buttons) override {
      owner.shown << QStringLiteral("Dialog %1: %2").arg(int(MsgType)).arg(Text);
      owner.buttons.push_back(Buttons);
      return owner.answer;
    }
    void ShowSplash(const QString &Text, TobMsgType, TobMsgCtrls) override {
      owner.shown << QStringLiteral("Splash: ") + Text;
      if (owner.OnSplash)
        owner.OnSplash();
    }
    void CloseSplash() override { owner.shown << QStringLiteral("Close"); }
    IProgressBar &ProgressBar() override { return *this; }
    int32_t GetMax() const override { return 0; }
    void SetMax(int32_t) override {}
    int32_t GetPosition() const override { return 0; }
    void SetPosition(int32_t) override {}
    RecordingBoxes &owner;
  };
  std::unique_ptr<IMessageBox> CreateMessageBox() override { return std::make_unique<Box>(*this); }
  QStringList shown;
  std::vector<TobMsgCtrls> buttons;
  int32_t answer = mrOk;
  std::function<void()> OnSplash;
};

// The console's network as the test sets it; applied settings are recorded as "address/mask/gateway".
struct FakeNetwork : platform::NetworkSettings {
  QString address = QStringLiteral("10.9.8.7"), mask = QStringLiteral("255.255.255.0"),
          gateway = QStringLiteral("10.9.8.1");
  QStringList applied;
  std::function<void()> OnApply;
  platform::ScopedNetworkSettings scoped{*this};
  int Read(QString &Address, QString &Mask, QString &Gateway) override {
    Address = address;
    Mask = mask;
    Gateway = gateway;
    return 0;
  }
  int Apply(const QString &Address, const QString &Mask, const QString &Gateway) override {
    applied << Address + "/" + Mask + "/" + Gateway;
    if (OnApply)
      OnApply();
    return 0;
  }
};

struct FakeDisplays : platform::DisplaySettings {
  int count = 1;
  QStringList changes;
  platform::ScopedDisplaySettings scoped{*this};
  int Count() override { return count; }
  bool SetExtendedDesktop(bool Extended, int Width, int Height) override {
    changes << QStringLiteral("%1 %2x%3").arg(Extended).arg(Width).arg(Height);
    return false;
  }
};

// A temporary folder with an INI file naming a data folder inside it and a keyboard port that does not
// exist, unless the test says otherwise.
struct ProgramFolder {
  QTemporaryDir dir;
  QString data = dir.filePath("data/Users/");
  QString ini = dir.filePath("Vek36.ini");
  QString port = dir.filePath("no-such-tty");

  void WriteIni(bool OnBoard = false) const {
    QFile f(ini);
    f.open(QIODevice::WriteOnly);
    f.write("[RUN]\nOn_Board=" + QByteArray(OnBoard ? "True" : "False") + "\n[PATH]\nData=" + data.toUtf8() +
            "\nUsb_Root=" + dir.path().toUtf8() + "/usb/\n[COM]\nPort=" + port.toUtf8() + "\n");
  }
};

} // namespace coretest
