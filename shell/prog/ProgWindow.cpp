/*
 * Carries the selected element's geometry, flips and extension between the show model and the
 * controls. UpdateCtrls reads the element into the controls and decides which of them show;
 * UpdateCoders then lights the keys from that visibility, so it has to run afterwards. User
 * changes go the other way, through the screen's SetCurrentElementSelection setters, and do
 * nothing without a screen. Saving a memory copies the coder values rather than the element's,
 * then writes the memory's file.
 */
#include "shell/prog/ProgWindow.h"

#include "controls/TunerCoder.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"

TProgWindow::TProgWindow(QWidget *Parent, IProgPageHost &Host)
    : TProgPage(QStringLiteral("ProgWindow"), Parent, Host) {
  resize(540, 360);
  const auto change = [this](QObject *s) { coderUserChange(s); };
  // Starting limits: UpdateCtrls replaces them with the ranges the screen gives for the selected
  // element.
  const TCoderSettings position{.Mini = -32768, .Maxi = 32768, .Unit = QStringLiteral("px"), .Relative = true};
  const TCoderSettings size{.Maxi = 32768, .Unit = QStringLiteral("px")};
  coderWindowPosH = progpage::Coder(this, QStringLiteral("coderWindowPosH"), QStringLiteral("Pos. H"),
                                    QRect(5, 5, 262, 66), position.On(0), change);
  coderWindowPosV = progpage::Coder(this, QStringLiteral("coderWindowPosV"), QStringLiteral("Pos. V"),
                                    QRect(273, 5, 262, 66), position.On(1), change);
  coderWindowSizeH = progpage::Coder(this, QStringLiteral("coderWindowSizeH"), QStringLiteral("Size H"),
                                     QRect(5, 80, 262, 66), size.On(2), change);
  coderWindowSizeV = progpage::Coder(this, QStringLiteral("coderWindowSizeV"), QStringLiteral("Size V"),
                                     QRect(273, 80, 262, 66), size.On(3), change);
  gbSaveUserPosSize = std::make_unique<TSaveToButtons>(this, QStringLiteral("gbSaveUserPosSize"),
                                                       QStringLiteral("BtnSaveUserPosSize"), QRect(5, 255, 230, 95), 5,
                                                       [this](QObject *s) { BtnSaveUserPosSizeClick(s); });
  chkExtendFlying = progpage::CheckBox(this, QStringLiteral("chkExtendFlying"), QStringLiteral("Extended Elt"),
                                       QRect(5, 160, 200, 40), [this](QObject *s) { chkExtendFlyingClick(s); }, false);
  chkFlipH = progpage::CheckBox(this, QStringLiteral("chkFlipH"), QStringLiteral("H. Flip"), QRect(273, 160, 130, 40),
                                [this](QObject *s) { chkFlipClick(s); }, false);
  chkFlipV = progpage::CheckBox(this, QStringLiteral("chkFlipV"), QStringLiteral("V. Flip"), QRect(405, 160, 130, 40),
                                [this](QObject *s) { chkFlipClick(s); }, false);
}

void TProgWindow::SetImageList(TImageList *List) {
  TProgPage::SetImageList(List);
  gbSaveUserPosSize->TakeGlyphs(List);
}

// Needs a current screen, which is used here without a check; UpdateCtrls calls it once an element
// is known.
void TProgWindow::UpdateWindowPosSizeExtrema(const TobElement *Element) {
  TobScreen *screen = Screen();
  progpage::SetCoderRanges(coderWindowPosH, coderWindowPosV, screen->GetElementPositionMinMaxStep(Element));
  progpage::SetCoderRanges(coderWindowSizeH, coderWindowSizeV, screen->GetElementSizeMinMaxStep(Element));
}

