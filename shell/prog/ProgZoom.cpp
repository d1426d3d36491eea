/*
 * Edits the crop of the selected element's source with two pairs of coders. UpdateCtrls sets the
 * ranges and then the values from the element; a turned coder sends its pair back through the
 * screen. The memory buttons store the crop in the screen's user memories, which the window page
 * also uses for position and size.
 */
#include "shell/prog/ProgZoom.h"

#include "controls/TunerCoder.h"
#include "model/Screen.h"

TProgZoom::TProgZoom(QWidget *Parent, IProgPageHost &Host) : TProgPage(QStringLiteral("ProgZoom"), Parent, Host) {
  resize(540, 360);
  const auto change = [this](QObject *s) { coderUserChange(s); };
  // Values stay raw and the factor serves the display: 32768 * 0.001526 is about 50 %, and the
  // size limit 58981 about 90 %. UpdateZoomPosSizeExtrema later sets the element's own ranges.
  const TCoderSettings position{.Value = 32768, .Factor = kPercentFactor, .Unit = QStringLiteral("%"), .Relative = true};
  const TCoderSettings size{.Maxi = 58981, .Factor = kPercentFactor, .Unit = QStringLiteral("%")};
  coderZoomPosH = progpage::Coder(this, QStringLiteral("coderZoomPosH"), QStringLiteral("Pos. H"),
                                  QRect(5, 5, 262, 66), position.On(0), change);
  coderZoomPosV = progpage::Coder(this, QStringLiteral("coderZoomPosV"), QStringLiteral("Pos. V"),
                                  QRect(273, 5, 262, 66), position.On(1), change);
  coderZoomSizeH = progpage::Coder(this, QStringLiteral("coderZoomSizeH"), QStringLiteral("Size H"),
                                   QRect(5, 80, 262, 66), size.On(2), change);
  coderZoomSizeV = progpage::Coder(this, QStringLiteral("coderZoomSizeV"), QStringLiteral("Size V"),
                                   QRect(273, 80, 262, 66), size.On(3), change);
  gbSaveUserPosSize = std::make_unique<TSaveToButtons>(this, QStringLiteral("gbSaveUserPosSize"),
                                                       QStringLiteral("BtnSaveUserPosSize"), QRect(5, 255, 230, 95), 5,
                                                       [this](QObject *s) { BtnSaveUserPosSizeClick(s); });
}

void TProgZoom::SetImageList(TImageList *List) {
  TProgPage::SetImageList(List);
  gbSaveUserPosSize->TakeGlyphs(List);
}

// Requires a current screen, as it is not checked here.
void TProgZoom::UpdateZoomPosSizeExtrema(const TobElement *Element) {
  TobScreen *screen = Screen();
  progpage::SetCoderRanges(coderZoomPosH, coderZoomPosV, screen->GetElementCropPositionMinMaxStep(Element));
  progpage::SetCoderRanges(coderZoomSizeH, coderZoomSizeV, screen->GetElementCropSizeMinMaxStep(Element));
}

void TProgZoom::UpdateCtrls() {
  const TobElement *element = SelectedElement();
  if (!element)
    return;
  // Limits first, then values, so that the coders do not take a new crop under the previous
  // element's ranges.
  UpdateZoomPosSizeExtrema(element);
  coderZoomPosH->SetValue(element->cropPosition.x());
  coderZoomPosV->SetValue(element->cropPosition.y());
  coderZoomSizeH->SetValue(element->cropSize.x());
  coderZoomSizeV->SetValue(element->cropSize.y());
}

void TProgZoom::UpdateCoders() {
  // No coder is ever hidden on this page, so a screen is enough to light all four keys.
  if (Screen())
    SetCoderLights({true, true, true, true});
}

void TProgZoom::coderUserChange(QObject *Sender) {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  // Both axes go out together: moving Pos. H resends Pos. V unchanged.
  if (Sender == coderZoomPosH || Sender == coderZoomPosV)
    screen->SetCurrentElementSelectionCropPosition(TPoint(coderZoomPosH->Value(), coderZoomPosV->Value()));
  else if (Sender == coderZoomSizeH || Sender == coderZoomSizeV)
    screen->SetCurrentElementSelectionCropSize(TPoint(coderZoomSizeH->Value(), coderZoomSizeV->Value()));
}

void TProgZoom::BtnSaveUserPosSizeClick(QObject *Sender) {
  TobScreen *screen = Screen();
  const int memory = gbSaveUserPosSize->MemoryOf(Sender);
  TobElementList *memories = screen ? screen->UserMemories() : nullptr;
  // Unlike the window page, no selected element is asked for: the coders' present values are what
  // is stored.
  if (memory < 0 || !memories || memory >= memories->Count())
    return;
  TobElement *target = memories->GetItem(memory);
  // Position, size and display index of the item are left alone, since they belong to the window
  // page.
  target->cropPosition = TPoint(coderZoomPosH->Value(), coderZoomPosV->Value());
  target->cropSize = TPoint(coderZoomSizeH->Value(), coderZoomSizeV->Value());
  // The result of the file write goes to ReportSave with the memory's number counted from 1, so
  // index 2 reads as 3.
  ReportSave(memories->SaveItemToFile(memory), QStringLiteral("SAVE USER MEMORY %1 FAILED").arg(memory + 1));
}
