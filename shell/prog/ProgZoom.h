// The zoom sub-page of the element page: the crop of the selected element's source (position and size
// in 16-bit fractions, shown in percent) on the coders 0 to 3, and the three user memories of the crop.
#pragma once
#include <memory>

#include "shell/prog/ProgPage.h"

class TProgZoom : public TProgPage {
  Q_OBJECT
public:
  TProgZoom(QWidget *Parent, IProgPageHost &Host);

  void SetImageList(TImageList *List) override;
  void UpdateCtrls() override;
  void UpdateCoders() override;
  void UpdateZoomPosSizeExtrema(const TobElement *Element);

  void coderUserChange(QObject *Sender);
  void BtnSaveUserPosSizeClick(QObject *Sender);

  // Shows a 16-bit fraction in percent.
  static constexpr double kPercentFactor = 0.001526;

  TobTunerCoder2 *coderZoomPosH;
  TobTunerCoder2 *coderZoomPosV;
  TobTunerCoder2 *coderZoomSizeH;
  TobTunerCoder2 *coderZoomSizeV;
  std::unique_ptr<TSaveToButtons> gbSaveUserPosSize;
};
