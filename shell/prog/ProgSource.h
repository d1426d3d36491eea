// The source page of the preset edition host: the source of the selected element (its name, which the
// operator may change, and its description), the switchers' preview mosaic, and the live image settings
// of a live source.
#pragma once
#include "shell/prog/ProgPage.h"

class TobLabelEditor;
class TobSource;
class TSimpleLabel;

class TProgSource : public TProgPage {
  Q_OBJECT
public:
  TProgSource(QWidget *Parent, IProgPageHost &Host);

  void UpdateCtrls() override;
  void UpdateCoders() override;
  // The name entry's check: an empty name is refused.
  static bool CheckSourceName(const QString &Text, QString &Error);

  void BtnEditNameClick(QObject *Sender);
  // The show root also calls it for its Keyer key.
  void BtnImageSettingsClick(QObject *Sender);
  void chkPreviewMosaicClick(QObject *Sender);

  TGroupBox *gbSource;
  TobLabelEditor *LblName;
  TSimpleLabel *LblSourceDescription;
  TobButton *BtnImageSettings;
  TobCheckBox *chkPreviewMosaic;

private:
  // The selected element's source; null without one.
  TobSource *SelectedSource() const;
};
