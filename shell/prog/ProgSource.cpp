/*
 * Shows the source behind the selected element and edits it through two modal dialogs, one for its
 * name and one for live image settings. Each action looks up the screen, element and source
 * afresh, and stops if one it needs is missing. Edits are made on the source object itself, which
 * the screen then saves, with a failure told on the status line. The preview mosaic is apart from
 * this: it belongs to the devices and is read from and written to their driver.
 */
#include "shell/prog/ProgSource.h"

#include "controls/LabelEditor.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "shell/EditName.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"

TProgSource::TProgSource(QWidget *Parent, IProgPageHost &Host)
    : TProgPage(QStringLiteral("ProgSource"), Parent, Host) {
  resize(800, 360);
  gbSource = progpage::GroupBox(this, QStringLiteral("gbSource"), QStringLiteral("Source #"), QRect(0, 0, 800, 360));
  LblName = new TobLabelEditor(gbSource);
  LblName->setObjectName(QStringLiteral("LblName"));
  LblName->SetLabelCaption(QStringLiteral("Name"));
  LblName->SetEditCaption(QStringLiteral("Tmp"));
  LblName->setGeometry(50, 30, 700, 66);
  LblSourceDescription = new TSimpleLabel(gbSource);
  LblSourceDescription->setObjectName(QStringLiteral("LblSourceDescription"));
  LblSourceDescription->SetCaption(QStringLiteral("Description"));
  LblSourceDescription->setGeometry(50, 105, 700, 25);
  BtnImageSettings = progpage::Button(gbSource, QStringLiteral("BtnImageSettings"), QStringLiteral("Image Settings"),
                                      QRect(50, 150, 180, 60), nullptr);
  chkPreviewMosaic = progpage::CheckBox(gbSource, QStringLiteral("chkPreviewMosaic"), QStringLiteral("Preview Mosaic"),
                                        QRect(50, 230, 250, 40), [this](QObject *s) { chkPreviewMosaicClick(s); });

  SetTitle(QStringLiteral("Source"));
  LblName->buttonZone->OnClickAddon = [this](QObject *s) { BtnEditNameClick(s); };
  BtnImageSettings->OnClickAddon = [this](QObject *s) { BtnImageSettingsClick(s); };
}

TobSource *TProgSource::SelectedSource() const {
  TobScreen *screen = Screen();
  const TobElement *element = SelectedElement();
  // The screen needs no test of its own: SelectedElement goes through the same Screen(), so an
  // element implies a screen.
  return element ? screen->GetElementSource(element) : nullptr;
}

void TProgSource::UpdateCtrls() {
  TobScreen *screen = Screen();
  const TobElement *element = SelectedElement();
  // Without a selected element the page keeps what it last showed. An element without a source is
  // another case: it clears the texts below.
  if (!element)
    return;
  if (const TobSource *source = screen->GetElementSource(element)) {
    gbSource->SetCaption(source->Name());
    LblName->SetEditCaption(source->Name());
    LblSourceDescription->SetCaption(screen->GetSourceInfo(screen->SelectedPresetType(), source));
    // Image settings exist for live sources only. Hiding the button is not enough to enforce this,
    // as the click method can be called without it, so that method tests the type again.
    BtnImageSettings->setVisible(source->SType() == astLive);
  } else {
    gbSource->SetCaption(QStringLiteral("Source"));
    LblName->SetEditCaption(QString());
    LblSourceDescription->SetCaption(QString());
    BtnImageSettings->setVisible(false);
  }
  IMultiDriver *devices = screen->GetIMultiDriver();
  chkPreviewMosaic->setVisible(devices && devices->CheckDevicesPreviewMosaicValid(false, screen->ScreenMode()));
  // The state is read from the devices at each refresh and shows as unchecked without a driver.
  chkPreviewMosaic->setChecked(devices && devices->GetDevicesPreviewMosaic(false));
}

void TProgSource::UpdateCoders() {
  if (Screen())
    SetCoderLights({false, false, false, false});
}

