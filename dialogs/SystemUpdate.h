// The "Update" page of the system settings: lists the update programs on the USB key (its root, then
// its "VEK36/" folder), starts the chosen one from a private copy and lets the program end so that the
// update can replace it. An update program is a regular ".exe" file that carries a manifest signed with
// the build's update key; the page also shows the running version and the keyboard's identifier.
#pragma once
#include <cstdint>
#include <functional>

#include "shell/Frame.h"

class IProgressBar;
class TobButton;
class TobListBox;
class TSimpleLabel;

// "(TLV72 ID: %4s-%4s-%4s-%4s)" with the identifier cut into four pieces of four characters.
QString KeyboardIdText(const QString &Id);

class TSystemUpdate : public TobFrame {
  Q_OBJECT
public:
  explicit TSystemUpdate(QWidget *Parent, const QString &Name = QStringLiteral("SystemUpdate"));

  // The Ed25519 key (hex) update programs must be signed with: the build's; empty lists nothing.
  void SetUpdatePublicKey(const QString &Hex);
  const QString &UpdatePublicKey() const { return fPublicKey; }
  // Called with the present tick count once an update program runs: the main window's TimeToClose.
  std::function<void(uint64_t Tick)> OnTimeToClose;
  // The bytes free in Folder (the system's; a test's seam).
  std::function<int64_t(const QString &Folder)> FreeSpace;
  // The copy and its check go in pieces of this many bytes, the loop's events handled after each.
  static constexpr int64_t CopyPiece = 1 << 20;

  void SetDisplayed(bool Value) override;
  void UpdateList();
  // A regular ".exe" file, not a link, whose manifest reads and verifies and whose version relation holds.
  bool CheckVEK36Update(const QString &Path) const;
  // "Release.Build" of the file's manifest; empty without one.
  QString GetVersion(const QString &Path) const;
  void BtnRefreshListClick();
  void BtnUpdateFromUSBClick();

  TobListBox *LstUpdate() const { return fLstUpdate; }
  TobButton *BtnRefreshList() const { return fBtnRefreshList; }
  TobButton *BtnUpdateFromUSB() const { return fBtnUpdateFromUSB; }
  TSimpleLabel *LblVersion() const { return fLblVersion; }
  TSimpleLabel *LblID() const { return fLblID; }
  TSimpleLabel *LblNotEnabled() const { return fLblNotEnabled; }

private:
  // The USB root and its "VEK36/" folder, in the order they are searched.
  QStringList UpdateFolders() const;
  void Inform(const QString &Text);
  // Copies Source into a new folder only this user may enter, checks the copy whole and starts it.
  void StartUpdate(const QString &Source);
  // Source copied into Copy in pieces and the copy checked whole against its manifest, Bar advancing.
  bool CopyAndCheck(const QString &Source, const QString &Copy, IProgressBar &Bar);

  QString fPublicKey;
  TobListBox *fLstUpdate;
  TobButton *fBtnRefreshList;
  TobButton *fBtnUpdateFromUSB;
  TSimpleLabel *fLblVersion;
  TSimpleLabel *fLblID;
  TSimpleLabel *fLblNotEnabled;
};
