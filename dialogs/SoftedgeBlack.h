// The "Black" page of the soft-edge dialog: the band of raised black beside each border of each
// switcher output, its width and its red, green and blue levels, sent to the chosen switcher only. The
// three levels can be linked so that one coder moves all three.
#pragma once
#include "dialogs/SoftedgeSettings.h"

class QFrame;
class TobCheckBox;

class TSoftedgeBlack : public TSoftedgeDevicePage {
  Q_OBJECT
public:
  explicit TSoftedgeBlack(QWidget *Parent);

  void ApplyOutputSelection();
  void ApplyBorderSelection();
  void ApplyBlackSize();
  void ApplyBlackRLevel() { ApplyBlackLevel(0); }
  void ApplyBlackGLevel() { ApplyBlackLevel(1); }
  void ApplyBlackBLevel() { ApplyBlackLevel(2); }
  void ApplyBlackRGBLevel();
  void RetrieveOutputs();
  void RetrieveBorders();
  void RetrieveBlackSize();
  void RetrieveBlackLevels();
  // The operator turned the coder of colour 0 (R), 1 (G) or 2 (B).
  void coderBlackLevelChange(int Colour);
  void chkLinkClick();

  TobRadioGroup *rdoOutput;
  TobRadioGroup *rdoBorder;
  TobTunerCoder2 *coderBlackSize;
  TobTunerCoder2 *coderBlackRLevel;
  TobTunerCoder2 *coderBlackGLevel;
  TobTunerCoder2 *coderBlackBLevel;
  TobCheckBox *chkLink1;
  TobCheckBox *chkLink2;
  QFrame *line1;
  QFrame *line2;
  bool fRGBLinked = true;
  std::array<int32_t, 3> fLastBlackLevels{};

protected:
  // The chain from the outputs on.
  void RetrieveSelected() override { ApplyOutputSelection(); }

private:
  TobTunerCoder2 *LevelCoder(int Colour) const;
  void ApplyBlackLevel(int Colour);
  void SetDeviceBlackLevel(IMultiDriver &Devices, int Colour);
  int Output() const;
  int Border() const;
  // The band's switcher selected for a send to it alone (a take may have left another one selected).
  void SelectDevice(IMultiDriver &Devices) const;
};
