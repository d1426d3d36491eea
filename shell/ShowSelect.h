// The show selection: the current user's shows to open, delete, rename or copy, the USB key's shows to
// import, or the user's shows to export to the key. Opening a show ends the selection and puts the show
// screen over the show menu that opened it.
#pragma once
#include <functional>

#include "core/Show.h"
#include "shell/Form.h"

class TobListBox;

enum TFormType { ftUseModify, ftImport, ftExport };

// Where the USB key keeps its show list, below the key's root.
inline constexpr char VEKUsbShowsFolder[] = "VEK36/Shows/";

// What the show menu and the show selection share.
namespace showforms {
// Refuses an empty name, one that cannot be a folder name and one among the current user's shows.
bool CheckShowName(const TobCoreVars *Hub, const QString &Text, QString &Message);
// The name entry with Title, Name and CheckShowName; True, with Name the typed one, on OK. False
// without a name entry.
bool AskShowName(TobForm &Owner, const QString &Title, QString &Name);
// A box of Owner's screen; its answer.
int32_t Ask(TobForm &Owner, const QString &Text, TobMsgType Type, TobMsgCtrls Buttons);
// A button of Parent that calls Click.
TobButton *NewButton(QWidget *Parent, const char *Name, const char *Caption, const QRect &Geometry,
                     std::function<void()> Click);
// The show screen, modally; nothing without one.
void ShowShowRoot(TScreenHost *Host);
} // namespace showforms

class TShowSelect : public TobForm {
  Q_OBJECT
public:
  explicit TShowSelect(TScreenHost *Host = nullptr);

  TFormType FormType() const { return fFormType; }
  void SetFormType(TFormType Value);
  // After the selection ends, the show it opened is put on the screen.
  int32_t ShowModal() override;
  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;

  void UpdateDisplay();
  void LstShowItemIndexChange();
  bool IsSelectionValid();
  bool CheckShowName(const QString &Text, QString &Message) const;
  void BtnOpenClick();
  void BtnDeleteClick();
  void BtnRenameClick();
  void BtnCopyClick();
  void BtnImportClick();
  void BtnExportClick();
  // The demonstration on the selected show.
  void Play();

  const TobShowList &UsbShows() const { return usbShows; }
  TobListBox *LstShow() const { return fLstShow; }
  TobButton *BtnOpen() const { return fBtnOpen; }
  TobButton *BtnDelete() const { return fBtnDelete; }
  TobButton *BtnRename() const { return fBtnRename; }
  TobButton *BtnCopy() const { return fBtnCopy; }
  TobButton *BtnImport() const { return fBtnImport; }
  TobButton *BtnExport() const { return fBtnExport; }

protected:
  void FormShow() override;
  void FormCloseQuery(bool &CanClose) override;

private:
  TobShowList *UserShows() const;
  bool UsbPresent() const;
  void LoadUsbShows();
  // Ends the selection with Cancel; inside the close rule the rule lets it close.
  void EndDialog();
  void Inform(const QString &Text, TobMsgType Type = amtInformation);
  // Import (the selected USB show to the user's shows) or export (the other way), then the end.
  void CopyAcross(bool Import);
  // Opens row Index's show; True when a show is now open.
  bool OpenSelected(int Index);

  TFormType fFormType = ftUseModify;
  TobShowList usbShows;
  bool fInCloseQuery = false;
  bool fEnded = false;
  bool fShowOpened = false;

  TobListBox *fLstShow;
  TobButton *fBtnOpen;
  TobButton *fBtnDelete;
  TobButton *fBtnRename;
  TobButton *fBtnCopy;
  TobButton *fBtnImport;
  TobButton *fBtnExport;
};
