/*
 * Edits the border of the selected element. UpdateCtrls loads the element's border into the panel
 * boxes and coders, then UpdateCoders decides from the type box, not from the element, which
 * controls are visible and lit, so it gives the right picture only once the box is loaded. Any
 * user change ends in SendBorder, which writes the whole border to the screen's current selection.
 */
#include "shell/prog/ProgBorder.h"

#include "controls/PanelBox.h"
#include "controls/TunerCoder.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "shell/prog/ElementPageRules.h"

namespace {
constexpr int kBorderTypeCount = 5; // aebtNone .. aebtSmoothEdge
// The pictures of aebpTopLeft, aebpTopRight, aebpBottomRight, aebpBottomLeft.
constexpr int kPositionPictures[] = {14, 11, 12, 13};
} // namespace

TProgBorder::TProgBorder(QWidget *Parent, IProgPageHost &Host)
    : TProgPage(QStringLiteral("ProgBorder"), Parent, Host) {
  resize(540, 360);
  const auto change = [this](QObject *s) { coderUserChange(s); };
  pbBorderType = progpage::PanelBox(this, QStringLiteral("pbBorderType"), QStringLiteral("Border Type"),
                                    QRect(5, 5, 262, 66), 2, 140, 60, agTopLeft);
  pbBorderPosition = progpage::PanelBox(this, QStringLiteral("pbBorderPosition"), QStringLiteral(" "),
                                        QRect(273, 5, 262, 66), 4, 60, 60, agTopRight);
  coderSizeH = progpage::Coder(this, QStringLiteral("coderSizeH"), QStringLiteral("Size H"), QRect(5, 80, 262, 66),
                               {.Coder = 0, .Mini = 0, .Maxi = 127, .Value = 10, .Unit = QStringLiteral("px")}, change);
  coderSizeV = progpage::Coder(this, QStringLiteral("coderSizeV"), QStringLiteral("Size V"), QRect(273, 80, 262, 66),
                               {.Coder = 1, .Mini = 0, .Maxi = 127, .Value = 10, .Unit = QStringLiteral("px")}, change);
  coderAlpha = progpage::Coder(this, QStringLiteral("coderAlpha"), QStringLiteral("Transp."), QRect(5, 155, 262, 66),
                               {.Coder = 2, .Mini = 0, .Maxi = 255, .Value = 1}, change);
  coderColor = progpage::Coder(this, QStringLiteral("coderColor"), QStringLiteral("Color"), QRect(273, 155, 262, 66),
                               {.Coder = 3, .Mini = 0, .Maxi = 544, .Value = 60}, change);
  // Items are added in enum order because the item index is cast straight to
  // TVEKElementBorderType, and likewise to the position below.
  for (int type = 0; type < kBorderTypeCount; ++type)
    pbBorderType->Add(VEKDisplayName(TVEKElementBorderType(type)));
  // The picture's place in the table is the position's value: position 0, aebpTopLeft, gets
  // picture 14 and position 1 gets picture 11.
  for (int picture : kPositionPictures)
    pbBorderPosition->Add(picture);
  pbBorderType->SetItemIndex(0);
  pbBorderPosition->SetItemIndex(0);
  // Connected after the boxes are filled and preset, so that setup cannot reach SendBorder through
  // these handlers.
  pbBorderType->OnItemIndexUserChange = [this](QObject *s) { pbBorderItemIndexUserChange(s); };
  pbBorderPosition->OnItemIndexUserChange = [this](QObject *s) { pbBorderItemIndexUserChange(s); };
}

void TProgBorder::UpdateCtrls() {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  // Open panels are closed before the element is looked up, so they close even when nothing is
  // selected.
  pbBorderType->SetPanelVisible(false);
  pbBorderPosition->SetPanelVisible(false);
  const TobElement *element = SelectedElement();
  if (!element)
    return;
  IMultiDriver *devices = screen->GetIMultiDriver();
  // Types the devices do not support are hidden rather than removed, which keeps item index and
  // enum value equal. Without devices every type is hidden.
  for (int type = 0; type < kBorderTypeCount; ++type)
    pbBorderType->SetItemVisible(type, devices && devices->CheckDevicesBorderValid(false, type));
  pbBorderType->SetItemIndex(element->border.bType);
  pbBorderPosition->SetItemIndex(element->border.position);
  coderSizeH->SetValue(element->border.size.x());
  coderSizeV->SetValue(element->border.size.y());
  coderAlpha->SetValue(element->border.alpha);
  coderColor->SetValue(element->border.color);
}

void TProgBorder::UpdateCoders() {
  if (!Screen())
    return;
  const TBorderControlsShown shown = TElementPageRules::BorderShown(TVEKElementBorderType(pbBorderType->itemIndex()));
  pbBorderPosition->setVisible(shown.Position);
  coderSizeH->setVisible(shown.SizeH);
  coderSizeV->setVisible(shown.SizeV);
  coderAlpha->setVisible(shown.Alpha);
  coderColor->setVisible(shown.Color);
  // The lights follow coders 0 to 3 in order: aebtNone lights none, and aebtEdge lights all four
  // though the position box stays hidden.
  SetCoderLights({shown.SizeH, shown.SizeV, shown.Alpha, shown.Color});
}

// Sends every value, including those of hidden controls: with type aebtEdge the position still
// goes out as the box last held it.
void TProgBorder::SendBorder() {
  if (TobScreen *screen = Screen())
    screen->SetCurrentElementSelectionBorder(TVEKElementBorderType(pbBorderType->itemIndex()),
                                             TPoint(coderSizeH->Value(), coderSizeV->Value()), coderAlpha->Value(),
                                             coderColor->Value(), TVEKElementBorderPosition(pbBorderPosition->itemIndex()));
}

void TProgBorder::pbBorderItemIndexUserChange(QObject *Sender) {
  if (!Screen())
    return;
  // Just the type decides which controls are shown, so a change of position needs no refresh here.
  if (Sender == pbBorderType)
    UpdateCoders();
  SendBorder();
}

void TProgBorder::coderUserChange(QObject *) { SendBorder(); }