bool TProgSource::CheckSourceName(const QString &Text, QString &Error) {
  if (Text.isEmpty()) {
    // Error is written only on refusal; an accepted name leaves it untouched.
    Error = QStringLiteral("Please input a name.");
    return false;
  }
  return true;
}

void TProgSource::BtnEditNameClick(QObject *) {
  TobScreen *screen = Screen();
  TobSource *source = SelectedSource();
  auto *entry = qobject_cast<TEditName *>(ProgramDialog(QStringLiteral("EditName")));
  // One test covers several cases: no element or source, a take running, no such form, or a form
  // of another class, for which qobject_cast gives null.
  if (!source || !entry)
    return;
  // Title, text, password mode and check are all set before showing, since another caller may have
  // left its own.
  entry->SetTitle(QStringLiteral("Source name:"));
  entry->SetText(source->Name());
  entry->SetIsPassword(false);
  entry->fValidator = &CheckSourceName;
  const bool accepted = entry->ShowModal() == mrOk;
  // The entry is shared; the next caller brings its own check.
  entry->fValidator = nullptr;
  if (!accepted)
    return;
  // The name is set before the save, which is handed the source itself. The label is then read
  // back from the source, so it shows the name the source now holds.
  source->SetName(entry->GetText());
  LblName->SetEditCaption(source->Name());
  ReportSave(screen->SaveSource(source), QStringLiteral("SAVE FAILED"));
}

void TProgSource::BtnImageSettingsClick(QObject *) {
  TobScreen *screen = Screen();
  TobSource *source = SelectedSource();
  TobForm *dialog = ProgramDialog(QStringLiteral("LiveImageSettings"));
  IMultiDriver *devices = screen ? screen->GetIMultiDriver() : nullptr;
  if (!source || source->SType() != astLive || !dialog || !devices)
    return;
  // A source was found through the selected element, so the element is there to be read.
  const int32_t index = SelectedElement()->sourceIndex;
  bool saved = false;
  {
    // The guard's scope ends before the redraw below, so the show root is no longer held busy when
    // it refreshes.
    TBusyGuard busy(PageHost().BusyForm());
    // The warning only informs: OK is its one button, and the settings dialog opens afterwards in
    // any case.
    if (!devices->CheckDevicesAllConcernedBySource(false, index)) {
      TobMsgBox box(TScreenHost::Instance(), PageHost().Hub());
      box.ShowDialog(QStringLiteral("Some devices will not be affected by following changes"), amtWarning, {amcOk});
    }
    if (auto *target = dynamic_cast<ILiveImageSettingsTarget *>(dialog)) {
      target->SetCurrentSourceIndex(index);
      // On an astRyn2 screen, keying may change only if the devices allow it for both the current
      // and the next preset: allowed on one and refused on the other gives false. Other screen
      // types pass true without asking.
      target->SetEnableKeyingChange(screen->sType() != astRyn2 ||
                                    (screen->CheckDevicesPresetSourceKeyingChangeEnabled(aptCurrent, index) &&
                                     screen->CheckDevicesPresetSourceKeyingChangeEnabled(aptNext, index)));
    }
    dialog->ShowModal();
    // Saved whichever way the dialog was closed, as its modal result is not used.
    saved = screen->SaveSource(source);
  }
  PageHost().UpdateDisplay();
  ReportSave(saved, QStringLiteral("SAVE FAILED"));
}

void TProgSource::chkPreviewMosaicClick(QObject *) {
  TobScreen *screen = Screen();
  IMultiDriver *devices = screen ? screen->GetIMultiDriver() : nullptr;
  // A driver is only obtained through a screen, so this test also covers the screen used below.
  if (!devices)
    return;
  devices->SetDevicesPreviewMosaic(false, chkPreviewMosaic->isChecked());
  TobPreset *next = screen->GetNextPreset();
  const TobElement *element = next ? next->GetSelectedElement() : nullptr;
  // Switching the mosaic off also hands the layer focus to the element selected in the next
  // preset, if there is one; switching it on leaves the focus alone.
  if (!chkPreviewMosaic->isChecked() && element)
    devices->SetDevicesElementLayerFocus(false, element->Id());
}