void TProgWindow::UpdateCtrls() {
  TobScreen *screen = Screen();
  const TobElement *element = SelectedElement();
  if (!element)
    return;
  const bool pip = element->eType == aetPip;
  // A window (aetPip) gets position and size, a logo position alone; for other types all four
  // coders and the memory buttons are hidden.
  const bool placed = pip || element->eType == aetLogo;
  gbSaveUserPosSize->Group()->setVisible(placed);
  chkExtendFlying->setVisible(!screen->CheckDevicesUnified());
  chkExtendFlying->setChecked(element->extendFlying);
  IMultiDriver *devices = screen->GetIMultiDriver();
  // Without a driver the flip boxes stay hidden, and the validity check is not called.
  const bool flips = devices && devices->CheckDevicesFlipValid(false, screen->GetElementSourceType(element));
  chkFlipH->setVisible(flips);
  chkFlipV->setVisible(flips);
  // aeftFlipHV ticks both boxes, the reverse of the sum in chkFlipClick.
  chkFlipH->setChecked(element->flipType == aeftFlipH || element->flipType == aeftFlipHV);
  chkFlipV->setChecked(element->flipType == aeftFlipV || element->flipType == aeftFlipHV);
  // The ranges come before the values, so each value meets this element's limits and not those of
  // the element shown before.
  UpdateWindowPosSizeExtrema(element);
  coderWindowPosH->setVisible(placed);
  coderWindowPosV->setVisible(placed);
  coderWindowPosH->SetValue(element->position.x());
  coderWindowPosV->SetValue(element->position.y());
  coderWindowSizeH->setVisible(pip);
  coderWindowSizeV->setVisible(pip);
  // Filled even while hidden: BtnSaveUserPosSizeClick reads the size coders for a logo too.
  coderWindowSizeH->SetValue(element->size.x());
  coderWindowSizeV->SetValue(element->size.y());
}

void TProgWindow::UpdateCoders() {
  // isHidden tells whether the coder itself was hidden, whereas isVisible would also be false
  // while the page is not on screen. A logo gives true, true, false, false.
  if (Screen())
    SetCoderLights({!coderWindowPosH->isHidden(), !coderWindowPosV->isHidden(), !coderWindowSizeH->isHidden(),
                    !coderWindowSizeV->isHidden()});
}

void TProgWindow::chkExtendFlyingClick(QObject *) {
  if (TobScreen *screen = Screen())
    screen->SetCurrentElementSelectionExtendFlying(chkExtendFlying->isChecked());
}

void TProgWindow::chkFlipClick(QObject *) {
  // H counts 1 and V counts 2, so both ticked give 3 and neither gives 0; the cast relies on
  // TVEKElementFlipType keeping these numbers.
  if (TobScreen *screen = Screen())
    screen->SetCurrentElementSelectionFlip(
        TVEKElementFlipType((chkFlipH->isChecked() ? 1 : 0) + (chkFlipV->isChecked() ? 2 : 0)));
}

void TProgWindow::coderUserChange(QObject *Sender) {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  // The setters take a whole point, so turning one coder sends the other axis as well, as its
  // coder holds it.
  if (Sender == coderWindowPosH || Sender == coderWindowPosV)
    screen->SetCurrentElementSelectionPosition(TPoint(coderWindowPosH->Value(), coderWindowPosV->Value()));
  else if (Sender == coderWindowSizeH || Sender == coderWindowSizeV)
    screen->SetCurrentElementSelectionSize(TPoint(coderWindowSizeH->Value(), coderWindowSizeV->Value()));
}

void TProgWindow::BtnSaveUserPosSizeClick(QObject *Sender) {
  TobScreen *screen = Screen();
  const int memory = gbSaveUserPosSize->MemoryOf(Sender);
  const TobElement *element = SelectedElement();
  TobElementList *memories = screen ? screen->UserMemories() : nullptr;
  // A negative memory means the sender is none of the group's buttons; the upper check covers a
  // list shorter than the group.
  if (memory < 0 || !element || !memories || memory >= memories->Count())
    return;
  TobElement *target = memories->GetItem(memory);
  // Just the display index, position and size are overwritten. The zoom page stores its crop in
  // the same UserMemories items, so that part has to survive.
  target->screenDisplayIndex = element->screenDisplayIndex;
  target->position = TPoint(coderWindowPosH->Value(), coderWindowPosV->Value());
  target->size = TPoint(coderWindowSizeH->Value(), coderWindowSizeV->Value());
  // The item is already changed when the file is written, so a failed write leaves the new values
  // in memory. Index 0 is reported as memory 1.
  ReportSave(memories->SaveItemToFile(memory), QStringLiteral("SAVE USER MEMORY %1 FAILED").arg(memory + 1));
}
